/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of what is not a character
 * in both directions. Decoding reads the length from the lead byte, gathers six bits from each
 * continuation byte, then checks the result; encoding picks the length from the code point's size.
 * Neither direction reports an error, so malformed text does not come back byte for byte.
 */
#include "engine/ui/Utf8.h"

namespace Engine::UI::Utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    // Each code point uses up at least one byte, so this is enough for the whole result.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t length = 0;
        char32_t value = 0;
        if (lead < 0x80) {
            length = 1;
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            value = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            value = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            value = lead & 0x07;
        }
        // The length test comes first so that a sequence cut off at the end is not read past it. A
        // stray continuation byte matches no lead pattern and keeps length 0.
        bool valid = length > 0 && i + length <= utf8.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            valid = IsContinuation(byte);
            // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
            value = (value << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Indexed by length, so C0 80, which gives 0 in two bytes, fails against 0x80.
        valid = valid && value >= smallest[length] && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        if (!valid) {
            out.push_back(Replacement);
            // Steps over one byte only, so a good character after a broken lead survives: E2 41
            // gives U+FFFD, then "A".
            ++i;
            continue;
        }
        out.push_back(value);
        i += length;
    }
    return out;
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) {
        // Replaced before the length is chosen, so it is written as the three bytes of U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace Engine::UI::Utf8
