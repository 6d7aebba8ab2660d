#include <gtest/gtest.h>

#include "TextFixture.h"
#include "engine/text/TextImage.h"

using namespace Engine;
using TextTests::TextTest;

namespace {

// The pixels of the image that differ from its fill, as a bounding rectangle.
RectInt InkBounds(const Image& image, Color32 fill) {
    int left = image.Width(), bottom = image.Height(), right = -1, top = -1;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.GetPixel32(x, y) == fill) continue;
            left = std::min(left, x), right = std::max(right, x);
            bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    if (right < 0) return {};
    return {left, bottom, right - left + 1, top - bottom + 1};
}

}  // namespace

TEST_F(TextTest, TextDrawnOnAnImageLandsWhereItsQuadsAreInItsColour) {
    TextSettings settings;
    settings.size = 40;
    settings.color = Color::FromColor32({255, 0, 0, 255});
    const TextLayoutResult& result = Lay("T", settings, {60.0f, 60.0f}).Build();
    ASSERT_EQ(result.quads.size(), 1u);
    const Rect quad = result.quads[0].position;

    constexpr Color32 Black{0, 0, 0, 255};
    Image image(100, 100, PixelFormat::RGB24);
    image.Fill(Black);
    DrawTextOnImage(result, glyphs.Atlas(), image, 20, 10);

    const RectInt ink = InkBounds(image, Black);
    EXPECT_GE(ink.x, 20 + static_cast<int>(quad.x));
    EXPECT_GE(ink.y, 10 + static_cast<int>(quad.y));
    EXPECT_LE(ink.XMax(), 20 + static_cast<int>(quad.XMax()));
    EXPECT_LE(ink.YMax(), 10 + static_cast<int>(quad.YMax()));
    EXPECT_GT(ink.width, 10);
    // The bar of the T is at the top, its stem in the middle, all of it red over black.
    const int middle = ink.x + ink.width / 2;
    EXPECT_GT(image.GetPixel32(ink.x + 1, ink.YMax() - 2).r, 200);
    EXPECT_EQ(image.GetPixel32(ink.x + 1, ink.y + 1), Black);
    EXPECT_GT(image.GetPixel32(middle, ink.y + 1).r, 200);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) ASSERT_EQ(image.GetPixel32(x, y).g, 0) << x << "," << y;
}

TEST_F(TextTest, TextPastTheImageEdgeIsCutOff) {
    TextSettings settings;
    settings.size = 40;
    const TextLayoutResult& result = Lay("HH", settings, {200.0f, 60.0f}).Build();
    Image whole(120, 80, PixelFormat::RGBA32);
    DrawTextOnImage(result, glyphs.Atlas(), whole, 0, 0);
    Image shifted(120, 80, PixelFormat::RGBA32);
    DrawTextOnImage(result, glyphs.Atlas(), shifted, -30, -20);
    // The part still inside is the same as the unshifted drawing, 30 pixels left and 20 down.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x) ASSERT_EQ(shifted.GetPixel32(x, y), whole.GetPixel32(x + 30, y + 20)) << x << "," << y;
}

TEST_F(TextTest, RightToLeftLabelIsDrawnFromTheRightEdge) {
    // Arabic with a number: the number reads left to right at the line's left end.
    TextSettings settings;
    settings.size = 32;
    settings.color = Color::FromColor32({255, 255, 255, 255});
    const TextLayoutResult& result = Lay("لوّن الصورة ٣ مرات 2026", settings, {380.0f, 60.0f}).Build();
    ASSERT_EQ(result.lines.size(), 1u);
    ASSERT_TRUE(result.lines[0].rightToLeft);

    constexpr Color32 Black{0, 0, 0, 255};
    Image image(400, 80, PixelFormat::RGB24);
    image.Fill(Black);
    DrawTextOnImage(result, glyphs.Atlas(), image, 10, 10);
    const RectInt ink = InkBounds(image, Black);
    EXPECT_GE(ink.XMax(), 380);  // flush with the rectangle's right edge (its bearing aside)
    EXPECT_LE(ink.XMax(), 390);
    // The line is narrower than the rectangle: the space left over is on the left.
    const float lineLeft = result.lines[0].rect.x;
    EXPECT_GT(lineLeft, 10.0f);
    EXPECT_GE(ink.x, 10 + static_cast<int>(lineLeft) - 3);
    EXPECT_GE(ink.y, 10);
    EXPECT_LE(ink.YMax(), 70);
}
