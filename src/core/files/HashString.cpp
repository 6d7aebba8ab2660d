/*
 * Reduces a text to ASCII and hashes that, so the digest sees one byte per decoded character, and
 * checks whether a string has the shape of such a digest.
 */
#include "core/files/HashString.h"

#include "engine/Hash.h"
#include "engine/text/Utf8.h"

namespace Tintora::Core::Files {
namespace {

constexpr char Replacement = '?';
constexpr char32_t LastAscii = 0x7F;

bool IsLowerHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

}  // namespace

std::string HashString::ToAsciiBytes(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        // The decoder moves `at` past the sequence it reads, which is what ends the loop; a
        // two-byte "é" adds one '?'.
        const char32_t character = Engine::DecodeUtf8At(text, at);
        ascii.push_back(character <= LastAscii ? static_cast<char>(character) : Replacement);
    }
    return ascii;
}

std::string HashString::Hash(std::string_view text) { return Engine::Hash::Md5Hex(ToAsciiBytes(text)); }

bool HashString::IsHash(std::string_view text) {
    if (text.size() != HashLength) return false;
    for (char c : text) {
        if (!IsLowerHexDigit(c)) return false;
    }
    return true;
}

}  // namespace Tintora::Core::Files
