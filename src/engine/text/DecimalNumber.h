#pragma once
// A number as a run of decimal digits: value = 0.d1 d2 d3 ... x 10^scale, with a sign.
// Number formatting works on this form so that rounding happens on the decimal value, half
// away from zero, the way the .NET formatter rounds. Doubles and floats are expanded to their
// exact binary value first (every one has a finite decimal expansion of at most 767 significant
// digits), so a tie is a real tie: 0.125 is exactly representable and rounds to 0.13, while
// 1.005 is really 1.00499999999999989... and rounds to 1.00.

#include <array>
#include <cstddef>
#include <cstdint>

namespace Engine {

class DecimalNumber final {
public:
    // Room for the exact expansion of any double (767 significant digits) plus a margin.
    static constexpr int MaxDigits = 800;

    static DecimalNumber FromInteger(uint64_t magnitude, bool negative);
    // The exact value of a finite double (or a float widened to double, which is exact too).
    static DecimalNumber FromDoubleExact(double value);
    // The fewest digits that read back as the same double / float.
    static DecimalNumber FromDoubleShortest(double value);
    static DecimalNumber FromFloatShortest(float value);

    // Keeps the first `position` digits, rounding half away from zero on the dropped ones.
    // A result of zero keeps its sign only for floating values (-0.001 -> "-0.00" in .NET).
    void RoundAt(int position);
    // Moves the decimal point: value x 10^places (used by percent formats).
    void ShiftScale(int places);

    bool IsNegative() const { return _negative; }
    bool IsZero() const { return _count == 0; }
    int Scale() const { return _scale; }
    int DigitCount() const { return _count; }
    // The digit at an index into the run as a character; '0' outside the stored digits.
    char DigitAt(int index) const {
        return index >= 0 && index < _count ? _digits[static_cast<size_t>(index)] : '0';
    }

private:
    template <typename Floating>
    static DecimalNumber FromShortest(Floating value);
    void ReadScientific(const char* text, const char* end);
    void TrimTrailingZeros();

    std::array<char, MaxDigits> _digits;  // only the first _count are meaningful
    int _count = 0;
    int _scale = 0;
    bool _negative = false;
    bool _floating = false;
};

}  // namespace Engine
