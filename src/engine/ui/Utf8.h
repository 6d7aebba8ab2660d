#pragma once
// UTF-8 to code points and back, for editing text by characters. Malformed bytes decode as
// U+FFFD each.

#include <string>
#include <string_view>

namespace Engine::UI::Utf8 {

std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view codePoints);

}  // namespace Engine::UI::Utf8
