/*
 * Checks two pixel operations on tiny images whose results can be worked out by hand, and the
 * reading of the atlas tool's command line. Bleeding changes an image in place, stretching returns
 * a new one, and option parsing gives either settings or an error text.
 */
#include <gtest/gtest.h>

#include "tools/atlas/AtlasOptions.h"
#include "tools/atlas/SpritePixels.h"

using namespace Tintora::Atlas;
using Engine::Color32;
using Engine::Image;

TEST(SpritePixels, TransparentPixelsNearAnEdgeTakeItsColourButStayClear) {
    Image image(5, 1, Engine::PixelFormat::RGBA32);
    image.SetPixel32(0, 0, {200, 100, 50, 255});
    image.SetPixel32(1, 0, {100, 50, 0, 128});
    // A depth of 2 reaches pixels 2 and 3 but not pixel 4.
    BleedColourIntoTransparent(image, 2);
    EXPECT_EQ(image.GetPixel32(0, 0), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(image.GetPixel32(1, 0), (Color32{100, 50, 0, 128}));
    // The colour comes from the nearest pixel that is not fully clear, here the half-transparent
    // one, and alpha stays 0. Pixel 3 gets the same colour one step later.
    EXPECT_EQ(image.GetPixel32(2, 0), (Color32{100, 50, 0, 0}));
    EXPECT_EQ(image.GetPixel32(3, 0), (Color32{100, 50, 0, 0}));
    EXPECT_EQ(image.GetPixel32(4, 0), (Color32{0, 0, 0, 0})) << "beyond the bleed depth";
}

TEST(SpritePixels, NineSliceStretchKeepsCornersAndStretchesTheMiddle) {
    // 4 x 4, border 1: each pixel holds its own coordinates.
    Image sprite(4, 4, Engine::PixelFormat::RGBA32);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sprite.SetPixel32(x, y, {uint8_t(x), uint8_t(y), 0, 255});
    }
    // With borders of 1, the two middle columns of the source have to cover eight columns, and the
    // two middle rows four.
    const Image stretched = StretchNineSlice(sprite, {1, 1, 1, 1}, 10, 6);
    ASSERT_EQ(stretched.Width(), 10);
    ASSERT_EQ(stretched.Height(), 6);
    EXPECT_EQ(stretched.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(stretched.GetPixel32(9, 5), (Color32{3, 3, 0, 255}));
    EXPECT_EQ(stretched.GetPixel32(9, 0), (Color32{3, 0, 0, 255}));
    for (int x = 1; x < 9; ++x) {
        // Either middle column will do, so the test does not fix where one gives way to the other.
        // A 0 or a 3 would mean that a corner column was stretched.
        const uint8_t column = stretched.GetPixel32(x, 0).r;
        EXPECT_TRUE(column == 1 || column == 2) << x;
    }
}

TEST(AtlasOptions, ReadsTheBuildFlagsAndRefusesBadOnes) {
    const auto parsed = ParseAtlasOptions({"--manifest", "m.json", "--output-dir", "out", "--scale", "3", "--padding", "1",
                                           "--extrude", "4", "--max-page-size", "1024", "--pixels-per-unit", "50.5",
                                           "--name", "Icons", "--rsvg", "/usr/bin/rsvg-convert", "--contact-sheet", "c.png"});
    // The settings are empty after an error, so this must hold before they are dereferenced.
    ASSERT_TRUE(parsed.settings) << parsed.error;
    const AtlasBuildSettings& s = *parsed.settings;
    EXPECT_EQ(s.manifest, "m.json");
    EXPECT_EQ(s.outputDir, "out");
    EXPECT_EQ(s.scale, 3);
    EXPECT_EQ(s.padding, 1);
    EXPECT_EQ(s.extrude, 4);
    EXPECT_EQ(s.maxPageSize, 1024);
    // 50.5 has an exact float value, so comparing with == is sound.
    EXPECT_EQ(s.pixelsPerUnit, 50.5f);
    EXPECT_EQ(s.atlasName, "Icons");
    EXPECT_EQ(s.rsvgProgram, "/usr/bin/rsvg-convert");
    EXPECT_EQ(s.contactSheet, "c.png");

    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // "2x" shows that a number must use up the whole argument. The last case also lacks
    // --output-dir, yet the unknown option is what gets reported.
    const Case cases[] = {
        {{"--output-dir", "out"}, "--manifest is required"},
        {{"--manifest", "m.json"}, "--output-dir is required"},
        {{"--manifest"}, "--manifest needs a value"},
        {{"--manifest", "m", "--output-dir", "o", "--scale", "2x"}, "--scale needs a whole number, got '2x'"},
        {{"--manifest", "m", "--output-dir", "o", "--pixels-per-unit", "many"}, "--pixels-per-unit needs a number, got 'many'"},
        {{"--manifest", "m", "--fast", "yes"}, "unknown option '--fast'"},
    };
    for (const Case& c : cases) {
        const auto bad = ParseAtlasOptions(c.arguments);
        EXPECT_FALSE(bad.settings);
        EXPECT_EQ(bad.error, c.error);
    }
}
