/*
 * Packs lists of rectangle sizes with PackRects and checks the rules of a good packing rather than
 * exact positions. ExpectValidPacking holds those rules: sizes kept in input order, page limits
 * respected, and padding left around the rectangles. The other tests pin down what it does not
 * see, namely how many pages are used, how far a page is cut down, that results repeat, and which
 * inputs are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/atlas/RectPacker.h"

using namespace Tintora::Atlas;

namespace {

// Every rectangle on a page, inside it by `padding`, and at least `padding` from every other.
void ExpectValidPacking(const std::vector<PackSize>& sizes, const PackSettings& settings, const PackResult& result) {
    // A failed ASSERT ends only this helper; it also keeps the loops below from reading places
    // that are not there.
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.places.size(), sizes.size());
    for (const PackPage& page : result.pages) {
        EXPECT_TRUE(page.width % PackSettings::MinPageSize == 0 && page.height % PackSettings::MinPageSize == 0);
        EXPECT_LE(page.width, settings.maxPageSize);
        EXPECT_LE(page.height, settings.maxPageSize);
    }
    const int p = settings.padding;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Place i belongs to size i, so the packer may sort internally but must answer in input
        // order.
        const PackedRect& a = result.places[i];
        ASSERT_GE(a.page, 0);
        ASSERT_LT(a.page, static_cast<int>(result.pages.size()));
        EXPECT_EQ(a.rect.width, sizes[i].width);
        EXPECT_EQ(a.rect.height, sizes[i].height);
        const PackPage page = result.pages[a.page];
        // XMax and YMax are one past the last pixel. A 124 wide rectangle at x = 2 ends at 126,
        // which is just allowed on a 128 page with a padding of 2.
        EXPECT_TRUE(a.rect.x >= p && a.rect.y >= p && a.rect.XMax() <= page.width - p && a.rect.YMax() <= page.height - p)
            << "rect " << i << " leaves its page or its padding";
        // Starting at i + 1 looks at each pair once.
        for (size_t j = i + 1; j < sizes.size(); ++j) {
            const PackedRect& b = result.places[j];
            if (b.page != a.page) continue;
            // A gap on one axis is enough. With a padding of 2, a rectangle ending at 12 allows a
            // neighbour at 14 but not at 13, so neighbours share one padding instead of having one
            // each.
            const bool apart = a.rect.XMax() + p <= b.rect.x || b.rect.XMax() + p <= a.rect.x ||
                               a.rect.YMax() + p <= b.rect.y || b.rect.YMax() + p <= a.rect.y;
            EXPECT_TRUE(apart) << "rects " << i << " and " << j << " overlap or touch within the padding";
        }
    }
}

std::vector<PackSize> Repeated(PackSize size, int count) { return std::vector<PackSize>(count, size); }

}  // namespace

TEST(RectPacker, PlacesEveryRectangleApartAndInsideItsPage) {
    struct Case {
        const char* name;
        std::vector<PackSize> sizes;
        PackSettings settings;
    };
    std::vector<PackSize> mixed;
    // Varied sizes from a fixed formula, so a failure can be repeated: widths stay within 8 to 97
    // and heights within 6 to 75. For i = 1 the size is 45 x 59.
    for (int i = 0; i < 60; ++i) mixed.push_back({8 + (i * 37) % 90, 6 + (i * 53) % 70});
    // The settings in braces are the largest page side, then the padding; empty braces take the
    // defaults. The 124 square fills its page exactly: 124 + 2 + 2 = 128.
    const Case cases[] = {
        {"one small", {{10, 10}}, {}},
        {"squares", Repeated({32, 32}, 40), {}},
        {"mixed", mixed, {512, 3}},
        {"thin strips", {{300, 2}, {2, 300}, {150, 1}, {1, 150}, {64, 64}}, {512, 1}},
        {"fills the largest page", {{124, 124}}, {128, 2}},
        {"no padding", Repeated({16, 16}, 16), {64, 0}},
        {"over several pages", Repeated({60, 60}, 20), {128, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectValidPacking(c.sizes, c.settings, PackRects(c.sizes, c.settings));
    }
}

TEST(RectPacker, UsesTheSmallestPageThatFitsAndNewPagesOnlyWhenFull) {
    const PackResult one = PackRects(std::vector<PackSize>{{10, 10}}, {});
    ASSERT_TRUE(one.ok);
    ASSERT_EQ(one.pages.size(), 1u);
    // 10 plus a padding of 2 on both sides is 14, far below the smallest page, so the page stays
    // at the minimum.
    EXPECT_EQ(one.pages[0].width, PackSettings::MinPageSize);
    EXPECT_EQ(one.pages[0].height, PackSettings::MinPageSize);

    // 62 x 62 with its padding: four fit a 128 page (126 usable), so twenty need five pages.
    const PackResult several = PackRects(Repeated({60, 60}, 20), {128, 2});
    ASSERT_TRUE(several.ok);
    EXPECT_EQ(several.pages.size(), 5u);

    // Sixteen 16 x 16 without padding tile a 64 x 64 page exactly.
    const PackResult tiled = PackRects(Repeated({16, 16}, 16), {64, 0});
    ASSERT_TRUE(tiled.ok);
    EXPECT_EQ(tiled.pages.size(), 1u);
}

TEST(RectPacker, APageIsCutDownToTheRowsAndColumnsItsRectanglesReach) {
    // Two 1500 x 700 need more than a 2048 x 1024 page, so they go on the 2048 square, of
    // which they use 1504 columns and 1406 rows.
    const std::vector<PackSize> sizes = Repeated({1500, 700}, 2);
    const PackResult result = PackRects(sizes, {});
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.pages.size(), 1u);
    // Sides are rounded up to a multiple of 64: 1504 becomes 24 x 64 = 1536, and 1406 becomes 22 x
    // 64 = 1408. The 1504 is 1500 plus two paddings, the 1406 is two heights of 700 plus three.
    EXPECT_EQ(result.pages[0].width, 1536);
    EXPECT_EQ(result.pages[0].height, 1408);
    ExpectValidPacking(sizes, {}, result);
}

// An atlas can only come out byte for byte the same if its places do.
TEST(RectPacker, SameInputGivesTheSamePlaces) {
    std::vector<PackSize> sizes;
    for (int i = 0; i < 80; ++i) sizes.push_back({4 + (i * 29) % 120, 4 + (i * 71) % 100});
    const PackResult first = PackRects(sizes, {});
    const PackResult second = PackRects(sizes, {});
    ASSERT_TRUE(first.ok);
    ASSERT_EQ(first.places.size(), second.places.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(first.places[i].page, second.places[i].page);
        EXPECT_EQ(first.places[i].rect, second.places[i].rect);
    }
}

TEST(RectPacker, RefusesWhatCannotBePacked) {
    struct Case {
        std::vector<PackSize> sizes;
        PackSettings settings;
        const char* error;
    };
    // The side limit is the largest page less two paddings: 128 - 4 = 124, and 2048 - 4 = 2044 by
    // default. 1000 is in range but no power of two, while 32 is a power of two but below the
    // minimum.
    const Case cases[] = {
        {{{10, 10}, {125, 10}}, {128, 2}, "rectangle 1 (125 x 10) does not fit a page: sides must be from 1 to 124"},
        {{{0, 10}}, {}, "rectangle 0 (0 x 10) does not fit a page: sides must be from 1 to 2044"},
        {{{10, 10}}, {1000, 2}, "the largest page must be a power of two from 64 to 8192, got 1000"},
        {{{10, 10}}, {32, 2}, "the largest page must be a power of two from 64 to 8192, got 32"},
        {{{10, 10}}, {256, -1}, "padding must be from 0 to 16 pixels, got -1"},
    };
    for (const Case& c : cases) {
        const PackResult result = PackRects(c.sizes, c.settings);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        // Nothing is handed out on failure, even in the first case, where rectangle 0 would have
        // fitted.
        EXPECT_TRUE(result.places.empty());
    }
}
