// The segment key map of a key texture: the runs of each row answer, for every texel, the red and
// green the key's pixels hold there.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "coloring/SegmentKeyMap.h"
#include "engine/image/Image.h"

namespace {

using Engine::Color32;
using Engine::Image;
using Engine::PixelFormat;
using Tintora::Coloring::SegmentKeyMap;

// One key to test: KeyImage calls `key` once for each texel of a width by height image, and the
// test then holds the map built from it against that image's own pixels.
struct Case {
    const char* name;
    int width;
    int height;
    PixelFormat format;
    // The key texel at (x, y).
    std::function<Color32(int, int)> key;
};

Image KeyImage(const Case& c) {
    Image image(c.width, c.height, c.format);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) image.SetPixel32(x, y, c.key(x, y));
    }
    return image;
}

TEST(SegmentKeyMap, AnswersTheRedAndGreenOfEveryTexelOfItsKey) {
    const std::vector<Case> cases = {
        {"one texel", 1, 1, PixelFormat::RGB24, [](int, int) { return Color32{3, 7, 255, 255}; }},
        {"one flat row", 9, 1, PixelFormat::RGB24, [](int, int) { return Color32{1, 0, 0, 255}; }},
        {"a run a texel", 7, 3, PixelFormat::RGB24,
         [](int x, int y) { return Color32{static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y), 0, 255}; }},
        // Blue (the outline's darkening) changes inside a run: it is not the segment's.
        {"blue inside runs", 12, 4, PixelFormat::RGB24,
         [](int x, int y) { return Color32{static_cast<uint8_t>(x < 5 ? 1 : 2), static_cast<uint8_t>(y % 2),
                                           static_cast<uint8_t>(x * 20), 255}; }},
        {"outline and segments", 16, 16, PixelFormat::RGB24,
         [](int x, int y) {
             // Row 8 and column 4 are outline, with red and green 0. In row 0 the key therefore
             // changes at x = 4 and x = 5, which gives (1, 0) up to 3, (0, 0) at 4 and (1, 1) from
             // 5 to 15, while row 8 is the same from end to end.
             if (y == 8 || x == 4) return Color32{0, 0, 255, 255};
             return Color32{static_cast<uint8_t>(y < 8 ? 1 : 2), static_cast<uint8_t>(x < 4 ? 0 : 1), 0, 255};
         }},
        {"an RGBA key", 5, 6, PixelFormat::RGBA32,
         [](int x, int y) { return Color32{static_cast<uint8_t>((x + y) % 3), 9, 0, static_cast<uint8_t>(x * 40)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image image = KeyImage(c);
        const SegmentKeyMap keys = SegmentKeyMap::FromImage(image);
        ASSERT_EQ(keys.Width(), c.width);
        ASSERT_EQ(keys.Height(), c.height);
        for (int y = 0; y < c.height; ++y) {
            // A run stores only its end, so x carries the end of the run before it, which is where
            // the next one starts.
            int x = 0;
            for (const SegmentKeyMap::Run& run : keys.Row(y)) {
                EXPECT_GT(run.end, x) << "runs go left to right, none empty";
                x = run.end;
            }
            // Ends that strictly grow and finish at the width leave no gap or overlap in the row.
            EXPECT_EQ(x, c.width) << "the runs of row " << y << " cover it";
            for (x = 0; x < c.width; ++x) {
                const Color32 pixel = image.GetPixel32(x, y);
                // KeyAt gives blue and alpha as 0, so the pixel's own are dropped before the
                // comparison.
                EXPECT_EQ(keys.KeyAt(x, y), (Color32{pixel.r, pixel.g, 0, 0})) << x << ", " << y;
            }
        }
    }
}

TEST(SegmentKeyMap, NeighbouringTexelsOfOneSegmentAreOneRunAndTheMapIsFarSmallerThanThePixels) {
    Image image(256, 256, PixelFormat::RGB24);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) image.SetPixel32(x, y, {static_cast<uint8_t>(x < 100 ? 1 : 2), 0, 0, 255});
    }
    const SegmentKeyMap keys = SegmentKeyMap::FromImage(image);
    for (int y = 0; y < 256; ++y) {
        ASSERT_EQ(keys.Row(y).size(), 2u);
        // The end is exclusive: 100 means texels 0 to 99, followed by the red and the green.
        EXPECT_EQ(keys.Row(y)[0], (SegmentKeyMap::Run{100, 1, 0}));
        EXPECT_EQ(keys.Row(y)[1], (SegmentKeyMap::Run{256, 2, 0}));
    }
    // At three bytes a texel the image takes 196608 bytes, so the map must stay under 9831, about
    // 38 bytes for each row of two runs.
    EXPECT_LT(keys.SizeBytes() * 20, image.SizeBytes());
}

TEST(SegmentKeyMap, ATexelOutsideReadsTheNearestEdgeAndAnEmptyMapReadsNothing) {
    Image image(4, 2, PixelFormat::RGB24);
    image.Fill({5, 1, 0, 255});
    image.SetPixel32(0, 0, {1, 1, 0, 255});
    image.SetPixel32(3, 1, {2, 2, 0, 255});
    const SegmentKeyMap keys = SegmentKeyMap::FromImage(image);
    // Clamps to (0, 0), and the next line to (3, 1). Only these two corners differ from the fill,
    // so a clamp that was wrong on either axis would read {5, 1}.
    EXPECT_EQ(keys.KeyAt(-5, -5), (Color32{1, 1, 0, 0}));
    EXPECT_EQ(keys.KeyAt(40, 9), (Color32{2, 2, 0, 0}));
    // Row does not clamp as KeyAt does: a row outside the image has no runs.
    EXPECT_TRUE(keys.Row(2).empty());
    EXPECT_TRUE(keys.Row(-1).empty());

    const SegmentKeyMap empty = SegmentKeyMap::FromImage(Image());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.KeyAt(0, 0), (Color32{0, 0, 0, 0}));
    EXPECT_TRUE(empty.Row(0).empty());
}

}  // namespace
