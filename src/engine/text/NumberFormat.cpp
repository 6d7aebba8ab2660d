/*
 * Formats numbers by .NET-style format strings with invariant-culture symbols. TryAppendNumber
 * classifies the format as default, standard (a letter with optional precision) or custom picture,
 * and passes the value to the matching writer. Floating values become a DecimalNumber, a digit
 * string with a scale that says how many digits stand before the decimal point, so rounding and
 * layout work on decimal digits. Custom pictures take two passes: a scan that collects the layout,
 * then a write that sends digits through it. A refused format returns false and leaves the output
 * as it was.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/text/DecimalNumber.h"

namespace Engine {
namespace {

// The highest precision a standard format accepts ("F99").
constexpr int MaxPrecision = 99;
// The longest precision text looked at before a format stops counting as standard.
constexpr size_t MaxPrecisionLength = 9;
// The shortest form switches to scientific notation when the exponent reaches this many
// digits (or the digit count, if larger): 1e14 -> "100000000000000", 1e15 -> "1E+15".
constexpr int DoubleGeneralDigits = 15;
// The same rule for float: 1e6 gives "1000000" and 1e7 gives "1E+07".
constexpr int FloatGeneralDigits = 7;
// Significant digits a custom format sees, as .NET rounds before applying the picture.
constexpr int DoubleCustomDigits = 15;
constexpr int FloatCustomDigits = 7;
// Invariant-culture defaults.
constexpr int DefaultFixedDecimals = 2;
constexpr int DefaultScientificDecimals = 6;
// Minimum exponent digits: the general form writes "1E+15", the scientific form "1.000000E+015".
constexpr int GeneralExponentDigits = 2;
constexpr int ScientificExponentDigits = 3;
constexpr int GroupSize = 3;
constexpr int PercentShift = 2;
// Each scaling comma in a picture divides by a thousand.
constexpr int GroupScalingShift = 3;
constexpr char DecimalSeparator = '.';
constexpr char GroupSeparator = ',';
constexpr std::string_view PercentSuffix = " %";

// Keeps "F" (two decimals by default) apart from "F0" (none). Where it reaches the integer writers
// as a minimum digit count, it simply means no padding.
constexpr int NoPrecision = -1;

// These helpers test ASCII only, so the result does not depend on the process locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Returns false and appends nothing for a finite number. Only floating kinds may be passed, as
// every kind other than Float is read as a double.
bool AppendNonFinite(std::string& out, const NumberValue& value) {
    double number = value.GetKind() == NumberValue::Kind::Float ? static_cast<double>(value.FloatValue())
                                                                 : value.DoubleValue();
    if (std::isnan(number)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(number)) {
        out += number < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
}

uint64_t Magnitude(int64_t value) {
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude of 2^63
    // has no signed counterpart.
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

DecimalNumber ExactDigits(const NumberValue& value) {
    switch (value.GetKind()) {
        case NumberValue::Kind::Signed:
            return DecimalNumber::FromInteger(Magnitude(value.SignedValue()), value.SignedValue() < 0);
        case NumberValue::Kind::Unsigned: return DecimalNumber::FromInteger(value.UnsignedValue(), false);
        case NumberValue::Kind::Double: return DecimalNumber::FromDoubleExact(value.DoubleValue());
        case NumberValue::Kind::Float: return DecimalNumber::FromDoubleExact(static_cast<double>(value.FloatValue()));
    }
    return DecimalNumber::FromInteger(0, false);
}

void AppendSign(std::string& out, const DecimalNumber& number) {
    if (number.IsNegative()) out += '-';
}

void AppendExponent(std::string& out, int exponent, char exponentChar, int minDigits) {
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    char text[16];
    auto result = std::to_chars(text, text + sizeof(text), exponent < 0 ? -exponent : exponent);
    int length = static_cast<int>(result.ptr - text);
    // Pads the digits only, after the sign: exponent 5 with a minimum of 3 gives "+005".
    out.append(static_cast<size_t>(std::max(0, minDigits - length)), '0');
    out.append(text, result.ptr);
}

// Plain digits while the decimal exponent stays below maxDigits and at or above -4,
// otherwise one digit, the rest after the point and an exponent.
void AppendGeneral(std::string& out, const DecimalNumber& number, int maxDigits, char exponentChar) {
    AppendSign(out, number);
    // From here on this counts the digits still to be written before the point; a negative value
    // is the number of zeros due right after it. 0.0001 has scale -3 and stays plain, while
    // 0.00001 has scale -4 and becomes "1E-05".
    int digitPosition = number.Scale();
    bool scientific = false;
    if (digitPosition > maxDigits || digitPosition < -3) {
        digitPosition = 1;
        scientific = true;
    }
    int index = 0;
    if (digitPosition > 0) {
        // The scale may exceed the stored digits, as in 1e14, so this relies on DigitAt giving '0'
        // past the end.
        for (; digitPosition > 0; --digitPosition) out += number.DigitAt(index++);
    } else {
        out += '0';
    }
    if (index < number.DigitCount() || digitPosition < 0) {
        out += DecimalSeparator;
        for (; digitPosition < 0; ++digitPosition) out += '0';
        while (index < number.DigitCount()) out += number.DigitAt(index++);
    }
    if (scientific) AppendExponent(out, number.Scale() - 1, exponentChar, GeneralExponentDigits);
}

void AppendIntegerPart(std::string& out, const DecimalNumber& number, bool grouped) {
    int scale = number.Scale();
    if (scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < scale; ++i) {
        out += number.DigitAt(i);
        // Digits left before the point. In 1234567 a separator follows the digits with 6 and 3
        // remaining, giving "1,234,567".
        int remaining = scale - 1 - i;
        if (grouped && remaining > 0 && remaining % GroupSize == 0) out += GroupSeparator;
    }
}

void AppendFixed(std::string& out, DecimalNumber number, int decimals, bool grouped) {
    // RoundAt counts from the first digit, so the scale is added to the decimals. Rounding can
    // carry into a new digit (9.999 to two decimals becomes 10.00), which is why the scale is read
    // again afterwards. The number is a by-value copy, so the caller's stays unrounded.
    number.RoundAt(number.Scale() + decimals);
    AppendSign(out, number);
    AppendIntegerPart(out, number, grouped);
    if (decimals <= 0) return;
    out += DecimalSeparator;
    for (int i = 0; i < decimals; ++i) out += number.DigitAt(number.Scale() + i);
}

void AppendScientific(std::string& out, DecimalNumber number, int decimals, char exponentChar) {
    // One digit before the point plus the decimals: 12345.678 with two decimals keeps three digits
    // and gives "1.23E+004".
    number.RoundAt(decimals + 1);
    AppendSign(out, number);
    out += number.DigitAt(0);
    if (decimals > 0) {
        out += DecimalSeparator;
        for (int i = 1; i <= decimals; ++i) out += number.DigitAt(i);
    }
    // Zero gets exponent 0 rather than one derived from its scale.
    AppendExponent(out, number.IsZero() ? 0 : number.Scale() - 1, exponentChar, ScientificExponentDigits);
}

// For integer kinds only. The minimum counts digits without the sign, so -5 with "D3" gives
// "-005".
void AppendPlainInteger(std::string& out, const NumberValue& value, int minDigits) {
    bool negative = value.GetKind() == NumberValue::Kind::Signed && value.SignedValue() < 0;
    uint64_t magnitude = value.GetKind() == NumberValue::Kind::Signed ? Magnitude(value.SignedValue())
                                                                      : value.UnsignedValue();
    char text[24];
    auto result = std::to_chars(text, text + sizeof(text), magnitude);
    if (negative) out += '-';
    out.append(static_cast<size_t>(std::max(0, minDigits - static_cast<int>(result.ptr - text))), '0');
    out.append(text, result.ptr);
}

void AppendHex(std::string& out, const NumberValue& value, int minDigits, bool upper) {
    uint64_t bits = value.UnsignedValue();
    if (value.GetKind() == NumberValue::Kind::Signed) {
        bits = static_cast<uint64_t>(value.SignedValue());
        // The value was sign-extended to 64 bits; the mask cuts it back to its own width, so a
        // one-byte -1 prints "FF" instead of sixteen digits. Eight bytes are excluded because a
        // shift by 64 is undefined.
        if (value.ByteWidth() < 8) bits &= (uint64_t{1} << (value.ByteWidth() * 8)) - 1;
    }
    char text[24];
    auto result = std::to_chars(text, text + sizeof(text), bits, 16);
    if (upper) std::transform(text, result.ptr, text, ToUpper);
    out.append(static_cast<size_t>(std::max(0, minDigits - static_cast<int>(result.ptr - text))), '0');
    out.append(text, result.ptr);
}

// The default rule: integers plainly, floating values in their shortest round-trip digits.
void AppendDefault(std::string& out, const NumberValue& value, char exponentChar) {
    switch (value.GetKind()) {
        case NumberValue::Kind::Signed:
        case NumberValue::Kind::Unsigned: AppendPlainInteger(out, value, 0); return;
        case NumberValue::Kind::Double: {
            DecimalNumber number = DecimalNumber::FromDoubleShortest(value.DoubleValue());
            // Taking the larger limit keeps a long value plain when all its digits matter:
            // 1234567890123456 has 16 digits and is written out, whereas 1e15 has one digit and
            // turns scientific.
            AppendGeneral(out, number, std::max(number.DigitCount(), DoubleGeneralDigits), exponentChar);
            return;
        }
        case NumberValue::Kind::Float: {
            DecimalNumber number = DecimalNumber::FromFloatShortest(value.FloatValue());
            AppendGeneral(out, number, std::max(number.DigitCount(), FloatGeneralDigits), exponentChar);
            return;
        }
    }
}

bool AppendStandard(std::string& out, const NumberValue& value, char letter, int precision) {
    // The case of the letter carries over to the exponent sign and to hex digits.
    bool upper = letter == ToUpper(letter);
    char exponentChar = upper ? 'E' : 'e';
    switch (ToUpper(letter)) {
        case 'G':
            // "G" and "G0" both mean the shortest form. With a precision, the digits are rounded
            // first: 1234.5 with "G3" becomes 1230, whose four integer digits exceed the limit of
            // 3, so the result is "1.23E+03".
            if (precision <= 0) {
                AppendDefault(out, value, exponentChar);
            } else {
                DecimalNumber number = ExactDigits(value);
                number.RoundAt(precision);
                AppendGeneral(out, number, precision, exponentChar);
            }
            return true;
        case 'R': AppendDefault(out, value, exponentChar); return true;
        case 'F':
            AppendFixed(out, ExactDigits(value), precision == NoPrecision ? DefaultFixedDecimals : precision, false);
            return true;
        case 'N':
            AppendFixed(out, ExactDigits(value), precision == NoPrecision ? DefaultFixedDecimals : precision, true);
            return true;
        case 'P': {
            DecimalNumber number = ExactDigits(value);
            // Moves the decimal point instead of multiplying, so no binary rounding creeps in:
            // 0.256 becomes 25.6 and prints "25.60 %".
            number.ShiftScale(PercentShift);
            AppendFixed(out, number, precision == NoPrecision ? DefaultFixedDecimals : precision, true);
            out += PercentSuffix;
            return true;
        }
        case 'E':
            AppendScientific(out, ExactDigits(value), precision == NoPrecision ? DefaultScientificDecimals : precision,
                             exponentChar);
            return true;
        case 'D':
            // Integer-only formats refuse floating values, even whole ones such as 2.0.
            if (!value.IsInteger()) return false;
            AppendPlainInteger(out, value, precision);
            return true;
        case 'X':
            if (!value.IsInteger()) return false;
            AppendHex(out, value, precision, upper);
            return true;
        default: return false;
    }
}

// ---- custom pictures ----

// Where section `section` (0 positive, 1 negative, 2 zero) starts; 0 (the first section) when
// it is absent or empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i++];
        // Quoted and escaped characters are skipped so that a ';' among them does not count as a
        // separator. An unclosed quote runs to the end of the format.
        if (c == '\'' || c == '"') {
            while (i < format.size() && format[i++] != c) {
            }
        } else if (c == '\\') {
            if (i < format.size()) ++i;
        } else if (c == ';') {
            if (--section != 0) continue;
            // An empty section, as in "0;;z" for negatives, falls back to the first one.
            // AppendCustom also takes the 0 as its cue to write a minus sign.
            if (i < format.size() && format[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

// What ScanPicture learns and WritePicture needs. Positions count digit placeholders, not
// characters: "#,##0.00" gives digitCount 6, decimalPosition 4, firstZero 3, lastZero 6 and
// grouped set.
struct PictureLayout {
    int digitCount = 0;       // '0' and '#' placeholders
    int decimalPosition = -1; // placeholders before the point
    int firstZero = INT_MAX;  // index of the first '0'
    int lastZero = 0;         // one past the last '0'
    int scaleShift = 0;       // from '%' and trailing ','
    bool grouped = false;
};

// Expects the index just after an 'E' or 'e'. "0E+0" and "0e0" match, while the E in "0 EUR" stays
// literal text.
bool IsScientificMarker(std::string_view format, size_t next) {
    if (next < format.size() && (format[next] == '+' || format[next] == '-')) ++next;
    return next < format.size() && format[next] == '0';
}

// Reads one section's placeholders. False for a picture this formatter does not accept.
bool ScanPicture(std::string_view format, size_t start, PictureLayout& layout) {
    int groupPosition = -1;
    int groupCount = 0;
    size_t i = start;
    while (i < format.size() && format[i] != ';') {
        char c = format[i++];
        switch (c) {
            case '#': ++layout.digitCount; break;
            case '0':
                if (layout.firstZero == INT_MAX) layout.firstZero = layout.digitCount;
                ++layout.digitCount;
                layout.lastZero = layout.digitCount;
                break;
            case '.':
                // Later points are ignored; the first one fixes the position.
                if (layout.decimalPosition < 0) layout.decimalPosition = layout.digitCount;
                break;
            case ',':
                // A comma has meaning only after a digit placeholder and before the point. Whether
                // it groups or scales depends on what follows, so its position is remembered until
                // the next comma or the end of the scan.
                if (layout.digitCount > 0 && layout.decimalPosition < 0) {
                    if (groupPosition >= 0) {
                        // Commas side by side share a position and are counted together, as in
                        // "0,,".
                        if (groupPosition == layout.digitCount) {
                            ++groupCount;
                            break;
                        }
                        // A placeholder came between this comma and the previous one, so the
                        // previous one separated digits.
                        layout.grouped = true;
                    }
                    groupPosition = layout.digitCount;
                    groupCount = 1;
                }
                break;
            case '%': layout.scaleShift += PercentShift; break;
            case '\'':
            case '"':
                while (i < format.size() && format[i++] != c) {
                }
                break;
            case '\\':
                if (i < format.size()) ++i;
                break;
            case 'E':
            case 'e':
                if (IsScientificMarker(format, i)) return false;
                break;
            default: break;
        }
    }
    // Without a point, the decimal position lies after the last placeholder.
    if (layout.decimalPosition < 0) layout.decimalPosition = layout.digitCount;
    if (groupPosition >= 0) {
        // Commas directly before the point scale: "0,," shifts by -6, so 1234567 prints as "1".
        // Elsewhere they turn on grouping, as in "#,#".
        if (groupPosition == layout.decimalPosition) {
            layout.scaleShift -= groupCount * GroupScalingShift;
        } else {
            layout.grouped = true;
        }
    }
    return true;
}

DecimalNumber CustomDigits(const NumberValue& value) {
    DecimalNumber number = ExactDigits(value);
    // Rounding hides the binary tail: 0.1 + 0.2 shows as 0.3 rather than 0.30000000000000004.
    // Integers keep every digit.
    if (value.GetKind() == NumberValue::Kind::Double) number.RoundAt(DoubleCustomDigits);
    if (value.GetKind() == NumberValue::Kind::Float) number.RoundAt(FloatCustomDigits);
    return number;
}

// Writes the digits of `number` through the picture of one section (the .NET algorithm:
// surplus integer digits go out at the first placeholder, '0' forces a digit, '#' only shows
// a significant one).
void WritePicture(std::string& out, std::string_view format, size_t start, const PictureLayout& layout,
                  const DecimalNumber& number, bool withSign) {
    const int decimalPosition = layout.decimalPosition;
    // Turns placeholder indexes into distances from the point: firstZero is how many integer
    // places are forced, and lastZero is zero or minus the number of forced decimals. "#,##0.00"
    // gives 1 and -2.
    const int firstZero = layout.firstZero < decimalPosition ? decimalPosition - layout.firstZero : 0;
    const int lastZero = layout.lastZero > decimalPosition ? decimalPosition - layout.lastZero : 0;
    const int groupedDigits = std::max(firstZero, number.Scale());
    // Place of the next digit, counted down to 0 at the point and below it for decimals. 1234.5
    // through "#,##0.00" starts at 4 and comes out as "1,234.50".
    int digitPosition = std::max(number.Scale(), decimalPosition);
    // Positive: integer digits beyond the placeholders. Negative: placeholders, or zeros after the
    // point, to pass before the first stored digit.
    int adjust = number.Scale() - decimalPosition;
    int next = 0;
    const size_t outStart = out.size();
    // With scale 0 the sign waits until the end, when it is known whether the picture wrote
    // anything.
    if (withSign && number.Scale() != 0) out += '-';

    auto writeDigit = [&](char digit) {
        out += digit;
        // Must run before digitPosition is lowered, since it tests the place of the digit just
        // written: a separator follows places 4, 7 and so on.
        if (layout.grouped && digitPosition > 1 && (digitPosition - 1) % GroupSize == 0 &&
            digitPosition - 1 < groupedDigits) {
            out += GroupSeparator;
        }
    };
    auto hasDigit = [&] { return next < number.DigitCount(); };

    bool decimalWritten = false;
    size_t i = start;
    while (i < format.size() && format[i] != ';') {
        char c = format[i++];
        // Surplus digits go out at the first placeholder or point: 12345 through "#-#" has three
        // too many, so 123 precedes the normal 4 and the result is "1234-5".
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            for (; adjust > 0; --adjust, --digitPosition) writeDigit(hasDigit() ? number.DigitAt(next++) : '0');
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = '\0';
                if (adjust < 0) {
                    ++adjust;
                    // Left of the number's own digits, only places covered by a '0' are filled: 7
                    // gives "007" through "000" but "7" through "##0". Zeros right after the point
                    // always pass, as their place is never above firstZero.
                    if (digitPosition <= firstZero) digit = '0';
                } else if (hasDigit()) {
                    digit = number.DigitAt(next++);
                } else if (digitPosition > lastZero) {
                    // The digits have run out; places up to the last '0' still get a zero, the
                    // remaining '#' nothing.
                    digit = '0';
                }
                if (digit != '\0') writeDigit(digit);
                --digitPosition;
                break;
            }
            case '.':
                if (digitPosition != 0 || decimalWritten) break;
                // Written only if a decimal will follow: "0.##" prints 5 as "5", not "5.", and
                // 5.25 in full.
                if (lastZero < 0 || (decimalPosition < layout.digitCount && hasDigit())) {
                    out += DecimalSeparator;
                    decimalWritten = true;
                }
                break;
            // The scan has already turned commas into grouping or scaling.
            case ',': break;
            case '\'':
            case '"':
                while (i < format.size() && format[i] != c) out += format[i++];
                if (i < format.size()) ++i;
                break;
            case '\\':
                if (i < format.size()) out += format[i++];
                break;
            // Includes '%', which prints as itself after AppendCustom has applied its scaling.
            default: out += c; break;
        }
    }
    // A picture that wrote nothing does not leave a lone minus sign.
    if (withSign && number.Scale() == 0 && out.size() > outStart) out.insert(outStart, 1, '-');
}

bool AppendCustom(std::string& out, const NumberValue& value, std::string_view format) {
    DecimalNumber number = CustomDigits(value);
    size_t section = FindSection(format, number.IsZero() ? 2 : number.IsNegative() ? 1 : 0);
    PictureLayout layout;
    while (true) {
        // ScanPicture adds to what it is given, so each pass needs a fresh layout.
        layout = PictureLayout{};
        if (!ScanPicture(format, section, layout)) return false;
        if (!number.IsZero()) {
            number.ShiftScale(layout.scaleShift);
            // The difference is the number of decimal placeholders, two for "0.00". Scaling must
            // come first, as it moves the digit at which rounding happens.
            number.RoundAt(number.Scale() + layout.digitCount - layout.decimalPosition);
            if (number.IsZero()) {
                size_t zeroSection = FindSection(format, 2);
                // A value that rounds away uses the zero section: 0.001 through "0.0;-0.0;'none'"
                // prints "none". The second pass skips this block because the number is now zero,
                // so the loop ends.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }
    // A negative section of its own supplies its own marks: -5 gives "(5)" through "0;(0)" but
    // "-5" through "0".
    WritePicture(out, format, section, layout, number, number.IsNegative() && section == 0);
    return true;
}

enum class FormatShape { Default, Standard, Custom, Invalid };

// "F2" is standard, "F100" invalid, "0.00" and "FF" custom. An unknown single letter also counts
// as standard here and is refused later by AppendStandard. The letter is left alone for default
// and custom formats.
FormatShape ClassifyFormat(std::string_view format, char& letter, int& precision) {
    precision = NoPrecision;
    if (format.empty()) return FormatShape::Default;
    if (!IsLetter(format[0])) return FormatShape::Custom;
    std::string_view digits = format.substr(1);
    if (digits.size() > MaxPrecisionLength || !std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return FormatShape::Custom;
    }
    letter = format[0];
    if (!digits.empty()) {
        // The length check leaves at most nine digits, which always fit an int.
        std::from_chars(digits.data(), digits.data() + digits.size(), precision);
        if (precision > MaxPrecision) return FormatShape::Invalid;
    }
    return FormatShape::Standard;
}

}  // namespace

// The width in bytes matters for hex output, where it limits how many digits a negative value
// shows.
NumberValue NumberValue::FromSigned(int64_t value, int byteWidth) {
    NumberValue number;
    number._kind = Kind::Signed;
    number._signed = value;
    number._byteWidth = byteWidth;
    return number;
}

NumberValue NumberValue::FromUnsigned(uint64_t value, int byteWidth) {
    NumberValue number;
    number._kind = Kind::Unsigned;
    number._unsigned = value;
    number._byteWidth = byteWidth;
    return number;
}

NumberValue NumberValue::FromDouble(double value) {
    NumberValue number;
    number._kind = Kind::Double;
    number._double = value;
    return number;
}

// Kept as a kind of its own so that the shortest digits are those of a float: 0.1f prints "0.1",
// not the longer digits of its double value.
NumberValue NumberValue::FromFloat(float value) {
    NumberValue number;
    number._kind = Kind::Float;
    number._float = value;
    return number;
}

bool TryAppendNumber(std::string& out, const NumberValue& value, std::string_view format) {
    char letter = 'G';
    int precision = NoPrecision;
    FormatShape shape = ClassifyFormat(format, letter, precision);
    if (shape == FormatShape::Invalid) return false;
    if (!value.IsInteger()) {
        std::string infinityOrNaN;
        if (AppendNonFinite(infinityOrNaN, value)) {
            // The format must still be one this formatter accepts: try it on a zero.
            std::string probe;
            // Recurses once at most, since zero is finite. It makes "D" fail for NaN just as it
            // does for any other double.
            if (!TryAppendNumber(probe, NumberValue::FromDouble(0.0), format)) return false;
            out += infinityOrNaN;
            return true;
        }
    }
    const size_t before = out.size();
    bool written = true;
    switch (shape) {
        case FormatShape::Default: AppendDefault(out, value, 'E'); break;
        case FormatShape::Standard: written = AppendStandard(out, value, letter, precision); break;
        case FormatShape::Custom: written = AppendCustom(out, value, format); break;
        case FormatShape::Invalid: written = false; break;
    }
    // A writer may have appended text before failing; cutting back to the old length keeps the
    // caller's earlier content intact.
    if (!written) out.resize(before);
    return written;
}

}  // namespace Engine
