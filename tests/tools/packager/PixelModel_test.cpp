// The grid of a picture being prepared: lookups, rings, lists, the progress rule.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tools/packager/PackagerProgress.h"
#include "tools/packager/TexturePixelsData.h"

namespace {

using namespace Tintora::Tools::Packager;

TexturePixelsData Grid(int width, int height) { return TexturePixelsData(Engine::Image(width, height, Engine::PixelFormat::RGBA32)); }

// Keeps the order of the ring and turns indices into coordinates, so the expectations below can be
// read as positions.
std::vector<std::pair<int, int>> RingCoordinates(const TexturePixelsData& pixels, int x, int y, int d) {
    std::vector<std::pair<int, int>> ring;
    for (const TexelIndex texel : pixels.GetNeighborPixelsByQuadBorders(pixels.GetPos(x, y), d)) {
        ring.emplace_back(pixels.GetCoordinateX(texel), pixels.GetCoordinateY(texel));
    }
    return ring;
}

// Texels are numbered row by row, index = y * width + x: in this 4 x 3 grid (3, 2) is 11, the last
// one, and 7 is (3, 1).
TEST(TexturePixelsData, LookupsOutsideTheImageGiveNoTexel) {
    const TexturePixelsData pixels = Grid(4, 3);
    EXPECT_EQ(pixels.GetPixelModel(-1, 0), NoTexel);
    // x needs its own check: 0 * 4 + 4 is 4, a valid index that belongs to (0, 1).
    EXPECT_EQ(pixels.GetPixelModel(4, 0), NoTexel);
    EXPECT_EQ(pixels.GetPixelModel(0, 3), NoTexel);
    // The int64_t argument selects the lookup by index; 12 is the first index past the end.
    EXPECT_EQ(pixels.GetPixelModel(int64_t{12}), NoTexel);
    EXPECT_EQ(pixels.GetPixelModel(3, 2), 11);
    EXPECT_EQ(pixels.GetCoordinateX(7), 3);
    EXPECT_EQ(pixels.GetCoordinateY(7), 1);
}

TEST(TexturePixelsData, RingsListLowerRowThenSidesThenUpperRowInsideTheImage) {
    const TexturePixelsData pixels = Grid(5, 5);
    using Ring = std::vector<std::pair<int, int>>;
    EXPECT_EQ(RingCoordinates(pixels, 2, 2, 1), (Ring{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
    // Five of the eight ring texels fall outside at a corner and are dropped, while the rest keep
    // their order.
    EXPECT_EQ(RingCoordinates(pixels, 0, 0, 1), (Ring{{1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(RingCoordinates(pixels, 2, 0, 1), (Ring{{1, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}}));
    // At distance 0 the rows and sides coincide, yet the texel is listed once.
    EXPECT_EQ(RingCoordinates(pixels, 2, 2, 0), (Ring{{2, 2}}));
    // Of the ring's 16 texels, (2, 0), (2, 1), (0, 2), (1, 2) and (2, 2) are inside.
    EXPECT_EQ(RingCoordinates(pixels, 0, 0, 2).size(), 5u);
}

TEST(TexturePixelsData, JointAppendsTheOtherListInOrderAndRelabelsIt) {
    TexturePixelsData pixels = Grid(4, 1);
    RawSegmentData first({1, 2, 3, 255}, 0);
    RawSegmentData second({9, 9, 9, 255}, 1);
    pixels.AddPixel(first, 0, 2);
    pixels.AddPixel(second, 1, 0);
    pixels.AddPixel(second, 1, 3);
    pixels.Joint(first, 0, second);
    // The result is {2} followed by {0, 3}: lists are appended, not sorted by index.
    EXPECT_EQ(pixels.GetPixelsList(first), (std::vector<TexelIndex>{2, 0, 3}));
    EXPECT_EQ(second.GetPixelCount(), 0);
    EXPECT_EQ(pixels.Segment(3), 0);
    EXPECT_EQ(pixels.Color(3), (Engine::Color32{1, 2, 3, 255}));

    RawSegmentData single({1, 1, 1, 255}, 2);
    pixels.AddPixel(single, 2, 1);
    pixels.CalculateBoundaries(single);
    // A single texel gives a box whose minimum equals its maximum, so both bounds are inclusive.
    EXPECT_EQ(std::make_pair(single.xMin, single.xMax), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(single.yMin, single.yMax), std::make_pair(0, 0));
}

TEST(PackagerProgress, ReportsOnWholeMultiplesOfTheInterval) {
    struct Case {
        double min, max;
        int64_t index, step, count;
        std::optional<double> expected;
    };
    // With count 10 and step 4 the interval is 10 / 4 = 2 in whole numbers: index 2 gives 0.5 * 2
    // / 10 = 0.1 and index 3 gives nothing. Counts below the step, and zero, are included because
    // the whole-number interval is then 0.
    const Case cases[] = {
        {0, 0.5, 2, 4, 10, 0.1},   {0, 0.5, 3, 4, 10, std::nullopt}, {0, 0.5, 10, 4, 10, 0.5},
        {0, 0.5, 1, 4, 3, std::nullopt}, {0, 0.5, 0, 4, 3, 0.0},     {0.8, 0.99, 7, 1, 7, 0.99},
        {0.8, 0.99, 3, 1, 7, std::nullopt}, {0.8, 0.99, 0, 1, 0, 0.8}, {0, 0.5, 0, 4, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = ProgressValue(c.min, c.max, c.index, c.step, c.count);
        // Must stop the test on a mismatch, since both optionals are dereferenced next.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.index << " of " << c.count;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected);
        }
    }
}

}  // namespace
