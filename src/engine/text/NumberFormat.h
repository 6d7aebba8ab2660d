#pragma once
// Numeric format strings in the .NET style, invariant culture ("." decimals, "," groups).
//
// Standard formats (a letter and an optional precision of 0..99):
//   G / g [n]  general; without n the shortest round-trip digits (see NumberText.h); with n,
//              n significant digits, scientific ("E+05", at least 2 exponent digits) when the
//              exponent is >= n or < -4. Integers print plainly.
//   R / r      round-trip: as G without precision.
//   F / f [n]  fixed point, n decimals (default 2).
//   N / n [n]  as F with "," group separators every 3 digits.
//   P / p [n]  value x 100 in the invariant percent pattern "n %" / "-n %": 0.5 -> "50.00 %".
//   E / e [n]  scientific, n decimals (default 6), exponent sign and at least 3 digits: "1.23E+003".
//   D / d [n]  integers only: at least n digits, zero padded.
//   X / x [n]  integers only: hexadecimal (two's complement of the type's width for negatives).
// Custom formats: '0' digit or zero, '#' digit if significant, '.' decimal point, ',' group
// separator between digit placeholders or a /1000 scaling right before the point or the end,
// '%' (x 100), up to three ';' sections (positive;negative;zero), quoted literals '...' / "..."
// and '\' escapes; anything else is copied. Custom scientific notation ("0.0E+0") is refused.
//
// Rounding is half away from zero on the decimal value: fixed formats (F, N, P, E and G with a
// precision) see the exact binary value of a double or float; custom formats first take 15
// significant digits of a double (7 of a float), as .NET does. A floating value that rounds to
// zero keeps its sign: (-0.001, "F2") -> "-0.00", as in .NET Core 3.0 and later.
// Infinity and NaN print "Infinity", "-Infinity", "NaN" whatever the (valid) format.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class NumberValue final {
public:
    enum class Kind : uint8_t { Signed, Unsigned, Double, Float };

    static NumberValue FromSigned(int64_t value, int byteWidth = 8);
    static NumberValue FromUnsigned(uint64_t value, int byteWidth = 8);
    static NumberValue FromDouble(double value);
    static NumberValue FromFloat(float value);

    Kind GetKind() const { return _kind; }
    bool IsInteger() const { return _kind == Kind::Signed || _kind == Kind::Unsigned; }
    int ByteWidth() const { return _byteWidth; }
    int64_t SignedValue() const { return _signed; }
    uint64_t UnsignedValue() const { return _unsigned; }
    double DoubleValue() const { return _double; }
    float FloatValue() const { return _float; }

private:
    Kind _kind = Kind::Signed;
    int _byteWidth = 8;
    int64_t _signed = 0;
    uint64_t _unsigned = 0;
    double _double = 0.0;
    float _float = 0.0f;
};

// Appends the value in the given format (empty: the default rule). Returns false and leaves
// `out` unchanged for a format this formatter does not accept.
bool TryAppendNumber(std::string& out, const NumberValue& value, std::string_view format);

}  // namespace Engine
