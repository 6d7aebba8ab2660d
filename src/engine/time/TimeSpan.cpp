/*
 * Builds time spans from numbers and writes them as text, with a span held throughout as one
 * signed 64-bit tick count. Construction and arithmetic check for overflow and end in Saturated
 * when the result doesn't fit. For formatting, Split breaks the count into a sign and unsigned
 * parts, and one of the constant, general or custom writers appends them to a string. TryFormat
 * chooses the writer and hands over the text only when the whole format was accepted.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/time/DatePattern.h"

namespace Engine {
namespace {

constexpr int FractionDigits = 7;
constexpr int MaxDayDigits = 8;
constexpr int MaxClockDigits = 2;
// The letters the pattern reader is given as fields. AppendCustomField needs a case for each of
// them, as its default refuses the format.
constexpr std::string_view TimeSpanFieldLetters = "dhmsfF";
// The largest whole number of milliseconds whose tick count still fits in int64_t, so FromParts
// can test the range before it multiplies.
constexpr int64_t MaxMilliseconds = INT64_MAX / TicksPerMillisecond;

// Shared end for results that don't fit; the caller passes the direction in which the true value
// overflowed.
TimeSpan Saturated(bool positive) {
    Log::Error("TimeSpan: value out of range");
    return positive ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    // NaN has to be caught first: it compares false with both limits below and would reach the
    // integer cast, which is undefined for it.
    if (std::isnan(value)) {
        Log::Error("TimeSpan: value is not a number");
        return TimeSpan::Zero();
    }
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 as a double: the first value that no longer fits.
    constexpr double TickLimit = 9223372036854775808.0;
    // The bounds differ because -2^63 is itself a valid tick count while 2^63 is not. Infinities
    // also end here, each at its own end of the range.
    if (ticks >= TickLimit || ticks < -TickLimit) return Saturated(ticks > 0);
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Parts need not stay within their usual ranges and may differ in sign, since they are simply
// summed: 90 minutes gives 1:30:00, and 1 hour with -30 minutes gives 0:30:00.
TimeSpan FromParts(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds) {
    // Every part fits an int, so the millisecond total fits easily; only the ticks may not.
    const int64_t total = (((days * 24 + hours) * 60 + minutes) * 60 + seconds) * 1000 + milliseconds;
    if (total > MaxMilliseconds || total < -MaxMilliseconds) return Saturated(total > 0);
    return TimeSpan(total * TicksPerMillisecond);
}

// The width is a minimum: a longer number is written whole, never cut.
void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<size_t>(width) - digits.size(), '0');
    out += digits;
}

// The first `digits` digits of the seven-digit tick fraction; trailing zeros dropped if `trim`.
void AppendFraction(std::string& out, uint64_t fractionTicks, int digits, bool trim) {
    uint64_t value = fractionTicks;
    // Dropping low digits truncates instead of rounding: 1299999 ticks at 2 digits gives 12, not
    // 13.
    for (int i = digits; i < FractionDigits; ++i) value /= 10;
    int width = digits;
    if (trim) {
        // Each dropped zero also narrows the width, so leading zeros survive: 0500000 becomes
        // "05". A fraction that is all zeros writes nothing.
        while (width > 0 && value % 10 == 0) {
            value /= 10;
            --width;
        }
        if (width == 0) return;
    }
    AppendPadded(out, value, width);
}

struct SpanParts {
    bool negative;
    uint64_t days, hours, minutes, seconds, fraction;
};

SpanParts Split(int64_t ticks) {
    // Negating in unsigned arithmetic also works for INT64_MIN, whose magnitude of 2^63 has no
    // int64_t form.
    const uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto perDay = static_cast<uint64_t>(TicksPerDay);
    const auto perHour = static_cast<uint64_t>(TicksPerHour);
    const auto perMinute = static_cast<uint64_t>(TicksPerMinute);
    const auto perSecond = static_cast<uint64_t>(TicksPerSecond);
    // Each part is the remainder of the next larger unit divided by its own: 93,784 s is 1 day,
    // then 7,384 s over gives 2 h, 184 s gives 3 min, and 4 s remain.
    return SpanParts{ticks < 0,
                     magnitude / perDay,
                     magnitude % perDay / perHour,
                     magnitude % perHour / perMinute,
                     magnitude % perMinute / perSecond,
                     magnitude % perSecond};
}

void AppendConstant(std::string& out, const SpanParts& parts) {
    if (parts.negative) out += '-';
    if (parts.days > 0) {
        AppendPadded(out, parts.days, 1);
        out += '.';
    }
    AppendPadded(out, parts.hours, 2);
    out += ':';
    AppendPadded(out, parts.minutes, 2);
    out += ':';
    AppendPadded(out, parts.seconds, 2);
    if (parts.fraction > 0) {
        out += '.';
        AppendFraction(out, parts.fraction, FractionDigits, false);
    }
}

void AppendGeneral(std::string& out, const SpanParts& parts, bool longForm) {
    if (parts.negative) out += '-';
    if (longForm || parts.days > 0) {
        AppendPadded(out, parts.days, 1);
        out += ':';
    }
    AppendPadded(out, parts.hours, longForm ? 2 : 1);
    out += ':';
    AppendPadded(out, parts.minutes, 2);
    out += ':';
    AppendPadded(out, parts.seconds, 2);
    // The short form writes the point only for a nonzero fraction, so trimming always leaves at
    // least one digit after it.
    if (longForm || parts.fraction > 0) {
        out += '.';
        AppendFraction(out, parts.fraction, FractionDigits, !longForm);
    }
}

// Appends one field, or returns false when the letter is repeated more often than its part allows,
// as in "hhh". The sign in parts is not used here.
bool AppendCustomField(std::string& out, const SpanParts& parts, const PatternToken& token) {
    switch (token.letter) {
        case 'd':
            if (token.count > MaxDayDigits) return false;
            AppendPadded(out, parts.days, token.count);
            return true;
        case 'h':
        case 'm':
        case 's': {
            if (token.count > MaxClockDigits) return false;
            const uint64_t value = token.letter == 'h' ? parts.hours : token.letter == 'm' ? parts.minutes : parts.seconds;
            AppendPadded(out, value, token.count);
            return true;
        }
        case 'f':
        case 'F':
            if (token.count > FractionDigits) return false;
            AppendFraction(out, parts.fraction, token.count, token.letter == 'F');
            return true;
        default: return false;
    }
}

// On failure, out may already hold the fields before the refused one, so callers must discard it.
bool AppendCustom(std::string& out, const SpanParts& parts, std::string_view format) {
    PatternReader reader(format, TimeSpanFieldLetters);
    PatternToken token;
    while (reader.Next(token)) {
        if (token.type == PatternToken::Type::Bare) return false;  // literals must be quoted or escaped
        if (token.type == PatternToken::Type::Literal) {
            out += token.text;
        } else if (!AppendCustomField(out, parts, token)) {
            return false;
        }
    }
    // The loop ends both at the end of the format and on a reader error; this tells the two apart.
    return !reader.Failed();
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(FromParts(0, hours, minutes, seconds, 0)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(FromParts(days, hours, minutes, seconds, milliseconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }

TimeSpan TimeSpan::Add(TimeSpan other) const {
    int64_t result = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of either one
    // gives the direction.
    if (__builtin_add_overflow(_ticks, other._ticks, &result)) return Saturated(other._ticks > 0);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    int64_t result = 0;
    // A difference overflows upwards only when a negative span is subtracted, hence the reversed
    // test.
    if (__builtin_sub_overflow(_ticks, other._ticks, &result)) return Saturated(other._ticks < 0);
    return TimeSpan(result);
}

TimeSpan TimeSpan::Negate() const {
    // INT64_MIN has no positive counterpart, so negating MinValue gives MaxValue with an error;
    // Duration inherits this.
    if (_ticks == INT64_MIN) return Saturated(true);
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::Duration() const { return _ticks < 0 ? Negate() : *this; }

std::string TimeSpan::ToString() const {
    std::string text;
    AppendConstant(text, Split(_ticks));
    return text;
}

bool TimeSpan::TryFormat(std::string& out, std::string_view format) const {
    // Built in a local string so that a format refused halfway leaves the caller's out untouched.
    std::string text;
    const SpanParts parts = Split(_ticks);
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        AppendConstant(text, parts);
    } else if (format == "g" || format == "G") {
        AppendGeneral(text, parts, format == "G");
    } else if (format.size() == 1 || !AppendCustom(text, parts, format)) {
        return false;  // one letter alone is a standard format; custom letters need "%d"
    }
    out = std::move(text);
    return true;
}

std::string TimeSpan::ToString(std::string_view format) const {
    std::string text;
    if (TryFormat(text, format)) return text;
    Log::Error("TimeSpan: invalid format '" + std::string(format) + "'");
    return ToString();
}

}  // namespace Engine
