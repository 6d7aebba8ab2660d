#include "engine/text/DecimalNumber.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Engine {
namespace {

// Significant digits after the first one that make std::to_chars print any double exactly.
constexpr int ExactScientificPrecision = 766;
constexpr int ScientificBufferSize = ExactScientificPrecision + 32;
constexpr int DoubleMantissaBits = 53;

// Enough significant digits to print this double exactly, usually far fewer than the worst
// case: a value m x 2^-k with odd m has exactly k digits after the point, and the digits before
// it are bounded by the binary exponent. Asking for more than needed only adds zeros.
int ExactPrecision(double magnitude) {
    if (magnitude == 0.0) return 0;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction x 2^exponent
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, DoubleMantissaBits));
    const int binaryExponent = exponent - DoubleMantissaBits + std::countr_zero(mantissa);
    const int fractionDigits = std::max(0, -binaryExponent);
    // log10(2) < 0.30103, so this never undercounts the integer digits.
    const int integerDigits = exponent > 0 ? exponent * 30103 / 100000 + 2 : 1;
    return std::min(ExactScientificPrecision, fractionDigits + integerDigits);
}

}  // namespace

DecimalNumber DecimalNumber::FromInteger(uint64_t magnitude, bool negative) {
    DecimalNumber number;
    char text[24];
    auto result = std::to_chars(text, text + sizeof(text), magnitude);
    int length = static_cast<int>(result.ptr - text);
    for (int i = 0; i < length; ++i) number._digits[static_cast<size_t>(i)] = text[i];
    number._count = length;
    number._scale = length;
    number.TrimTrailingZeros();
    number._negative = negative && !number.IsZero();
    return number;
}

DecimalNumber DecimalNumber::FromDoubleExact(double value) {
    DecimalNumber number;
    number._floating = true;
    number._negative = std::signbit(value);
    char text[ScientificBufferSize];
    const double magnitude = std::fabs(value);
    auto result = std::to_chars(text, text + sizeof(text), magnitude, std::chars_format::scientific,
                                ExactPrecision(magnitude));
    number.ReadScientific(text, result.ptr);
    return number;
}

template <typename Floating>
DecimalNumber DecimalNumber::FromShortest(Floating value) {
    DecimalNumber number;
    number._floating = true;
    number._negative = std::signbit(value);
    char text[64];
    auto result = std::to_chars(text, text + sizeof(text), std::fabs(value), std::chars_format::scientific);
    number.ReadScientific(text, result.ptr);
    return number;
}

DecimalNumber DecimalNumber::FromDoubleShortest(double value) { return FromShortest(value); }
DecimalNumber DecimalNumber::FromFloatShortest(float value) { return FromShortest(value); }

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
        if (cursor < end && *cursor == '+') ++cursor;
        std::from_chars(cursor, end, exponent);
    }
    _scale = exponent + 1;
    TrimTrailingZeros();
}

void DecimalNumber::TrimTrailingZeros() {
    while (_count > 0 && _digits[static_cast<size_t>(_count - 1)] == '0') --_count;
    if (_count == 0) _scale = 0;
}

void DecimalNumber::RoundAt(int position) {
    if (position >= _count) return;
    if (position < 0) {
        _count = 0;
    } else {
        bool roundUp = _digits[static_cast<size_t>(position)] >= '5';
        _count = position;
        if (roundUp) {
            int index = _count - 1;
            while (index >= 0 && _digits[static_cast<size_t>(index)] == '9') --index;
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
    if (_count == 0 && !_floating) _negative = false;
}

void DecimalNumber::ShiftScale(int places) {
    if (!IsZero()) _scale += places;
}

}  // namespace Engine
