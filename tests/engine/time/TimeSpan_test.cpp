/*
 * Checks a signed time value counted in ticks, from its factories and arithmetic to its text
 * forms. Results are compared as exact ticks or text, since one second is 10,000,000 ticks. Values
 * that don't fit and formats that can't be read are reported through the log while a usable value
 * or text still comes back, so those tests hold a LogCapture before making the failing call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"

using namespace Engine;

namespace Engine {
// Must live in Engine, the namespace of TimeSpan, because GoogleTest finds it by
// argument-dependent lookup; failures then show readable text.
void PrintTo(const TimeSpan& value, std::ostream* out) { *out << value.ToString(); }
}  // namespace Engine

namespace {

struct SpanTextCase {
    TimeSpan span;
    // Also labels a failed row, so rows sharing a format are told apart by their expected text.
    const char* format;
    const char* expected;
};

}  // namespace

TEST(TimeSpan, ComponentsCarryTheSignAndTotalsAreFractional) {
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);

    // -3661.5 s is -(1 h 1 min 1.5 s), so each part is negative and the half second reads as -500
    // ms.
    const TimeSpan negative = TimeSpan::FromSeconds(-3661.5);
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -1);
    EXPECT_EQ(negative.Milliseconds(), -500);
    EXPECT_DOUBLE_EQ(negative.TotalMilliseconds(), -3661500.0);

    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    EXPECT_DOUBLE_EQ(TimeSpan::FromDays(1.5).TotalHours(), 36.0);
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan::FromHours(1.5));
    EXPECT_EQ(TimeSpan(0, 90, 0).Hours(), 1);  // parts add up past their range
}

TEST(TimeSpan, ArithmeticAndComparison) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ((a + b).TotalSeconds(), 120.0);
    EXPECT_EQ((b - a).TotalSeconds(), -60.0);
    EXPECT_EQ((-a).Duration(), a);
    EXPECT_LT(b, a);
    EXPECT_GT(a, -a);
    TimeSpan c = a;
    c -= b;
    c += b;
    EXPECT_EQ(c, a);
}

TEST(TimeSpan, OutOfRangeSaturatesWithAnError) {
    LogCapture log;
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    // The minimum lies one tick further from zero than the maximum, so its negation doesn't fit
    // and saturates.
    EXPECT_EQ(TimeSpan::MinValue().Negate(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-INFINITY), TimeSpan::MinValue());
    EXPECT_EQ(log.Count(LogLevel::Error), 5u);
    EXPECT_TRUE(log.Contains("TimeSpan: value out of range"));

    // NaN has no nearer end to saturate to, so it becomes zero under a message of its own.
    EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan::Zero());
    EXPECT_TRUE(log.Contains("TimeSpan: value is not a number"));
}

TEST(TimeSpan, StandardAndCustomTextForms) {
    // "c" leaves out zero days and prints seven fraction digits when there is a fraction; "g" also
    // trims zeros, while "G" keeps days and all seven. In custom forms a lone letter needs "%",
    // literals need a backslash or quotes, and F drops trailing zeros but not the escaped point
    // before them, hence "05.".
    const SpanTextCase cases[] = {
        {TimeSpan::Zero(), "", "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 500), "c", "1.02:03:04.5000000"},
        {TimeSpan::FromHours(-1.5), "", "-01:30:00"},
        {TimeSpan(1), "c", "00:00:00.0000001"},
        {TimeSpan::MaxValue(), "c", "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "c", "-10675199.02:48:05.4775808"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(0, 90, 0), "g", "1:30:00"},
        {TimeSpan(0, 90, 0), "G", "0:01:30:00.0000000"},
        {TimeSpan(-1, 0, 0), "g", "-1:00:00"},
        {TimeSpan(1, 2, 3), "hh\\:mm\\:ss", "01:02:03"},
        {TimeSpan::FromSeconds(125), "mm\\:ss", "02:05"},
        {TimeSpan::FromSeconds(65), "m\\:ss", "1:05"},
        {TimeSpan::FromSeconds(-65), "mm\\:ss", "01:05"},  // custom forms print the magnitude
        {TimeSpan(3, 4, 0, 0), "%d", "3"},
        {TimeSpan(3, 4, 0, 0), "dd\\.hh", "03.04"},
        {TimeSpan::FromMilliseconds(65'250), "mm':'ss'.'ff", "01:05.25"},
        {TimeSpan::FromMilliseconds(65'000), "ss\\.FFF", "05."},
        {TimeSpan::FromMilliseconds(65'250), "ss\\.FFF", "05.25"},
        {TimeSpan(2, 0, 0), "h' h'", "2 h"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(c.span.TryFormat(text, c.format)) << c.format;
        EXPECT_EQ(text, c.expected) << c.format;
    }
    EXPECT_EQ(Format("{0:mm\\:ss} left", TimeSpan::FromSeconds(125)), "02:05 left");
    EXPECT_EQ(Format("{0}", TimeSpan(1, 2, 3)), "01:02:03");
}

TEST(TimeSpan, RefusedFormatsFail) {
    // Refused in turn: a bare colon, lone letters read as standard forms, too many repeats, an
    // unclosed quote and a backslash with nothing after it.
    for (const char* format : {"hh:mm", "d", "x", "hhh", "ffffffff", "ddddddddd", "'open", "mm\\"}) {
        std::string text = "kept";
        EXPECT_FALSE(TimeSpan(1, 2, 3).TryFormat(text, format)) << format;
        EXPECT_EQ(text, "kept");
    }
    LogCapture log;
    // ToString has no way to return failure, so it falls back to the default text and logs the
    // format.
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString("hh:mm"), "01:02:03");
    EXPECT_TRUE(log.Contains("TimeSpan: invalid format 'hh:mm'"));
}
