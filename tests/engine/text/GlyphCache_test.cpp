/*
 * Lays out text and then examines the atlas pages its glyphs were rendered to. The tests cover
 * reuse of rendered glyphs, where ink lies on a page, and how pages fill up and report their
 * changes. Quads are the link between the two sides: their UV rectangle, scaled by the page size,
 * gives the pixels to inspect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TextFixture.h"
#include "engine/Log.h"

using namespace Engine;
using TextTests::TextTest;

namespace {

// Small pages, so that a few glyphs fill one.
class SmallAtlasTest : public TextTest {
protected:
    SmallAtlasTest() : TextTest(64) {}
};

// XMax and YMax are excluded, so a rectangle of width 10 at x 5 covers the columns 5 to 14.
bool Inside(const RectInt& rect, int x, int y) { return x >= rect.x && x < rect.XMax() && y >= rect.y && y < rect.YMax(); }

}  // namespace

TEST_F(TextTest, RepeatedGlyphsAreRenderedOnce) {
    TextSettings settings;
    settings.size = 20;
    // Renders are counted from here, so the checks do not depend on what the cache did before.
    const int before = glyphs.RenderCount();
    EXPECT_EQ(Lay("aaaa", settings).Build().quads.size(), 4u);
    EXPECT_EQ(glyphs.RenderCount(), before + 1);

    TextLayout other(glyphs);
    other.SetText("a a");
    other.SetSettings(settings);
    other.Build();
    // The "a" comes from the cache although another layout asks for it, and the space needs no
    // render.
    EXPECT_EQ(glyphs.RenderCount(), before + 1);

    // The size is part of what identifies a cached glyph, so the same letter at 21 is rendered
    // again.
    settings.size = 21;
    other.SetSettings(settings);
    other.Build();
    EXPECT_EQ(glyphs.RenderCount(), before + 2);
}

TEST_F(TextTest, AtlasHasInkInsideEveryGlyphAndNoneOutside) {
    TextSettings settings;
    settings.size = 32;
    const TextLayoutResult& result = Lay("Hgj日Пé", settings).Build();
    ASSERT_EQ(result.quads.size(), 6u);
    const Image& page = glyphs.Atlas().PageImage(0);
    ASSERT_EQ(page.Format(), PixelFormat::RGBA32);

    std::vector<RectInt> rects;
    for (const GlyphQuad& quad : result.quads) {
        EXPECT_EQ(quad.page, 0);
        EXPECT_TRUE(TextTests::HasInk(glyphs, quad));
        // Quad and atlas sizes are equal, so a glyph is drawn one texel to one pixel, without
        // scaling.
        EXPECT_EQ(quad.position.width, quad.uv.width * page.Width());
        EXPECT_EQ(quad.position.height, quad.uv.height * page.Height());
        // Adding 0.5 rounds to the nearest pixel; a plain cast would turn 11.9999 into 11 and
        // shift the rectangle.
        rects.push_back({static_cast<int>(quad.uv.x * page.Width() + 0.5f), static_cast<int>(quad.uv.y * page.Height() + 0.5f),
                         static_cast<int>(quad.position.width), static_cast<int>(quad.position.height)});
    }
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            const Color32 pixel = page.GetPixel32(x, y);
            ASSERT_EQ(pixel.r, 255);  // white everywhere: only alpha carries the glyphs
            if (pixel.a == 0) continue;
            const bool insideGlyph = std::any_of(rects.begin(), rects.end(), [&](const RectInt& r) { return Inside(r, x, y); });
            ASSERT_TRUE(insideGlyph) << "ink outside every glyph at " << x << "," << y;
        }
    }
}

TEST_F(TextTest, GlyphsAreUprightInTheAtlas) {
    // Row 0 of the atlas is the bottom: the bar of a "T" is in the quad's upper rows.
    TextSettings settings;
    settings.size = 40;
    const GlyphQuad quad = Lay("T", settings).Build().quads.at(0);
    const Image& page = glyphs.Atlas().PageImage(quad.page);
    const float middleU = quad.uv.x + quad.uv.width * 0.5f;
    const float leftU = quad.uv.x + quad.uv.width * 0.1f;
    // Three samples fix the orientation: ink at the left near the top is the bar, no ink at the
    // left near the bottom, and ink in the middle there is the stem. An upside-down glyph would
    // fail the first two.
    EXPECT_GT(TextTests::AlphaAt(page, leftU, quad.uv.y + quad.uv.height * 0.95f), 128);
    EXPECT_EQ(TextTests::AlphaAt(page, leftU, quad.uv.y + quad.uv.height * 0.1f), 0);
    EXPECT_GT(TextTests::AlphaAt(page, middleU, quad.uv.y + quad.uv.height * 0.1f), 128);
}

TEST_F(SmallAtlasTest, FullPagesStartNewOnesAndReportWhatChanged) {
    GlyphAtlas& atlas = glyphs.Atlas();
    TextSettings settings;
    settings.size = 24;
    Lay("A", settings).Build();
    ASSERT_EQ(atlas.PageCount(), 1);
    EXPECT_TRUE(atlas.IsDirty(0));
    EXPECT_EQ(atlas.DirtyRect(0), (RectInt{0, 0, 64, 64}));  // a new page is uploaded whole
    // Needed before the next glyph: otherwise the dirty rectangle would still cover the whole page
    // and the size of "B" could not be seen in it.
    atlas.ClearDirty(0);
    EXPECT_FALSE(atlas.IsDirty(0));

    const uint64_t version = atlas.PageVersion(0);
    const GlyphQuad quad = Lay("B", settings).Build().quads.at(0);
    // The version grows when pixels are added, and clearing the dirty state is not what the test
    // relies on for that.
    EXPECT_GT(atlas.PageVersion(0), version);
    const RectInt dirty = atlas.DirtyRect(0);
    EXPECT_EQ(dirty.width, static_cast<int>(quad.position.width));
    EXPECT_EQ(dirty.height, static_cast<int>(quad.position.height));

    atlas.ClearDirty(0);
    // Twenty-four letters at size 24 do not fit on one page of 64 by 64, so at least a second one
    // is started.
    const TextLayoutResult& many = Lay("CDEFGHIJKLMNOPQRSTUVWXYZ", settings).Build();
    ASSERT_EQ(many.quads.size(), 24u);
    ASSERT_GE(atlas.PageCount(), 2);
    EXPECT_EQ(many.quads.back().page, atlas.PageCount() - 1);
    // Glyphs on the earlier page must keep their ink after a new page begins.
    for (const GlyphQuad& glyph : many.quads) EXPECT_TRUE(TextTests::HasInk(glyphs, glyph));
    EXPECT_TRUE(atlas.IsDirty(atlas.PageCount() - 1));
}

TEST_F(SmallAtlasTest, GlyphLargerThanAPageIsLoggedAndNotDrawn) {
    LogCapture log;
    TextSettings settings;
    settings.size = 200;
    EXPECT_TRUE(Lay("W", settings).Build().quads.empty());
    EXPECT_TRUE(log.ContainsSubstring("does not fit a page of 64 px"));
    // No page was created for the glyph that could not fit.
    EXPECT_EQ(glyphs.Atlas().PageCount(), 0);
}
