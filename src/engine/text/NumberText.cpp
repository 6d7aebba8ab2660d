/*
 * Prints numbers by wrapping each one in a NumberValue and passing it to TryAppendNumber with an
 * empty format, so the default rule there decides the text. The functions that return a string run
 * the matching append function on an empty one, so both forms give the same digits. Booleans
 * bypass the formatter.
 */
#include "engine/text/NumberText.h"

#include "engine/text/NumberFormat.h"

namespace Engine::NumberText {

void AppendDouble(std::string& out, double value) { TryAppendNumber(out, NumberValue::FromDouble(value), {}); }
void AppendFloat(std::string& out, float value) { TryAppendNumber(out, NumberValue::FromFloat(value), {}); }
void AppendInt64(std::string& out, int64_t value) { TryAppendNumber(out, NumberValue::FromSigned(value), {}); }
void AppendUInt64(std::string& out, uint64_t value) { TryAppendNumber(out, NumberValue::FromUnsigned(value), {}); }
void AppendBool(std::string& out, bool value) { out += value ? TrueText : FalseText; }

namespace {

// Value is deduced from both arguments, so the function's parameter type and the value's type must
// match exactly.
template <typename Value>
std::string Appended(void (*append)(std::string&, Value), Value value) {
    std::string text;
    append(text, value);
    return text;
}

}  // namespace

std::string FromDouble(double value) { return Appended(AppendDouble, value); }
std::string FromFloat(float value) { return Appended(AppendFloat, value); }
std::string FromInt64(int64_t value) { return Appended(AppendInt64, value); }
std::string FromUInt64(uint64_t value) { return Appended(AppendUInt64, value); }

std::string FromBool(bool value) { return std::string(value ? TrueText : FalseText); }

}  // namespace Engine::NumberText
