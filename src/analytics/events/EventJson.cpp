/*
 * Turns an event value into JSON text by walking it recursively and appending to one string owned
 * by the caller. Containers call Write again for each item, while string values and object keys
 * both pass through WriteString, which decodes UTF-8 one code point at a time and escapes it. The
 * output is therefore plain ASCII whatever bytes come in. The first failure ends the walk and is
 * handed up unchanged through the enclosing calls.
 */
#include "analytics/events/EventJson.h"

#include <charconv>
#include <cmath>

namespace Tintora::TintoraDL::EventJson {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char HexDigits[] = "0123456789abcdef";

void WriteUnit(char16_t unit, std::string& out) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HexDigits[(unit >> shift) & 0xF];
}

void WriteEscaped(char32_t codePoint, std::string& out) {
    if (codePoint < 0x10000) {
        WriteUnit(static_cast<char16_t>(codePoint), out);
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    WriteUnit(static_cast<char16_t>(0xD800 + (offset >> 10)), out);
    WriteUnit(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)), out);
}

// The code point that begins at `at`, moving `at` past it; a byte that does not begin a
// well-formed sequence gives Replacement and moves one byte.
char32_t NextCodePoint(std::string_view text, size_t& at) {
    // Plain char may be signed; without the cast a byte from 0x80 up could be negative and pass
    // the ASCII test below.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t extra = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, codePoint = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, codePoint = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, codePoint = lead & 0x07, least = 0x10000;
    } else {
        ++at;
        return Replacement;
    }
    for (size_t i = 1; i <= extra; ++i) {
        if (at + i >= text.size() || (byte(at + i) & 0xC0) != 0x80) {
            // Moving one byte rather than past the whole failed sequence keeps what follows: E2 82
            // 41 gives two Replacements and then "A".
            ++at;
            return Replacement;
        }
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
    }
    // The test against least refuses overlong forms, such as C0 AF, which would decode to 0x2F
    // though that fits in one byte; surrogates and values past 0x10FFFF are refused too.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++at;
        return Replacement;
    }
    at += extra + 1;
    return codePoint;
}

void WriteCodePoint(char32_t codePoint, std::string& out) {
    switch (codePoint) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        default: break;
    }
    if (codePoint >= ' ' && codePoint <= '~') {
        out += static_cast<char>(codePoint);
    } else {
        WriteEscaped(codePoint, out);
    }
}

template <class Number>
void WriteNumber(Number number, std::string& out) {
    char buffer[32];
    // 32 characters hold any 64-bit integer and the shortest form of any double, so the buffer
    // can't run out. A double of 5.0 is written as 5.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, end);
}

}  // namespace

void WriteString(std::string_view text, std::string& out) {
    out += '"';
    // There is no increment here because NextCodePoint moves at by at least one byte, which also
    // ends the loop.
    for (size_t at = 0; at < text.size();) WriteCodePoint(NextCodePoint(text, at), out);
    out += '"';
}

Engine::OperationResult Write(const EventValue& value, std::string& out) {
    switch (value.type()) {
        case EventValue::value_t::null: out += "null"; break;
        case EventValue::value_t::boolean: out += value.get<bool>() ? "true" : "false"; break;
        case EventValue::value_t::number_integer: WriteNumber(value.get<int64_t>(), out); break;
        case EventValue::value_t::number_unsigned: WriteNumber(value.get<uint64_t>(), out); break;
        case EventValue::value_t::number_float: {
            const double number = value.get<double>();
            // to_chars would write inf or nan for these, and JSON has no form for either.
            if (!std::isfinite(number)) return Engine::OperationResult::Failure("a number that is not finite");
            WriteNumber(number, out);
            break;
        }
        case EventValue::value_t::string: WriteString(value.get_ref<const std::string&>(), out); break;
        case EventValue::value_t::array: {
            out += '[';
            bool first = true;
            for (const EventValue& item : value) {
                if (!first) out += ',';
                first = false;
                if (Engine::OperationResult written = Write(item, out); !written) return written;
            }
            out += ']';
            break;
        }
        case EventValue::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.items()) {
                if (!first) out += ',';
                first = false;
                WriteString(key, out);
                out += ':';
                if (Engine::OperationResult written = Write(item, out); !written) return written;
            }
            out += '}';
            break;
        }
        case EventValue::value_t::binary:
        case EventValue::value_t::discarded: return Engine::OperationResult::Failure("a value JSON can't hold");
    }
    return Engine::OperationResult::Success();
}

}  // namespace Tintora::TintoraDL::EventJson
