/*
 * Holds a fixed set of cultures and a process-wide pointer to the current one. Lookups return
 * references into one static state object, so built-in cultures can be compared by address and
 * used until that object is destroyed at exit. Locale names from the environment are normalized
 * before they are matched. ScopedCurrentCulture swaps the current pointer and puts the old one
 * back.
 */
#include "engine/Culture.h"

#include <atomic>
#include <cstdlib>

namespace Engine {
namespace {

// Month and day names are English for every culture built here, de-DE included; only the name,
// date separator, patterns and AM/PM designators vary.
CultureInfo EnglishNamed(std::string name, std::string dateSeparator, std::string shortDate, std::string longDate,
                         std::string shortTime, std::string longTime, std::string am, std::string pm) {
    CultureInfo culture;
    culture.name = std::move(name);
    culture.dateSeparator = std::move(dateSeparator);
    culture.timeSeparator = ":";
    culture.shortDatePattern = std::move(shortDate);
    culture.longDatePattern = std::move(longDate);
    culture.shortTimePattern = std::move(shortTime);
    culture.longTimePattern = std::move(longTime);
    culture.amDesignator = std::move(am);
    culture.pmDesignator = std::move(pm);
    culture.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};
    culture.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The week starts at Sunday, index 0.
    culture.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    culture.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return culture;
}

// The process-wide culture state: the built-in cultures and the current one.
struct CultureState {
    const CultureInfo invariant =
        EnglishNamed("", "/", "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM");
    const CultureInfo englishUnitedStates =
        EnglishNamed("en-US", "/", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "AM", "PM");
    const CultureInfo englishUnitedKingdom =
        EnglishNamed("en-GB", "/", "dd/MM/yyyy", "dd MMMM yyyy", "HH:mm", "HH:mm:ss", "am", "pm");
    const CultureInfo germanGermany =
        EnglishNamed("de-DE", ".", "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM");
    // Declared after invariant, whose address it takes as the starting culture.
    std::atomic<const CultureInfo*> current{&invariant};
};

CultureState& CultureStateData() {
    // Built on first use, with thread-safe initialization, so it is ready even for code that runs
    // during static initialization.
    static CultureState state;
    return state;
}

// "en_GB.UTF-8@euro" -> "en-GB".
std::string NormalizedName(std::string_view name) {
    // With neither mark present, end is npos and substr keeps the whole name.
    const size_t end = name.find_first_of(".@");
    std::string result(name.substr(0, end));
    for (char& c : result) {
        if (c == '_') c = '-';
    }
    return result;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, so the result does not depend on the C locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

const CultureInfo& CultureInfo::Invariant() { return CultureStateData().invariant; }
const CultureInfo& CultureInfo::EnglishUnitedStates() { return CultureStateData().englishUnitedStates; }
const CultureInfo& CultureInfo::EnglishUnitedKingdom() { return CultureStateData().englishUnitedKingdom; }
const CultureInfo& CultureInfo::GermanGermany() { return CultureStateData().germanGermany; }

const CultureInfo* CultureInfo::Find(std::string_view name) {
    const std::string normalized = NormalizedName(name);
    // "C.UTF-8" has become "C" by now. These names, and an empty one, mean the invariant culture,
    // while an unknown name such as "fr_FR" ends in null.
    if (normalized.empty() || normalized == "C" || normalized == "POSIX") return &Invariant();
    for (const CultureInfo* culture : {&EnglishUnitedStates(), &EnglishUnitedKingdom(), &GermanGermany()}) {
        if (SameIgnoringCase(normalized, culture->name)) return culture;
    }
    return nullptr;
}

const CultureInfo& CultureInfo::DeviceCultureFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const CultureInfo* culture = Find(value);
        // The first variable that is set and not empty decides, even if its culture is unknown:
        // LC_ALL=fr_FR with LANG=en_US gives the invariant culture, not en-US.
        return culture ? *culture : Invariant();
    }
    return Invariant();
}

const CultureInfo& CultureInfo::Current() { return *CultureStateData().current.load(); }

// Stores the address, not a copy: the culture must outlive its time as the current one. The change
// is seen by all threads.
void CultureInfo::SetCurrent(const CultureInfo& culture) { CultureStateData().current.store(&culture); }

ScopedCurrentCulture::ScopedCurrentCulture(const CultureInfo& culture) : _previous(&CultureInfo::Current()) {
    CultureInfo::SetCurrent(culture);
}

// Scopes have to end in reverse order of their creation, otherwise an older culture is put back
// over a newer one.
ScopedCurrentCulture::~ScopedCurrentCulture() { CultureInfo::SetCurrent(*_previous); }

}  // namespace Engine
