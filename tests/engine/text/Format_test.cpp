/*
 * Formats single values and whole strings with .NET style format text and compares the exact
 * output. The first tests go through TryFormatValue and FormatValue, with standard, custom and
 * integer formats; the later ones place such values into numbered items with Format and TryFormat.
 * The two families fail differently: the Try functions return false and leave the output string as
 * it was, while the others log an error and return a fallback text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/text/Format.h"

using namespace Engine;

namespace {

struct ValueCase {
    double value;
    const char* format;
    const char* expected;
};

// Has no overload that takes a format, so it stands for types that can only print one way.
struct Named {
    std::string ToString() const { return "named"; }
};

// The two overloads return different texts, which shows which one was called: "{0}" takes the
// plain one, "{0:abc}" passes "abc" to the other.
struct Styled {
    std::string ToString() const { return "plain"; }
    std::string ToString(std::string_view format) const { return "styled:" + std::string(format); }
};

}  // namespace

TEST(FormatValue, StandardNumericFormatsOnDoubles) {
    // G turns to scientific notation when the exponent reaches the precision: 1234.5678 has
    // exponent 3, so G3 gives 1.23E+03, while 123 under G5 stays plain. E pads its exponent to
    // three digits, G to two. P multiplies by 100 and groups thousands, so 12.345 becomes 1,235 %.
    const ValueCase cases[] = {
        {1234.5678, "F2", "1234.57"},
        {1234.5678, "F", "1234.57"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {0.5, "F0", "1"},
        {0.125, "F2", "0.13"},       // exactly representable: a true tie, away from zero
        {1.005, "F2", "1.00"},       // really 1.00499999999999989...
        {2.675, "F2", "2.67"},       // really 2.67499999999999982...
        {-0.001, "F2", "-0.00"},     // the sign of a floating value survives rounding to zero
        {3.0, "f3", "3.000"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234.5, "N0", "1,235"},
        {999.5, "N0", "1,000"},
        {-1234.5, "N1", "-1,234.5"},
        {0.5, "P", "50.00 %"},
        {0.1234, "P1", "12.3 %"},
        {-0.5, "P0", "-50 %"},
        {12.345, "P0", "1,235 %"},
        {1234.5678, "E2", "1.23E+003"},
        {1234.5678, "e", "1.234568e+003"},
        {0.0, "E1", "0.0E+000"},
        {-0.000123, "E0", "-1E-004"},
        {1234.5678, "G", "1234.5678"},
        {1234.5678, "G3", "1.23E+03"},
        {0.00001234, "G2", "1.2E-05"},
        {123.0, "G5", "123"},
        {1e15, "R", "1E+15"},
        {std::numeric_limits<double>::quiet_NaN(), "F2", "NaN"},
        {-std::numeric_limits<double>::infinity(), "N0", "-Infinity"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(TryFormatValue(text, c.value, c.format)) << c.format;
        EXPECT_EQ(text, c.expected) << c.value << " " << c.format;
    }
}

TEST(FormatValue, CustomNumericFormats) {
    // Sections split by semicolons serve positive, negative and zero values. The negative section
    // replaces the minus sign, so -5 prints as (5), and -0.001 takes the zero section because it
    // rounds to 0.0. Each comma right before the decimal point, or at the end of the digits,
    // divides by 1000: "0,.0" turns 1234567 into 1234.6. A # prints nothing for a digit that is
    // not needed, hence ".5" and the empty text for zero.
    const ValueCase cases[] = {
        {7, "00", "07"},
        {2.5, "00", "03"},
        {123, "00", "123"},
        {1234.5, "0.00", "1234.50"},
        {1.005, "0.00", "1.01"},     // custom formats see 15 significant digits first, as .NET does
        {0.5, "#.##", ".5"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.##", "1"},
        {0.0, "#", ""},
        {0.0, "0", "0"},
        {1234567, "#,0", "1,234,567"},
        {1234567, "#,##0.00", "1,234,567.00"},
        {123, "#,0", "123"},
        {1234567, "#,##0,,", "1"},
        {1234567, "0,.0", "1234.6"},
        {0.256, "0%", "26%"},
        {-5, "0;(0)", "(5)"},
        {5, "0;(0)", "5"},
        {0, "0;(0);'zero'", "zero"},
        {-0.001, "0.0;(0.0);nil", "nil"},
        {-12.5, "0.0", "-12.5"},
        {-0.5, "0.0", "-0.5"},
        {42, "'#'0", "#42"},
        {42, "\\#0 pts", "#42 pts"},
        {42, "Level 0", "Level 42"},
        {3.14159, "0.0000", "3.1416"},
    };
    for (const auto& c : cases) {
        std::string text;
        ASSERT_TRUE(TryFormatValue(text, c.value, c.format)) << c.format;
        EXPECT_EQ(text, c.expected) << c.value << " " << c.format;
    }
}

TEST(FormatValue, IntegerFormatsKeepTheTypeWidth) {
    EXPECT_EQ(FormatValue(7, "D3"), "007");
    EXPECT_EQ(FormatValue(-7, "D3"), "-007");
    EXPECT_EQ(FormatValue(255, "X"), "FF");
    EXPECT_EQ(FormatValue(255, "x4"), "00ff");
    // A negative value prints as the two's complement of its own type, so -1 gives eight digits as
    // int32_t and two as int8_t.
    EXPECT_EQ(FormatValue(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(FormatValue(int8_t{-1}, "X"), "FF");
    EXPECT_EQ(FormatValue(int64_t{-1}, "x"), "ffffffffffffffff");
    // The largest uint64_t has no exact double; a detour through one would end in 616 instead of
    // 615.
    EXPECT_EQ(FormatValue(uint64_t{18446744073709551615u}, "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(FormatValue(5, "F2"), "5.00");
    EXPECT_EQ(FormatValue(1, "P0"), "100 %");
    EXPECT_EQ(FormatValue(12345, "G3"), "1.23E+04");
    EXPECT_EQ(FormatValue(0.1f, "F10"), "0.1000000015");  // the float's exact value
    // A custom format rounds a float to fewer digits than a double. With 15 significant digits the
    // result would still end in 15.
    EXPECT_EQ(FormatValue(0.1f, "0.0000000000"), "0.1000000000");
}

TEST(FormatValue, RefusedFormatsFailAndFallBackToTheDefaultText) {
    // D and X are accepted for integers, as the test above shows, but the value here is a double.
    for (const char* format : {"D2", "X", "Z", "C2", "F100", "0.0E+0"}) {
        std::string text = "kept";
        EXPECT_FALSE(TryFormatValue(text, 1.5, format)) << format;
        EXPECT_EQ(text, "kept");
    }
    std::string nan = "kept";
    // NaN has a fixed text under F2, but the format is still checked, so D2 is refused for it too.
    EXPECT_FALSE(TryFormatValue(nan, std::numeric_limits<double>::quiet_NaN(), "D2"));

    LogCapture log;
    EXPECT_EQ(FormatValue(1.5, "D2"), "1.5");
    EXPECT_TRUE(log.Contains("Format: invalid value format 'D2'"));
}

TEST(Format, ItemsArgumentsAndAlignment) {
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format("{0}|{1}|{2}|{3}", true, 0.1f, 1.0 / 3, 'c'), "True|0.1|0.3333333333333333|c");
    EXPECT_EQ(Format("{0} {1} {2}", std::string("s"), std::string_view("v"), static_cast<const char*>(nullptr)), "s v ");
    // The alignment is a minimum width: positive pads on the left, negative on the right, and a
    // width of 1 does not cut 42.
    EXPECT_EQ(Format("[{0,5}][{0,-5}][{0,1}]", 42), "[   42][42   ][42]");
    EXPECT_EQ(Format("[{0,4}]", "é"), "[   é]");  // alignment counts code points, not bytes
    // Spaces are allowed after the index and around the alignment, but not before the index: "{
    // 0}" is among the malformed formats below.
    EXPECT_EQ(Format("[{0 , -6 :F1}]", 2.25), "[2.3   ]");
    EXPECT_EQ(Format("{0:00}:{1:00}", 5, 7), "05:07");
    EXPECT_EQ(Format("{0:#,0} coins", 1234567), "1,234,567 coins");
    EXPECT_EQ(Format("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(Format("{0:F2}", true), "True");  // booleans and strings ignore a format
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(Format, ObjectsPrintThroughTheirToString) {
    EXPECT_EQ(Format("{0}", Named{}), "named");
    EXPECT_EQ(Format("{0}", Styled{}), "plain");
    EXPECT_EQ(Format("{0:abc}", Styled{}), "styled:abc");
}

TEST(Format, MalformedFormatsFailWithoutThrowing) {
    // Two arguments are passed, so "{2}" is out of range. "{0:D2}" is well formed, but its
    // argument 1.5 is a double, so a refused value format fails the whole string.
    const char* malformed[] = {
        "{", "}", "a } b", "{0", "{0,", "{0,-}", "{0,x}", "{ 0}", "{x}", "{2}", "{0:F2", "{0:{}}",
        "{1000000}", "{0,1000000}", "{0:D2}", "{-1}",
    };
    for (const char* format : malformed) {
        std::string text = "kept";
        EXPECT_FALSE(TryFormat(text, format, 1.5, 2)) << format;
        // Holds even for "a } b", where literal text comes before the error: no partial output
        // reaches the string.
        EXPECT_EQ(text, "kept") << format;
    }

    LogCapture log;
    EXPECT_EQ(Format("{0} and {1}", 1), "{0} and {1}");
    EXPECT_TRUE(log.Contains("Format: invalid format string '{0} and {1}'"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}
