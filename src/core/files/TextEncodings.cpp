/*
 * Turns the raw bytes of a text file into UTF-8. The first matching mark in a table selects the
 * decoder and is cut off before decoding; UTF-16 and UTF-32 bodies go unit by unit through
 * ReadUnit and AppendUtf8. UTF-8 and unmarked input is copied byte for byte, with no check that it
 * is valid.
 */
#include "core/files/TextEncodings.h"

#include <array>
#include <cstddef>

#include "engine/text/Utf8.h"

namespace Tintora::Core::Files::TextEncodings {
namespace {

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

struct ByteOrderMark {
    Encoding encoding;
    std::array<uint8_t, 4> bytes;
    // How many of the four bytes count; the rest are padding and are not compared.
    size_t length;
};

// UTF-32 LE first: its mark begins with the UTF-16 LE one.
constexpr std::array<ByteOrderMark, 5> Marks{{
    {Encoding::Utf32Le, {0xFF, 0xFE, 0x00, 0x00}, 4},
    {Encoding::Utf32Be, {0x00, 0x00, 0xFE, 0xFF}, 4},
    {Encoding::Utf8, {0xEF, 0xBB, 0xBF, 0x00}, 3},
    {Encoding::Utf16Le, {0xFF, 0xFE, 0x00, 0x00}, 2},
    {Encoding::Utf16Be, {0xFE, 0xFF, 0x00, 0x00}, 2},
}};

bool StartsWith(std::span<const uint8_t> bytes, const ByteOrderMark& mark) {
    if (bytes.size() < mark.length) return false;
    for (size_t i = 0; i < mark.length; ++i) {
        if (bytes[i] != mark.bytes[i]) return false;
    }
    return true;
}

// Needs at + width <= bytes.size(), which the callers' conditions ensure. The most significant
// byte is taken first: little-endian 3D D8 is read from its end and gives 0xD83D.
uint32_t ReadUnit(std::span<const uint8_t> bytes, size_t at, size_t width, bool bigEndian) {
    uint32_t unit = 0;
    for (size_t i = 0; i < width; ++i) {
        const uint32_t byte = bytes[at + (bigEndian ? i : width - 1 - i)];
        unit = (unit << 8) | byte;
    }
    return unit;
}

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

std::string DecodeUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string text;
    text.reserve(bytes.size());
    size_t at = 0;
    while (at + 2 <= bytes.size()) {
        const uint32_t unit = ReadUnit(bytes, at, 2, bigEndian);
        at += 2;
        if (IsHighSurrogate(unit) && at + 2 <= bytes.size()) {
            const uint32_t low = ReadUnit(bytes, at, 2, bigEndian);
            // Only a matching low half is consumed. Another unit stays in place and is decoded by
            // itself on the next pass.
            if (IsLowSurrogate(low)) {
                at += 2;
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                Engine::AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), text);
                continue;
            }
        }
        // A lone surrogate is appended as U+FFFD by AppendUtf8.
        Engine::AppendUtf8(unit, text);
    }
    if (at < bytes.size()) Engine::AppendUtf8(Engine::ReplacementCharacter, text);
    return text;
}

std::string DecodeUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string text;
    text.reserve(bytes.size());
    size_t at = 0;
    for (; at + 4 <= bytes.size(); at += 4) Engine::AppendUtf8(ReadUnit(bytes, at, 4, bigEndian), text);
    // One to three bytes may be left; together they become a single U+FFFD.
    if (at < bytes.size()) Engine::AppendUtf8(Engine::ReplacementCharacter, text);
    return text;
}

}  // namespace

std::string DecodeByByteOrderMark(std::span<const uint8_t> bytes) {
    for (const ByteOrderMark& mark : Marks) {
        if (!StartsWith(bytes, mark)) continue;
        const auto body = bytes.subspan(mark.length);
        switch (mark.encoding) {
            case Encoding::Utf8: return std::string(body.begin(), body.end());
            case Encoding::Utf16Le: return DecodeUtf16(body, false);
            case Encoding::Utf16Be: return DecodeUtf16(body, true);
            case Encoding::Utf32Le: return DecodeUtf32(body, false);
            case Encoding::Utf32Be: return DecodeUtf32(body, true);
        }
    }
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace Tintora::Core::Files::TextEncodings
