/*
 * Holds a number as decimal digits with a scale, where the value is 0.DIGITS times ten to the
 * scale. The factories print a value with std::to_chars and read the text back into that form.
 * Trailing zeros are trimmed after each step that can leave them, and a number with no digits has
 * scale 0.
 */
#include "engine/DecimalNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

// Significant digits after the first one that make std::to_chars print a double exactly.
constexpr int ExactScientificPrecision = 766;
// The extra 32 leave room for the first digit, the point and an exponent such as "e-308".
constexpr int ScientificBufferSize = ExactScientificPrecision + 32;

}  // namespace

DecimalNumber DecimalNumber::FromInteger(uint64_t magnitude, bool negative) {
    DecimalNumber number;
    char text[24];
    auto result = std::to_chars(text, text + sizeof(text), magnitude);
    int length = static_cast<int>(result.ptr - text);
    for (int i = 0; i < length; ++i) number._digits[static_cast<size_t>(i)] = text[i];
    number._count = length;
    // 1200 starts as "1200" with scale 4 and is trimmed to "12", still scale 4: 0.12 times 10^4.
    number._scale = length;
    number.TrimTrailingZeros();
    number._negative = negative && !number.IsZero();
    return number;
}

DecimalNumber DecimalNumber::FromDoubleExact(double value) {
    DecimalNumber number;
    number._floating = true;
    // signbit also catches -0.0, which a comparison with zero would miss.
    number._negative = std::signbit(value);
    char text[ScientificBufferSize];
    auto result = std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific,
                                ExactScientificPrecision);
    number.ReadScientific(text, result.ptr);
    return number;
}

DecimalNumber DecimalNumber::FromDoubleShortest(double value) {
    DecimalNumber number;
    number._floating = true;
    number._negative = std::signbit(value);
    char text[64];
    auto result = std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific);
    number.ReadScientific(text, result.ptr);
    return number;
}

DecimalNumber DecimalNumber::FromFloatShortest(float value) {
    DecimalNumber number;
    number._floating = true;
    number._negative = std::signbit(value);
    char text[64];
    // The float overload matters: 0.1f gives "1e-01", while widening to double first would give
    // 0.10000000149011612.
    auto result = std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific);
    number.ReadScientific(text, result.ptr);
    return number;
}

// Reads "d.ddde+XX" / "de-XX" as printed by std::to_chars in scientific form.
void DecimalNumber::ReadScientific(const char* text, const char* end) {
    _count = 0;
    const char* cursor = text;
    while (cursor < end && *cursor != 'e') {
        if (*cursor != '.' && _count < MaxDigits) _digits[static_cast<size_t>(_count++)] = *cursor;
        ++cursor;
    }
    int exponent = 0;
    if (cursor < end) {
        ++cursor;  // 'e'
        // std::from_chars does not accept a leading plus sign.
        if (cursor < end && *cursor == '+') ++cursor;
        std::from_chars(cursor, end, exponent);
    }
    // One digit stands before the point, hence the 1: "1.25e+02" becomes "125" with scale 3, and
    // "5e-02" becomes "5" with scale -1.
    _scale = exponent + 1;
    TrimTrailingZeros();
}

void DecimalNumber::TrimTrailingZeros() {
    while (_count > 0 && _digits[static_cast<size_t>(_count - 1)] == '0') --_count;
    if (_count == 0) _scale = 0;
}

// Keeps the first position digits, rounding halves away from zero: "125" at 2 becomes "13".
void DecimalNumber::RoundAt(int position) {
    if (position >= _count) return;
    // The value is below a tenth of the rounding unit, so it becomes zero.
    if (position < 0) {
        _count = 0;
    } else {
        bool roundUp = _digits[static_cast<size_t>(position)] >= '5';
        _count = position;
        if (roundUp) {
            int index = _count - 1;
            while (index >= 0 && _digits[static_cast<size_t>(index)] == '9') --index;
            // All kept digits were 9, or none were kept: 9.996, "9996" with scale 1, at 3 becomes
            // "1" with scale 2, which is 10.
            if (index < 0) {
                _digits[0] = '1';
                _count = 1;
                _scale += 1;
            } else {
                ++_digits[static_cast<size_t>(index)];
                _count = index + 1;
            }
        }
    }
    TrimTrailingZeros();
    // An integer rounded to zero loses its sign; a floating value keeps it as negative zero.
    if (_count == 0 && !_floating) _negative = false;
}

void DecimalNumber::ShiftScale(int places) {
    // Multiplies by a power of ten; zero is left alone so that its scale stays 0.
    if (!IsZero()) _scale += places;
}

}  // namespace Engine
