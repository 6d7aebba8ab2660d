/*
 * Decoding reads one code point at a time from a lead byte that fixes the length and the first
 * value bits, and encoding picks the length from the size of the value. Both replace what UTF-8
 * cannot represent with U+FFFD instead of reporting an error.
 */
#include "engine/text/Utf8.h"

#include <cstdint>

namespace Engine {

namespace {

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeUtf8At(std::string_view text, size_t& position) {
    const auto lead = static_cast<uint8_t>(text[position++]);
    if (lead < 0x80) return lead;

    int length = 0;
    char32_t value = 0;
    // The allowed range of the second byte narrows for E0, ED, F0 and F4 so that overlong forms,
    // surrogates and values past U+10FFFF are rejected at the byte that makes them so.
    uint8_t secondMin = 0x80, secondMax = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms. They fall to the last
    // branch with stray continuation bytes and F5 to FF, and consume one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        if (lead == 0xE0) secondMin = 0xA0;
        if (lead == 0xED) secondMax = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        if (lead == 0xF0) secondMin = 0x90;
        if (lead == 0xF4) secondMax = 0x8F;
    } else {
        return ReplacementCharacter;
    }

    for (int index = 1; index < length; ++index) {
        if (position >= text.size()) return ReplacementCharacter;
        const auto byte = static_cast<uint8_t>(text[position]);
        const bool valid = index == 1 ? byte >= secondMin && byte <= secondMax : IsContinuation(byte);
        // The offending byte is not consumed, so it is decoded next as a lead: E2 82 41 gives
        // U+FFFD and then 'A'.
        if (!valid) return ReplacementCharacter;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (byte & 0x3F);
        ++position;
    }
    return value;
}

// Existing content of `out` is kept. The loop ends because every decode consumes at least one
// byte.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    size_t position = 0;
    while (position < text.size()) out.push_back(DecodeUtf8At(text, position));
}

void AppendUtf8(char32_t codePoint, std::string& out) {
    // Replaced before the length is chosen, so U+FFFD takes the three-byte branch.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = ReplacementCharacter;
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace Engine
