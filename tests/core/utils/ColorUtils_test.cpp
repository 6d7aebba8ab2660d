// Colour parsing and packing: hex texts in their accepted forms and bad ones, packed numbers,
// comparison and the unclamped interpolation.

#include <gtest/gtest.h>

#include <string>

#include "core/utils/ColorUtils.h"
#include "engine/Log.h"

using Engine::Color;
using Engine::Color32;
using namespace Tintora::Core::Utils;

namespace {

// One hex text with the channels it must parse to, in the order r, g, b, a. Six digits carry no
// alpha, so those rows expect 255 there.
struct HexCase {
    const char* text;
    Color32 expected;
};

TEST(ColorUtils, ConvertHexToColorReadsPairsWithOrWithoutMarks) {
    const HexCase cases[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"FF8000", {255, 128, 0, 255}},
        {"0x11223344", {17, 34, 51, 68}},
        {"#11223344", {17, 34, 51, 68}},
        {"ff8000", {255, 128, 0, 255}},
        {"#0x00FF00", {0, 255, 0, 255}},
        {"1122334", {17, 34, 51, 255}},     // seven digits: no alpha read
        {"112233445566", {17, 34, 51, 255}},  // more than eight: the first three pairs only
    };
    // Opened before the loop, so the count after it covers the whole table: an accepted form must
    // parse without a single warning.
    Engine::LogCapture log;
    for (const HexCase& c : cases) EXPECT_EQ(ConvertHexToColor(c.text), c.expected) << c.text;
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST(ColorUtils, BadHexTextGivesWhiteAndAWarning) {
    // "12345" is one digit short of three pairs. "#12 456" has six characters after the mark, but
    // a space is not a digit. "11223G44" goes wrong in its alpha pair, so a readable red, green
    // and blue do not save a text.
    for (const char* text : {"", "#", "12345", "GG0000", "#12 456", "11223G44", "0x"}) {
        // A fresh capture for each text, so a message left by an earlier one cannot satisfy the
        // check.
        Engine::LogCapture log;
        EXPECT_EQ(ConvertHexToColor(text), InvalidHexColor) << text;
        // White is also a valid colour, so a caller who must tell a bad text from a real white
        // needs this form, which returns an empty optional.
        EXPECT_FALSE(TryConvertHexToColor(text).has_value()) << text;
        EXPECT_TRUE(log.Contains("ConvertHexToColor: \"" + std::string(text) + "\" is not a hex colour; using white"))
            << text;
    }
}

TEST(ColorUtils, ConvertUintToColorReadsAarrggbb) {
    // The top byte is alpha, while Color32 lists alpha last: 0x80 moves to the end as 128 and 0xFF
    // becomes red.
    EXPECT_EQ(ConvertUintToColor(0x80FF0000u), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(ConvertUintToColor(0x11223344u), (Color32{0x22, 0x33, 0x44, 0x11}));
    EXPECT_EQ(ConvertUintToColor(0u), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(ConvertUintToColor(0xFFFFFFFFu), (Color32{255, 255, 255, 255}));
}

TEST(ColorUtils, IsEqualToComparesAllFourChannels) {
    EXPECT_TRUE(IsEqualTo({1, 2, 3, 4}, {1, 2, 3, 4}));
    EXPECT_FALSE(IsEqualTo({1, 2, 3, 4}, {1, 2, 3, 5}));
    EXPECT_FALSE(IsEqualTo({1, 2, 3, 4}, {0, 2, 3, 4}));
}

TEST(ColorUtils, ColorLerpIsNotClamped) {
    const Color start{0.0f, 0.2f, 1.0f, 1.0f}, end{1.0f, 0.4f, 0.0f, 0.0f};
    EXPECT_EQ(ColorLerp(start, end, 0.5f), (Color{0.5f, 0.3f, 0.5f, 0.5f}));
    // At t = 2, red is 0 + (1 - 0) * 2 = 2 and blue is 1 + (0 - 1) * 2 = -1.
    const Color beyond = ColorLerp(start, end, 2.0f);
    EXPECT_FLOAT_EQ(beyond.r, 2.0f);
    EXPECT_FLOAT_EQ(beyond.b, -1.0f);
}

TEST(ColorUtils, RandomColoursStayBetweenTheirBoundsWithFullAlpha) {
    // Both bounds have alpha 0, so the 1 expected below shows that alpha is not drawn between
    // them.
    const Color low{0.2f, 0.4f, 0.6f, 0.0f}, high{0.3f, 0.5f, 0.7f, 0.0f};
    for (int i = 0; i < 50; ++i) {
        const Color c = GetRandomColor(low, high);
        EXPECT_TRUE(c.r >= 0.2f && c.r <= 0.3f && c.g >= 0.4f && c.g <= 0.5f && c.b >= 0.6f && c.b <= 0.7f);
        EXPECT_EQ(c.a, 1.0f);
        const Color any = GetRandomColor();
        EXPECT_TRUE(any.r >= 0.0f && any.r <= 1.0f && any.g >= 0.0f && any.g <= 1.0f && any.b >= 0.0f &&
                    any.b <= 1.0f);
        EXPECT_EQ(any.a, 1.0f);
    }
}

}  // namespace
