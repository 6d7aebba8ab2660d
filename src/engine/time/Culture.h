#pragma once
// Date and time conventions of a culture, the parts of .NET's CultureInfo / DateTimeFormatInfo
// that dates use. Names of months and days are English in every culture here.
//
//   culture     short date   long date                short time  long time     AM / PM
//   invariant   MM/dd/yyyy   dddd, dd MMMM yyyy       HH:mm       HH:mm:ss      AM / PM
//   en-US       M/d/yyyy     dddd, MMMM d, yyyy       h:mm tt     h:mm:ss tt    AM / PM
//   en-GB       dd/MM/yyyy   dd MMMM yyyy             HH:mm       HH:mm:ss      am / pm
//   de-DE       dd.MM.yyyy   dddd, d. MMMM yyyy       HH:mm       HH:mm:ss      AM / PM
//
// Numbers are not culture-dependent: they always follow the invariant rule (NumberText.h).
// The current (device) culture is the invariant one until the start-up code sets another
// (SetCurrent, e.g. with DeviceCultureFromEnvironment()); tests swap it with ScopedCurrentCulture.

#include <array>
#include <string>
#include <string_view>

namespace Engine {

struct CultureInfo {
    std::string name;  // "" for the invariant culture
    std::string dateSeparator;
    std::string timeSeparator;
    std::string shortDatePattern;
    std::string longDatePattern;
    std::string shortTimePattern;
    std::string longTimePattern;
    std::string amDesignator;
    std::string pmDesignator;
    std::array<std::string, 12> monthNames;
    std::array<std::string, 12> abbreviatedMonthNames;
    std::array<std::string, 7> dayNames;  // Sunday first
    std::array<std::string, 7> abbreviatedDayNames;

    static const CultureInfo& Invariant();
    static const CultureInfo& EnglishUnitedStates();
    static const CultureInfo& EnglishUnitedKingdom();
    static const CultureInfo& GermanGermany();
    // A built-in culture by name ("en-US", "en_GB", "de-DE.UTF-8"; "" or "C" or "POSIX" for the
    // invariant one); nullptr when there is none.
    static const CultureInfo* Find(std::string_view name);
    // The culture named by LC_ALL, LC_TIME or LANG (the first one set); invariant if unknown.
    static const CultureInfo& DeviceCultureFromEnvironment();

    // The device culture that dates read and write with when given none. The culture set must
    // outlive its use (the built-in ones always do).
    static const CultureInfo& Current();
    static void SetCurrent(const CultureInfo& culture);
};

class ScopedCurrentCulture final {
public:
    explicit ScopedCurrentCulture(const CultureInfo& culture);
    ~ScopedCurrentCulture();
    ScopedCurrentCulture(const ScopedCurrentCulture&) = delete;
    ScopedCurrentCulture& operator=(const ScopedCurrentCulture&) = delete;

private:
    const CultureInfo* _previous;
};

}  // namespace Engine
