/*
 * Checks a table of colour texts against the exact colour or the empty result that ParseHtmlColor
 * must return for each.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "presentation/wallpapers/HtmlColor.h"

namespace {

using Tintora::Presentation::ParseHtmlColor;

struct ColorCase {
    std::string_view text;
    std::optional<Engine::Color> expected;
};

// Scales a channel byte to 0..1 by the division the expected colours rely on; 0x80 gives 128/255,
// about 0.502, not 0.5.
constexpr float C(int value) { return static_cast<float>(value) / 255.0f; }

TEST(HtmlColor, ParsesTheHexFormsAndTheNamesAndRefusesTheRest) {
    // Short forms double each digit, so #F80 equals #FF8800, and a missing alpha is 1.
    const ColorCase cases[] = {
        {"#FF8000", Engine::Color{1.0f, C(0x80), 0.0f, 1.0f}},
        {"#ff8000", Engine::Color{1.0f, C(0x80), 0.0f, 1.0f}},
        {"#F80", Engine::Color{1.0f, C(0x88), 0.0f, 1.0f}},
        {"#F808", Engine::Color{1.0f, C(0x88), 0.0f, C(0x88)}},
        {"#11223344", Engine::Color{C(0x11), C(0x22), C(0x33), C(0x44)}},
        {"red", Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}},
        {"White", Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}},
        {"grey", Engine::Color{C(0x80), C(0x80), C(0x80), 1.0f}},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"FF0000", std::nullopt},
        {"reddish", std::nullopt},
        {"#FF00001", std::nullopt},
    };
    for (const ColorCase& c : cases) EXPECT_EQ(ParseHtmlColor(c.text), c.expected) << "\"" << c.text << "\"";
}

}  // namespace
