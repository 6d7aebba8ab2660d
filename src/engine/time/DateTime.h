#pragma once
// A date and time of day in ticks (100 ns since 0001-01-01 00:00:00), with a kind (unspecified,
// UTC or local), as .NET's DateTime. Now, UtcNow and Today read CurrentClock(); local time is
// UTC plus the clock's offset. Comparison looks at the ticks only, not at the kind.
//
// Invalid values never become undefined behaviour: TryCreate returns nothing for an invalid
// date; the checked constructors and any arithmetic that would leave 0001-01-01 .. 9999-12-31
// log an error ("DateTime: invalid date ..." / "DateTime: result out of range") and give
// MinValue / the nearest end of the range.
//
// Text: ToString(pattern, culture) and TryParseExact take .NET custom patterns (d, dd, ddd, dddd,
// M..MMMM, y, yy, yyyy, h, hh, H, HH, m, mm, s, ss, f..fffffff, F..FFFFFFF, t, tt, z, zz, zzz,
// K; ':' and '/' are the culture's separators; '...' / "..." literals, '\' escapes, "%d") and
// the standard ones: d (short date), D (long date), t (short time), T (long time),
// g (d + t), G (d + T), s ("2025-03-04T14:05:06"), o / O ("2025-03-04T14:05:06.0000000" plus
// "Z" or "+01:00" by kind), u ("2025-03-04 14:05:06Z").
// Parsing is as .NET with default styles: a missing date is today, a missing year the current
// year (so "MMMM dd" reads into this year), a missing time midnight; two-digit years are
// 1950..2049; a text with an offset or "Z" is converted to local time (kind Local).

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/time/Culture.h"
#include "engine/time/TimeSpan.h"

namespace Engine {

enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

enum class DayOfWeek : uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime final {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside the range are clamped into it, with an error.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // An invalid date or time gives MinValue, with an error.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> TryFromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified, Unchecked{}); }
    static DateTime Now();     // local, kind Local
    static DateTime UtcNow();  // kind Utc
    static DateTime Today();   // local date at midnight, kind Local

    static bool IsLeapYear(int year);
    // Days in a month of a year; 0 for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar months and years; the day is clamped to the end of a shorter month
    // (2025-01-31 + 1 month = 2025-02-28, 2024-02-29 + 1 year = 2025-02-28).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

    // A local (or unspecified) time moved to UTC through the clock's offset, and back.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind, Unchecked{}); }
    // The offset from UTC that "z" and "K" print: zero for UTC, the clock's local offset otherwise.
    TimeSpan UtcOffset() const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

    // The current culture's general form ("G"), and patterns in the current or a given culture.
    std::string ToString() const;
    std::string ToString(std::string_view pattern) const;
    // Logs "DateTime: invalid format '<pattern>'" for a refused pattern and returns ToString().
    std::string ToString(std::string_view pattern, const CultureInfo& culture) const;
    // Replaces `out` with the text; false (and `out` unchanged) for a refused pattern.
    bool TryFormat(std::string& out, std::string_view pattern, const CultureInfo& culture) const;

    // Strict: the whole text in exactly this pattern. `out` is unchanged on failure.
    static bool TryParseExact(std::string_view text, std::string_view pattern, const CultureInfo& culture,
                              DateTime& out);
    // The first of several patterns that reads the text.
    static bool TryParseExactAny(std::string_view text, std::span<const std::string_view> patterns,
                                 const CultureInfo& culture, DateTime& out);
    // Tolerant: the culture's date and time patterns (one-digit fields allowed, with or without
    // seconds, fractions, AM/PM), dates alone, times alone (today), and the ISO forms
    // "yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z|+hh:mm]". Surrounding white space is ignored.
    static bool TryParse(std::string_view text, const CultureInfo& culture, DateTime& out);

private:
    struct Unchecked {};
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Unchecked) : _ticks(ticks), _kind(kind) {}
    static DateTime ClampedResult(int64_t ticks, DateTimeKind kind);

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Engine
