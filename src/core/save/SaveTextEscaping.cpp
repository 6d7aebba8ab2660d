#include "core/save/SaveTextEscaping.h"

#include <cstdint>
#include <utility>

#include "engine/text/Utf8.h"

namespace Tintora::Core {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";
constexpr std::string_view KeptMarks = "()*-._~";
constexpr std::string_view ReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
constexpr char UndecodablePair = '?';

enum class ByteForm : uint8_t { Kept, Plus, Percent };

// What Escape makes of each byte value.
struct EscapeTable {
    ByteForm forms[256];
    constexpr EscapeTable() : forms() {
        for (int byte = 0; byte < 256; ++byte) {
            const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
            const bool digit = byte >= '0' && byte <= '9';
            const bool mark = KeptMarks.find(static_cast<char>(byte)) != std::string_view::npos;
            forms[byte] = letter || digit || mark ? ByteForm::Kept : ByteForm::Percent;
        }
        forms[static_cast<unsigned char>(' ')] = ByteForm::Plus;
    }
};
constexpr EscapeTable EscapeForms;

// A hexadecimal digit's value, -1 for anything else. A byte below 0x10 stands for its own value.
int HexValue(unsigned char byte) {
    if (byte < 0x10) return byte;
    if (byte >= '0' && byte <= '9') return byte - '0';
    if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
    if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
    return -1;
}

// Whether the code point read from bytes[start, end) stands for a malformed sequence, not for
// a U+FFFD that was there already.
bool IsMalformed(std::string_view bytes, size_t start, size_t end, char32_t codePoint) {
    return codePoint == Engine::ReplacementCharacter && bytes.substr(start, end - start) != ReplacementUtf8;
}

// The position of the first malformed sequence; the size when there is none.
size_t FirstMalformed(std::string_view bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const size_t start = at;
        const char32_t codePoint = Engine::DecodeUtf8At(bytes, at);
        if (IsMalformed(bytes, start, at, codePoint)) return start;
    }
    return at;
}

// Each malformed sequence (its longest valid start, as the engine's decoder reads it) becomes
// one U+FFFD.
std::string ReplaceMalformedUtf8(std::string bytes) {
    size_t at = FirstMalformed(bytes);
    if (at == bytes.size()) return bytes;
    std::string text(bytes, 0, at);
    while (at < bytes.size()) {
        const size_t start = at;
        const char32_t codePoint = Engine::DecodeUtf8At(bytes, at);
        if (IsMalformed(bytes, start, at, codePoint)) {
            text.append(ReplacementUtf8);
        } else {
            text.append(bytes, start, at - start);
        }
    }
    return text;
}

}  // namespace

std::string SaveTextEscaping::Escape(std::string_view text) {
    // Sized first, then filled in place: most of a JSON text's punctuation grows to three bytes.
    size_t size = 0;
    for (const char character : text) {
        size += EscapeForms.forms[static_cast<unsigned char>(character)] == ByteForm::Percent ? 3 : 1;
    }
    std::string escaped(size, '\0');
    char* out = escaped.data();
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        switch (EscapeForms.forms[byte]) {
            case ByteForm::Kept: *out++ = character; break;
            case ByteForm::Plus: *out++ = '+'; break;
            case ByteForm::Percent:
                out[0] = '%';
                out[1] = HexDigits[byte >> 4];
                out[2] = HexDigits[byte & 0x0F];
                out += 3;
                break;
        }
    }
    return escaped;
}

std::string SaveTextEscaping::Unescape(std::string_view text) {
    if (text.find_first_of("%+") == std::string_view::npos) return std::string(text);
    std::string bytes;
    bytes.reserve(text.size());
    size_t runStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        const char character = text[at];
        const bool pair = character == '%' && at + 2 < text.size();
        if (character != '+' && !pair) {
            ++at;
            continue;
        }
        // Bytes that stay are copied a run at a time.
        bytes.append(text, runStart, at - runStart);
        if (pair) {
            const int high = HexValue(static_cast<unsigned char>(text[at + 1]));
            const int low = HexValue(static_cast<unsigned char>(text[at + 2]));
            bytes.push_back(high < 0 || low < 0 ? UndecodablePair : static_cast<char>((high << 4) | low));
            at += 3;
        } else {
            bytes.push_back(' ');
            ++at;
        }
        runStart = at;
    }
    bytes.append(text, runStart, text.size() - runStart);
    return ReplaceMalformedUtf8(std::move(bytes));
}

}  // namespace Tintora::Core
