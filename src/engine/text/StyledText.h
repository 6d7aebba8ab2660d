#pragma once
// The characters of a text with their rich-text style: the decoded code points (malformed
// UTF-8 replaced by U+FFFD), where each came from in the UTF-8 source, and the colour and
// boldness that <color=#RRGGBB[AA]>...</color> and <b>...</b> give them. A tag that is not one
// of these, or is malformed, stays in the text as written.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace Engine {

struct StyledCharacter {
    char32_t codepoint = 0;
    uint32_t sourceBegin = 0;  // byte offsets in the UTF-8 source
    uint32_t sourceEnd = 0;
    Color32 color;            // meaningful when hasColor
    bool hasColor = false;    // inside a <color> tag
    bool bold = false;        // inside a <b> tag
};

// Replaces the content of `out`.
void ParseStyledText(std::string_view text, bool richText, std::vector<StyledCharacter>& out);

}  // namespace Engine
