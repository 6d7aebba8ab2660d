/*
 * Writes a JSON value as compact text, with no spaces or line breaks. One recursive function walks
 * the tree and appends to a single string that is passed down, so nested values need no temporary
 * strings; strings and floating-point numbers go through their own helpers.
 */
#include "core/SaveJsonWriter.h"

#include <cmath>

#include "engine/NumberText.h"

namespace Tintora::Core {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";

void AppendQuoted(std::string& out, const std::string& text) {
    out.push_back('"');
    for (const char character : text) {
        // Where char is signed, a byte from 0x80 up is negative and would pass the test for
        // control characters below, so the comparison uses the unsigned value.
        const auto byte = static_cast<unsigned char>(character);
        switch (character) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (byte < 0x20) {
                    const char escape[] = {'\\', 'u', '0', '0', HexDigits[byte >> 4], HexDigits[byte & 0x0F]};
                    out.append(escape, sizeof escape);
                } else {
                    // Bytes from 0x80 up are copied as they are, so UTF-8 text stays UTF-8; it is
                    // not checked here.
                    out.push_back(character);
                }
        }
    }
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
                // The comma goes before each member but the first, so an empty object gives {} and
                // there is no trailing comma.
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
        // Kept apart from signed integers so that values above the int64_t maximum keep their
        // value.
        case Type::number_unsigned: Engine::NumberText::AppendUInt64(out, data.get<uint64_t>()); return;
        case Type::number_float: AppendFloat(out, data.get<double>()); return;
        case Type::null:
        case Type::binary:
        case Type::discarded: out.append("null"); return;
    }
}

}  // namespace Tintora::Core
