/*
 * Represents a point in time as a count of ticks since 0001-01-01 together with a kind, and
 * derives the calendar from that count whenever it is asked. SplitDate and DateToTicks are the two
 * directions of that conversion. Arithmetic that leaves the range is logged and clamped by
 * ClampedResult, while the Try functions report failure instead. Local time depends on the offsets
 * of CurrentClock(), and text goes through DateFormat.
 */
#include "engine/time/DateTime.h"

#include <array>
#include <cmath>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "engine/time/DateFormat.h"

namespace Engine {
namespace {

constexpr int MinYear = 1;
constexpr int MaxYear = 9999;
// 400 years hold 97 leap days: 400 * 365 + 97. That is one day more than four times
// DaysPer100Years, which is why SplitDate has to cap its quotient.
constexpr int64_t DaysPer400Years = 146'097;
constexpr int64_t DaysPer100Years = 36'524;
constexpr int64_t DaysPer4Years = 1'461;
constexpr int64_t DaysPerYear = 365;
// 0001-01-01 was a Monday.
constexpr int FirstDayOfWeek = static_cast<int>(DayOfWeek::Monday);
// Entry m - 1 is the number of days before month m. The thirteenth entry is the length of the
// year, so entry m exists for December too and ends the month search.
constexpr std::array<int, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

const std::array<int, 13>& DaysToMonth(int year) {
    return DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
}

struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// The calendar date of a tick count, by 400-, 100-, 4- and 1-year cycles.
DateParts SplitDate(int64_t ticks) {
    int64_t days = ticks / TicksPerDay;
    const int64_t cycles400 = days / DaysPer400Years;
    days -= cycles400 * DaysPer400Years;
    int64_t cycles100 = days / DaysPer100Years;
    // Day 146096 divided by 36524 gives 4, which would make it the first day of year 401. Capped
    // at 3, it comes out as 31 December 400.
    if (cycles100 == 4) cycles100 = 3;  // the last day of a 400-year cycle
    days -= cycles100 * DaysPer100Years;
    const int64_t cycles4 = days / DaysPer4Years;
    days -= cycles4 * DaysPer4Years;
    int64_t years = days / DaysPerYear;
    // In the same way, day 1460 would open year 5; with 3 years taken off, 365 days remain and it
    // is 31 December of year 4.
    if (years == 4) years = 3;  // the last day of a leap cycle
    days -= years * DaysPerYear;
    const int year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    const auto& table = DaysToMonth(year);
    // With 59 days gone in a leap year, the search passes 31 and stops before 60: month 2, day 59
    // - 31 + 1 = 29.
    int month = 1;
    while (days >= table[static_cast<size_t>(month)]) ++month;
    return DateParts{year, month, static_cast<int>(days - table[static_cast<size_t>(month - 1)] + 1),
                     static_cast<int>(days + 1)};
}

// Counts the days of all earlier years, adding a leap day for every fourth, except hundreds that
// are not multiples of 400. The month indexes a table, so the date must have been validated first.
int64_t DateToTicks(int year, int month, int day) {
    const int64_t previousYears = year - 1;
    const int64_t days = previousYears * DaysPerYear + previousYears / 4 - previousYears / 100 + previousYears / 400 +
                         DaysToMonth(year)[static_cast<size_t>(month - 1)] + day - 1;
    return days * TicksPerDay;
}

bool IsValidDate(int year, int month, int day) {
    // DaysInMonth gives 0 for a year or month out of range, and no day lies between 1 and 0, so
    // this covers all three numbers.
    return day >= 1 && day <= DateTime::DaysInMonth(year, month);
}

bool IsValidTime(int hour, int minute, int second, int millisecond) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
           millisecond < 1000;
}

int64_t LocalOffsetAtUtc(int64_t utcTicks) { return CurrentClock().UtcOffsetTicks(utcTicks); }

// The offset of a local time: the offset at the UTC instant it stands for.
int64_t LocalOffsetAtLocal(int64_t localTicks) {
    // The clock takes UTC, which is not known yet. The inner call treats the local time as UTC to
    // get a first offset, and the outer one asks again at the corrected instant. This matters near
    // a change of offset.
    return LocalOffsetAtUtc(localTicks - LocalOffsetAtUtc(localTicks));
}

}  // namespace

// Out-of-range ticks are clamped and logged; TryFromTicks refuses them instead.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : DateTime(ClampedResult(ticks, kind)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    auto value = TryCreate(year, month, day, hour, minute, second, millisecond, kind);
    // A constructor cannot return a failure, so an invalid date is only logged and the members
    // keep their initial values. Use TryCreate where the numbers may be wrong.
    if (!value) {
        Log::Error(Format("DateTime: invalid date {0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}.{6:000}", year, month,
                          day, hour, minute, second, millisecond));
        return;
    }
    *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // Has to come before DateToTicks, which uses the month as an index.
    if (!IsValidDate(year, month, day) || !IsValidTime(hour, minute, second, millisecond)) return std::nullopt;
    const int64_t ticks = DateToTicks(year, month, day) + hour * TicksPerHour + minute * TicksPerMinute +
                          second * TicksPerSecond + millisecond * TicksPerMillisecond;
    return DateTime(ticks, kind, Unchecked{});
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks, kind, Unchecked{});
}

// Keeps every result between MinTicks and MaxTicks by returning the nearer bound. Callers that
// know they are out of range pass a value one past the bound to get here.
DateTime DateTime::ClampedResult(int64_t ticks, DateTimeKind kind) {
    if (ticks >= MinTicks && ticks <= MaxTicks) return DateTime(ticks, kind, Unchecked{});
    Log::Error("DateTime: result out of range");
    return DateTime(ticks < MinTicks ? MinTicks : MaxTicks, kind, Unchecked{});
}

DateTime DateTime::UtcNow() { return ClampedResult(CurrentClock().UtcNowTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() {
    // Read once, so that the time and its offset belong to the same instant.
    const int64_t utc = CurrentClock().UtcNowTicks();
    return ClampedResult(utc + LocalOffsetAtUtc(utc), DateTimeKind::Local);
}

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    // Zero marks an invalid year or month; IsValidDate builds on it.
    if (year < MinYear || year > MaxYear || month < 1 || month > 12) return 0;
    const auto& table = DaysToMonth(year);
    return table[static_cast<size_t>(month)] - table[static_cast<size_t>(month - 1)];
}

int DateTime::Year() const { return SplitDate(_ticks).year; }
int DateTime::Month() const { return SplitDate(_ticks).month; }
int DateTime::Day() const { return SplitDate(_ticks).day; }
int DateTime::DayOfYear() const { return SplitDate(_ticks).dayOfYear; }

Engine::DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 was a Monday, so adding its number before the remainder lines up the week.
    return static_cast<Engine::DayOfWeek>((_ticks / TicksPerDay + FirstDayOfWeek) % 7);
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TicksPerDay, _kind, Unchecked{}); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t result = 0;
    // After an overflow `result` is useless, but the sign of the summand tells which bound was
    // passed.
    if (__builtin_add_overflow(_ticks, ticks, &result)) result = ticks < 0 ? MinTicks - 1 : MaxTicks + 1;
    return ClampedResult(result, _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart to negate to. Subtracting it would go far forward,
    // hence the upper bound.
    if (span.Ticks() == INT64_MIN) return ClampedResult(MaxTicks + 1, _kind);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return Add(TimeSpan::FromMilliseconds(milliseconds));
}
DateTime DateTime::AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
DateTime DateTime::AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
DateTime DateTime::AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
DateTime DateTime::AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

DateTime DateTime::AddMonths(int months) const {
    const DateParts parts = SplitDate(_ticks);
    // Months counted through from year 0, in 64 bits so that a large `months` cannot overflow.
    // January 2024 plus 1 is 24289, which splits into year 2024 and remainder 1, February.
    const int64_t monthIndex = static_cast<int64_t>(parts.year) * 12 + (parts.month - 1) + months;
    const int64_t year = monthIndex >= 0 ? monthIndex / 12 : -1;
    if (year < MinYear || year > MaxYear) return ClampedResult(months < 0 ? MinTicks - 1 : MaxTicks + 1, _kind);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    // A day the target month lacks becomes its last: 31 January 2024 plus one month is 29
    // February.
    const int day = std::min(parts.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DateToTicks(static_cast<int>(year), month, day) + _ticks % TicksPerDay, _kind, Unchecked{});
}

DateTime DateTime::AddYears(int years) const {
    // Keeps years * 12 within an int. No valid result is lost, as the whole range spans fewer
    // years than that.
    if (years > MaxYear || years < -MaxYear) return ClampedResult(years < 0 ? MinTicks - 1 : MaxTicks + 1, _kind);
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // Every other kind, unspecified included, is taken as local time.
    if (_kind == DateTimeKind::Utc) return *this;
    return ClampedResult(_ticks - LocalOffsetAtLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Here an unspecified value is taken as UTC, the opposite of ToUniversalTime.
    if (_kind == DateTimeKind::Local) return *this;
    return ClampedResult(_ticks + LocalOffsetAtUtc(_ticks), DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
    return _kind == DateTimeKind::Utc ? TimeSpan::Zero() : TimeSpan(LocalOffsetAtLocal(_ticks));
}

std::string DateTime::ToString() const { return ToString("G", CultureInfo::Current()); }

std::string DateTime::ToString(std::string_view pattern) const { return ToString(pattern, CultureInfo::Current()); }

std::string DateTime::ToString(std::string_view pattern, const CultureInfo& culture) const {
    std::string text;
    if (TryFormat(text, pattern, culture)) return text;
    Log::Error("DateTime: invalid format '" + std::string(pattern) + "'");
    // A bad pattern still yields readable text: the failed attempt left `text` empty, and the
    // general format takes its place.
    DateFormat::TryFormat(text, *this, "G", culture);
    return text;
}

bool DateTime::TryFormat(std::string& out, std::string_view pattern, const CultureInfo& culture) const {
    return DateFormat::TryFormat(out, *this, pattern, culture);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view pattern, const CultureInfo& culture,
                             DateTime& out) {
    return DateFormat::TryParseExact(text, pattern, culture, out);
}

bool DateTime::TryParseExactAny(std::string_view text, std::span<const std::string_view> patterns,
                                const CultureInfo& culture, DateTime& out) {
    // The first pattern that fits wins, so their order matters for ambiguous texts. `out` changes
    // only on success.
    for (std::string_view pattern : patterns) {
        if (DateFormat::TryParseExact(text, pattern, culture, out)) return true;
    }
    return false;
}

bool DateTime::TryParse(std::string_view text, const CultureInfo& culture, DateTime& out) {
    return DateFormat::TryParse(text, culture, out);
}

}  // namespace Engine
