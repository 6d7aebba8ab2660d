/*
 * Checks the exact decimal digits of doubles against std::to_chars, then rounds such numbers at a
 * chosen digit. The expansion test feeds fixed and pseudo-random values through both routes and
 * compares digits, scale and sign. The rounding test reads its results back through DigitsOf.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/text/DecimalNumber.h"

using namespace Engine;

namespace {

// The exact digits of a double as std::to_chars prints them at the worst-case precision,
// trailing zeros dropped, and the decimal exponent of the first digit.
std::string ReferenceDigits(double value, int& exponent) {
    // One digit, the point, 766 more digits and the exponent stay under 800 characters, so the
    // buffer holds the longest result.
    char text[1024];
    auto result = std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific, 766);
    std::string all(text, result.ptr);
    const size_t e = all.find('e');
    exponent = std::stoi(all.substr(e + 1));
    std::string digits;
    for (char c : all.substr(0, e)) {
        if (c != '.') digits += c;
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

std::string DigitsOf(const DecimalNumber& number) {
    std::string digits;
    for (int i = 0; i < number.DigitCount(); ++i) digits += number.DigitAt(i);
    return digits;
}

}  // namespace

TEST(DecimalNumber, ExactExpansionMatchesTheFullPrecisionPrint) {
    std::vector<double> values = {0.1, 0.125, 1.005, 2.675, 1e15, 1e22, 1e23, 123456789.0, 5e-324,
                                  std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                  std::ldexp(1.0, 1023), std::ldexp(1.0, -1074), 9007199254740993.0, 0.3};
    // The fixed seed repeats the same values in each run. Random bit patterns spread over the
    // whole exponent range; NaN, infinity and zero are left out because they have no digits to
    // compare.
    Random random(2024);
    for (int i = 0; i < 3000; ++i) {
        const uint64_t bits = (static_cast<uint64_t>(random.NextUInt32()) << 32) | random.NextUInt32();
        const double value = std::bit_cast<double>(bits);
        if (std::isfinite(value) && value != 0.0) values.push_back(value);
    }
    for (double value : values) {
        int exponent = 0;
        const std::string expected = ReferenceDigits(value, exponent);
        const DecimalNumber number = DecimalNumber::FromDoubleExact(value);
        ASSERT_EQ(DigitsOf(number), expected) << value;
        // Scale counts the digits before the decimal point, one more than the scientific exponent:
        // 123456789 has exponent 8 and scale 9, 0.1 has exponent -1 and scale 0.
        ASSERT_EQ(number.Scale(), exponent + 1) << value;
        ASSERT_EQ(number.IsNegative(), std::signbit(value)) << value;
    }
}

TEST(DecimalNumber, RoundsHalfAwayFromZeroAndCarries) {
    DecimalNumber number = DecimalNumber::FromDoubleExact(9.995);  // really 9.9949999...
    // RoundAt takes the number of leading digits to keep. Scale is 1 here, so three digits stay,
    // and the 4 after them rounds down.
    number.RoundAt(number.Scale() + 2);
    EXPECT_EQ(DigitsOf(number), "999");

    number = DecimalNumber::FromDoubleExact(9.5);
    // Keeping one digit of 9.5 carries 9 to 10. The trailing zero is dropped, so the digits are
    // "1" and the growth shows in Scale.
    number.RoundAt(number.Scale());
    EXPECT_EQ(DigitsOf(number), "1");
    EXPECT_EQ(number.Scale(), 2);

    number = DecimalNumber::FromDoubleExact(-0.0004);
    // Scale is -3, so the position is -1, before the first digit, and nothing is left to keep.
    number.RoundAt(number.Scale() + 2);
    EXPECT_TRUE(number.IsZero());
    EXPECT_TRUE(number.IsNegative());  // floating zero keeps its sign

    number = DecimalNumber::FromInteger(4, true);
    number.RoundAt(-1);
    EXPECT_TRUE(number.IsZero());
    EXPECT_FALSE(number.IsNegative());  // an integer has no negative zero
}
