/*
 * Turns a JSON value into text by walking it recursively and appending to one buffer, so nested
 * values need no strings of their own. ConvertToJsonString starts with an empty buffer;
 * AppendJsonString picks the form by type and hands strings and floating-point numbers to the
 * helpers above it. The helpers only append, so text already in the buffer stays as it is.
 */
#include "core/save/SaveJsonWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/text/NumberText.h"

namespace Tintora::Core {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

// The byte must be unsigned: as a signed char, the bytes of a multi-byte UTF-8 character would be
// negative, fall below 0x20 and be escaped.
bool NeedsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

void AppendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
        case '"': out.append("\\\""); return;
        case '\\': out.append("\\\\"); return;
        case '\b': out.append("\\b"); return;
        case '\f': out.append("\\f"); return;
        case '\n': out.append("\\n"); return;
        case '\r': out.append("\\r"); return;
        case '\t': out.append("\\t"); return;
        default: {
            // Only control bytes without a short form get here, so two hex digits after the zeros
            // are enough: 0x1F ends in 1f. The array has no terminator, so sizeof is exactly the
            // six characters.
            const char escape[] = {'\\', 'u', '0', '0', HexDigits[byte >> 4], HexDigits[byte & 0x0F]};
            out.append(escape, sizeof escape);
        }
    }
}

void AppendQuoted(std::string& out, const std::string& text) {
    out.push_back('"');
    // Bytes that need no escape are copied a run at a time.
    size_t runStart = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (!NeedsEscape(byte)) continue;
        // For a"b the quote at index 1 appends the run a, then its escape, and runStart becomes 2,
        // so b is left for the append after the loop. Two escapes in a row give an empty run.
        out.append(text, runStart, at - runStart);
        AppendEscaped(out, byte);
        runStart = at + 1;
    }
    out.append(text, runStart, text.size() - runStart);
    out.push_back('"');
}

void AppendFloat(std::string& out, double value) {
    // JSON has no form for these; readers take null.
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    Engine::NumberText::AppendDouble(out, value);
}

}  // namespace

std::string SaveJson::ConvertToJsonString(const JsonValue& data) {
    std::string out;
    AppendJsonString(out, data);
    return out;
}

void SaveJson::AppendJsonString(std::string& out, const JsonValue& data) {
    using Type = JsonValue::value_t;
    switch (data.type()) {
        case Type::object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, value] : data.items()) {
                if (!first) out.push_back(',');
                first = false;
                AppendQuoted(out, key);
                out.push_back(':');
                AppendJsonString(out, value);
            }
            out.push_back('}');
            return;
        }
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& element : data) {
                if (!first) out.push_back(',');
                first = false;
                AppendJsonString(out, element);
            }
            out.push_back(']');
            return;
        }
        case Type::string: AppendQuoted(out, data.get_ref<const std::string&>()); return;
        case Type::boolean: out.append(data.get<bool>() ? "true" : "false"); return;
        case Type::number_integer: Engine::NumberText::AppendInt64(out, data.get<int64_t>()); return;
        // Kept apart from the signed case because values above the int64_t maximum would not
        // survive it.
        case Type::number_unsigned: Engine::NumberText::AppendUInt64(out, data.get<uint64_t>()); return;
        case Type::number_float: AppendFloat(out, data.get<double>()); return;
        case Type::null:
        case Type::binary:
        case Type::discarded: out.append("null"); return;
    }
}

}  // namespace Tintora::Core
