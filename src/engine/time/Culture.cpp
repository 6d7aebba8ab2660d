/*
 * Holds a fixed set of cultures and a pointer to the one in use, which is kept in the state of the
 * current run context. Names from the environment are normalized and matched against the set, with
 * the invariant culture as the fallback. Cultures are passed around by address, never copied into
 * the run state.
 */
#include "engine/time/Culture.h"

#include <atomic>
#include <cstdlib>

#include "engine/RunContext.h"
#include "engine/text/AsciiText.h"

namespace Engine {
namespace {

// Every built-in culture separates time fields with ':' and names months and days in English.
CultureInfo EnglishNamed(std::string name, std::string dateSeparator, std::string shortDate, std::string longDate,
                         std::string shortTime, std::string longTime, std::string am, std::string pm) {
    // The values are matched to the members of CultureInfo by position. Several neighbours are
    // strings, so a swapped pair would still compile and give wrong formats.
    return CultureInfo{
        std::move(name),
        std::move(dateSeparator),
        std::string(":"),
        std::move(shortDate),
        std::move(longDate),
        std::move(shortTime),
        std::move(longTime),
        std::move(am),
        std::move(pm),
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
         "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    };
}

// The built-in cultures: constants of the process, made on first use.
struct BuiltInCultures {
    const CultureInfo invariant =
        EnglishNamed("", "/", "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM");
    const CultureInfo englishUnitedStates =
        EnglishNamed("en-US", "/", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "AM", "PM");
    const CultureInfo englishUnitedKingdom =
        EnglishNamed("en-GB", "/", "dd/MM/yyyy", "dd MMMM yyyy", "HH:mm", "HH:mm:ss", "am", "pm");
    const CultureInfo germanGermany =
        EnglishNamed("de-DE", ".", "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM");
};

const BuiltInCultures& Cultures() {
    // A function-local static is initialized once even when several threads arrive together, and
    // the references handed out stay valid until the process ends its statics.
    static const BuiltInCultures cultures;
    return cultures;
}

// The culture of the run: set at its start from the device, and by tests for a scope. Atomic:
// worker threads format with it too.
struct CultureRunState {
    // Does not own the culture, and starts as invariant until SetCurrent is called.
    std::atomic<const CultureInfo*> current{&Cultures().invariant};
};

CultureRunState& CurrentCultureState() { return RunContext::Current().State<CultureRunState>(); }

// "en_GB.UTF-8@euro" -> "en-GB".
std::string NormalizedName(std::string_view name) {
    const size_t end = name.find_first_of(".@");
    // With neither mark present `end` is npos, and substr keeps the whole name.
    std::string result(name.substr(0, end));
    for (char& c : result) {
        if (c == '_') c = '-';
    }
    return result;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() { return Cultures().invariant; }
const CultureInfo& CultureInfo::EnglishUnitedStates() { return Cultures().englishUnitedStates; }
const CultureInfo& CultureInfo::EnglishUnitedKingdom() { return Cultures().englishUnitedKingdom; }
const CultureInfo& CultureInfo::GermanGermany() { return Cultures().germanGermany; }

const CultureInfo* CultureInfo::Find(std::string_view name) {
    const std::string normalized = NormalizedName(name);
    // The suffix is already gone, so "C.UTF-8" arrives as "C". These names mean no particular
    // locale and count as found.
    if (normalized.empty() || normalized == "C" || normalized == "POSIX") return &Invariant();
    for (const CultureInfo* culture : {&EnglishUnitedStates(), &EnglishUnitedKingdom(), &GermanGermany()}) {
        // The whole name must match apart from case: "EN_us.UTF-8" finds en-US, but "en" alone
        // finds nothing and returns null.
        if (AsciiText::EqualsIgnoringCase(normalized, culture->name)) return culture;
    }
    return nullptr;
}

const CultureInfo& CultureInfo::DeviceCultureFromEnvironment() {
    // In the POSIX order of precedence for time formats. Empty variables count as unset.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const CultureInfo* culture = Find(value);
        // The first variable with a value decides, even if its culture is not built in:
        // LC_ALL=fr_FR gives the invariant culture although LANG is en_US.
        return culture ? *culture : Invariant();
    }
    return Invariant();
}

const CultureInfo& CultureInfo::Current() { return *CurrentCultureState().current.load(); }

// Stores only the address, so the culture must live as long as it can be current. A temporary must
// not be passed.
void CultureInfo::SetCurrent(const CultureInfo& culture) { CurrentCultureState().current.store(&culture); }

// The previous culture is read in the initializer list, before the body replaces it.
ScopedCurrentCulture::ScopedCurrentCulture(const CultureInfo& culture) : _previous(&CultureInfo::Current()) {
    CultureInfo::SetCurrent(culture);
}

// Restores what was current at construction, so nested scopes must end in reverse order. It acts
// on the run context current at this moment, which should be the one the scope began in.
ScopedCurrentCulture::~ScopedCurrentCulture() { CultureInfo::SetCurrent(*_previous); }

}  // namespace Engine
