#pragma once
// How a text is drawn in its rectangle: font, size, colour, style, alignment, wrapping,
// overflow, line spacing, rich text and best fit.

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/text/FontLibrary.h"

namespace Engine {

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class HorizontalAlignment : uint8_t { Left, Center, Right };
enum class VerticalAlignment : uint8_t { Upper, Middle, Lower };

constexpr HorizontalAlignment HorizontalOf(TextAnchor anchor) {
    return static_cast<HorizontalAlignment>(static_cast<int>(anchor) % 3);
}
constexpr VerticalAlignment VerticalOf(TextAnchor anchor) {
    return static_cast<VerticalAlignment>(static_cast<int>(anchor) / 3);
}

// What happens to text that does not fit the rectangle.
enum class TextOverflow : uint8_t {
    Overflow,  // drawn anyway, past the rectangle
    Truncate,  // lines below the rectangle are dropped, and characters past its right edge on lines that do not wrap
    Ellipsis,  // as Truncate, and the last line kept where text was cut ends with "…"
};

struct TextSettings {
    static constexpr int DefaultSize = 14;

    std::string font;  // a registered font name; empty for the library's default font
    int size = DefaultSize;  // pixels per em
    Color color = Color::White();
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;  // word wrap at the rectangle's width; CJK text also breaks between characters
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;  // times the font's line height
    // <b>...</b> and <color=#RRGGBB>...</color> (or #RRGGBBAA) in the text.
    bool richText = false;
    // The largest size in [minSize, maxSize] at which the text fits the rectangle (size is
    // then ignored); minSize when none fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

}  // namespace Engine
