/*
 * Converts numbers and booleans to text without a format and compares the exact result. Doubles
 * and floats go through separate functions because the shortest digits that read back to the same
 * value depend on the type. Integers have their own functions and stay free of exponents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/text/NumberText.h"

using namespace Engine;

namespace {

struct DoubleCase {
    double value;
    const char* expected;
};

struct FloatCase {
    float value;
    const char* expected;
};

}  // namespace

TEST(NumberText, DoublesPrintTheirShortestRoundTripDigits) {
    // Plain notation ends at 1E+15, unless the number has more digits to show: 1234567890123456
    // stays plain, while 1.5e16 has two digits and turns scientific. On the small side 0.0001 is
    // the last plain power of ten.
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "-0"},
        {1.0, "1"},
        {-60.0, "-60"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123456789.0, "123456789"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1234567890123456"},  // 16 digits: the threshold grows with them
        {9007199254740992.0, "9007199254740992"},
        {12345678901234567890.0, "1.2345678901234567E+19"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {-2.5e-7, "-2.5E-07"},
        {1.5e16, "1.5E+16"},
        {1e100, "1E+100"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::FromDouble(c.value), c.expected) << c.expected;
}

TEST(NumberText, FloatsPrintAsFloatsWithTheirOwnThreshold) {
    // Here the switch comes at 1E+07, and 16777216 stays plain because it has eight digits.
    // Printed as a double, 0.1f would show 0.10000000149011612.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {0.7f, "0.7"},
        {1.5f, "1.5"},
        {1e6f, "1000000"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {1e-5f, "1E-05"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::FromFloat(c.value), c.expected) << c.expected;
}

TEST(NumberText, IntegersAndBooleansPrintPlainly) {
    EXPECT_EQ(NumberText::FromInt64(0), "0");
    EXPECT_EQ(NumberText::FromInt64(-42), "-42");
    // The magnitude of the smallest int64_t does not fit in an int64_t, so negating it first would
    // overflow.
    EXPECT_EQ(NumberText::FromInt64(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(NumberText::FromUInt64(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // The same value as a double would print as 1E+16.
    EXPECT_EQ(NumberText::FromInt64(10000000000000000), "10000000000000000");
    EXPECT_EQ(NumberText::FromBool(true), "True");
    EXPECT_EQ(NumberText::FromBool(false), "False");

    std::string text = "x=";
    // Appends to the string and keeps what is already there.
    NumberText::AppendDouble(text, 2.5);
    EXPECT_EQ(text, "x=2.5");
}
