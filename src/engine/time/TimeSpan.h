#pragma once
// A signed length of time in ticks (100 ns), as .NET's TimeSpan.
//
// Text forms (always invariant: "." before the fraction):
//   ToString() / "c" / "t" / "T"   [-][d.]hh:mm:ss[.fffffff]      "1.02:03:04.5000000"
//   "g"                            [-][d:]h:mm:ss[.FFFFFFF]       "1:2:03:04.5"
//   "G"                            [-]d:hh:mm:ss.fffffff          "1:02:03:04.5000000"
//   custom: d..dddddddd, h, hh, m, mm, s, ss, f..fffffff (fraction, truncated), F..FFFFFFF
//   (trailing zeros dropped), '...' / "..." literals, '\' escapes, "%d" for one letter alone.
//   As in .NET, other characters must be quoted or escaped ("hh\:mm\:ss", "mm':'ss") and a
//   custom format prints the magnitude without a sign.
// Arithmetic that would leave the tick range saturates at MinValue / MaxValue and logs an error;
// FromSeconds and the like round to the nearest tick, and NaN gives Zero with an error.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

namespace Engine {

inline constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
inline constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
inline constexpr int64_t TicksPerDay = 24 * TicksPerHour;

class TimeSpan final {
public:
    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }
    // Components, each carrying the sign of the whole span.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / static_cast<double>(TicksPerDay); }
    double TotalHours() const { return static_cast<double>(_ticks) / static_cast<double>(TicksPerHour); }
    double TotalMinutes() const { return static_cast<double>(_ticks) / static_cast<double>(TicksPerMinute); }
    double TotalSeconds() const { return static_cast<double>(_ticks) / static_cast<double>(TicksPerSecond); }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / static_cast<double>(TicksPerMillisecond); }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;  // the absolute value

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    std::string ToString() const;
    // Logs "TimeSpan: invalid format '<format>'" for a refused format and returns ToString().
    std::string ToString(std::string_view format) const;
    // Replaces `out` with the text; false (and `out` unchanged) for a refused format.
    bool TryFormat(std::string& out, std::string_view format) const;

private:
    int64_t _ticks = 0;
};

}  // namespace Engine
