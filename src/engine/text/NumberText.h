#pragma once
// The one rule for printing numbers and booleans in logs, texts and localised strings: the
// invariant-culture ToString() of .NET Core 3.0 and later.
//
// - Integers print plainly: "-42".
// - Doubles and floats print the fewest digits that read back as the same value; a float is
//   printed as a float (0.1f -> "0.1", not "0.100000001"). "." is the decimal separator, an
//   integral value has no ".0" (1.0 -> "1"), negative zero keeps its sign ("-0").
// - Scientific form "1E+15" / "1.5E-05" (exponent sign always, at least two digits) is used
//   when the decimal exponent is below -4 (0.0001 -> "0.0001", 0.00001 -> "1E-05") or at least
//   max(15, digit count) for a double (1e14 -> "100000000000000", 1e15 -> "1E+15",
//   9007199254740992.0 -> "9007199254740992", 1.5e16 -> "1.5E+16") and max(7, digit count) for a float
//   (1e6f -> "1000000", 1e7f -> "1E+07", 16777216.0f -> "16777216").
// - "NaN", "Infinity", "-Infinity".
// - Booleans: "True" / "False".

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::NumberText {

inline constexpr std::string_view TrueText = "True";
inline constexpr std::string_view FalseText = "False";

std::string FromDouble(double value);
std::string FromFloat(float value);
std::string FromInt64(int64_t value);
std::string FromUInt64(uint64_t value);
std::string FromBool(bool value);

// The same, appended to an existing text.
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);
void AppendInt64(std::string& out, int64_t value);
void AppendUInt64(std::string& out, uint64_t value);
void AppendBool(std::string& out, bool value);

}  // namespace Engine::NumberText
