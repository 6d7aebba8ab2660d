#pragma once
// UTF-8 decoding for text layout. Malformed input never fails: each maximal ill-formed
// subsequence (a stray continuation byte, a truncated sequence, an overlong form, a surrogate,
// a value past U+10FFFF) becomes one U+FFFD, as the Unicode standard recommends.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `position` and moves `position` past it.
// `position` must be less than text.size().
char32_t DecodeUtf8At(std::string_view text, size_t& position);

// Appends every code point of `text` to `out`.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

// Appends the UTF-8 bytes of a code point; a surrogate or a value past U+10FFFF appends U+FFFD.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace Engine
