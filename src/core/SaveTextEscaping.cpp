#include "core/SaveTextEscaping.h"

#include <cstdint>
#include <utility>

namespace Tintora::Core {
namespace {

constexpr char HexDigits[] = "0123456789abcdef";
constexpr std::string_view KeptMarks = "()*-._~";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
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

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at `at`, or the length of its longest valid start
// (at least 1) as a negative number when it is malformed.
int SequenceLength(const std::string& bytes, size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) return 1;
    int expected = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        expected = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        expected = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        expected = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return -1;
    }
    for (int i = 1; i < expected; ++i) {
        const size_t index = at + static_cast<size_t>(i);
        if (index >= bytes.size()) return -i;
        const auto byte = static_cast<unsigned char>(bytes[index]);
        const bool fits = i == 1 ? IsContinuation(byte, secondLow, secondHigh) : IsContinuation(byte);
        if (!fits) return -i;
    }
    return expected;
}

// The position of the first malformed sequence; the size when there is none.
size_t FirstMalformed(const std::string& bytes) {
    size_t at = 0;
    while (at < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const int length = SequenceLength(bytes, at);
        if (length < 0) return at;
        at += static_cast<size_t>(length);
    }
    return at;
}

// Each malformed sequence (its longest valid start) becomes one U+FFFD.
std::string ReplaceMalformedUtf8(std::string bytes) {
    size_t at = FirstMalformed(bytes);
    if (at == bytes.size()) return bytes;
    std::string text(bytes, 0, at);
    while (at < bytes.size()) {
        const int length = SequenceLength(bytes, at);
        if (length > 0) {
            text.append(bytes, at, static_cast<size_t>(length));
            at += static_cast<size_t>(length);
        } else {
            text.append(ReplacementCharacter);
            at += static_cast<size_t>(-length);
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
