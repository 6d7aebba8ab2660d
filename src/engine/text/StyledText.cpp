/*
 * Turns UTF-8 text into one styled character per decoded code point in a single left-to-right
 * pass. A recognised tag produces no character: it only changes the running RichTextState, which
 * is then stamped on the characters that follow.
 */
#include "engine/text/StyledText.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// Deeper <color> nesting still parses; the innermost colours past this depth are not kept.
constexpr size_t MaxColorDepth = 8;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color32> ParseHexColor(std::string_view text) {
    // The size test comes first, so text[0] exists and the loop below always finds complete digit
    // pairs.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 255 and is kept when only six digits follow the '#': "#FF8000" gives 255,
    // 128, 0, 255.
    std::array<uint8_t, 4> channels{0, 0, 0, 255};
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const auto high = HexDigit(text[channel * 2 + 1]), low = HexDigit(text[channel * 2 + 2]);
        if (!high || !low) return std::nullopt;
        channels[channel] = static_cast<uint8_t>(*high * 16 + *low);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

class RichTextState {
public:
    // Applies the tag (the text between '<' and '>'); false when it is not a known tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++_boldDepth, true;
        if (tag == "/b") {
            if (_boldDepth > 0) --_boldDepth;
            return true;
        }
        if (tag == "/color") {
            // A closing tag with nothing open is still consumed, but the depth stays at zero.
            if (_colorDepth > 0) --_colorDepth;
            return true;
        }
        constexpr std::string_view colorPrefix = "color=";
        if (!tag.starts_with(colorPrefix)) return false;
        const std::optional<Color32> color = ParseHexColor(tag.substr(colorPrefix.size()));
        if (!color) return false;
        // The depth keeps counting past the array so that closing tags still pair up; a ninth
        // nested colour is not stored, and Style then shows the eighth.
        if (_colorDepth < MaxColorDepth) _colors[_colorDepth] = *color;
        ++_colorDepth;
        return true;
    }

    void Style(StyledCharacter& character) const {
        character.bold = _boldDepth > 0;
        character.hasColor = _colorDepth > 0;
        if (character.hasColor) character.color = _colors[std::min(_colorDepth, MaxColorDepth) - 1];
    }

private:
    std::array<Color32, MaxColorDepth> _colors{};
    size_t _colorDepth = 0;
    int _boldDepth = 0;
};

}  // namespace

void ParseStyledText(std::string_view text, bool richText, std::vector<StyledCharacter>& out) {
    out.clear();
    RichTextState state;
    size_t position = 0;
    while (position < text.size()) {
        if (richText && text[position] == '<') {
            const size_t close = text.find('>', position + 1);
            // On failure the '<' falls through as an ordinary character and scanning resumes right
            // after it, so in "<x<b>" the "<b>" still applies.
            if (close != std::string_view::npos && state.Apply(text.substr(position + 1, close - position - 1))) {
                position = close + 1;
                continue;
            }
        }
        StyledCharacter character;
        character.sourceBegin = static_cast<uint32_t>(position);
        // Decoding moves position past the bytes it read, so sourceEnd below is one past the
        // character's last byte.
        character.codepoint = DecodeUtf8At(text, position);
        character.sourceEnd = static_cast<uint32_t>(position);
        state.Style(character);
        out.push_back(character);
    }
}

}  // namespace Engine
