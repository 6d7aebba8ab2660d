/*
 * Turns numbers and bools into text, appended to a given string or returned as a new one. The
 * numeric From functions go through their Append counterparts, so both give the same text.
 */
#include "engine/NumberText.h"

#include "engine/NumberFormat.h"

namespace Engine::NumberText {

void AppendDouble(std::string& out, double value) { TryAppendNumber(out, NumberValue::FromDouble(value), {}); }
// Not widened to double here: 0.1f widened is about 0.10000000149, which has other digits than
// 0.1.
void AppendFloat(std::string& out, float value) { TryAppendNumber(out, NumberValue::FromFloat(value), {}); }
void AppendInt64(std::string& out, int64_t value) { TryAppendNumber(out, NumberValue::FromSigned(value), {}); }
// Kept unsigned, since values above 9223372036854775807 don't fit int64_t.
void AppendUInt64(std::string& out, uint64_t value) { TryAppendNumber(out, NumberValue::FromUnsigned(value), {}); }
void AppendBool(std::string& out, bool value) { out += value ? TrueText : FalseText; }

std::string FromDouble(double value) {
    std::string text;
    AppendDouble(text, value);
    return text;
}

std::string FromFloat(float value) {
    std::string text;
    AppendFloat(text, value);
    return text;
}

std::string FromInt64(int64_t value) {
    std::string text;
    AppendInt64(text, value);
    return text;
}

std::string FromUInt64(uint64_t value) {
    std::string text;
    AppendUInt64(text, value);
    return text;
}

std::string FromBool(bool value) { return std::string(value ? TrueText : FalseText); }

}  // namespace Engine::NumberText
