// The winding path of a chapter's tiles: rows of the given size turning at each end, the last
// saved entry as the final picture below them, a partial last row for a count that does not
// fill its rows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/stories/views/ChapterPathLayout.h"

namespace Tintora::ProgressionTests {
namespace {

using Progression::ChapterPath;
using Progression::DirectionLine;
using Progression::LayOutChapterPath;

struct PathCase {
    const char* name;
    size_t savedCount;
    int rowSize;
    size_t rows;
    // The arrows as letters (R, L, D), one per path tile in saved order; the rows of each tile.
    std::string arrows;
    std::vector<size_t> tileRows;
    std::optional<size_t> finalIndex;
};

char Letter(DirectionLine direction) {
    switch (direction) {
        case DirectionLine::Right: return 'R';
        case DirectionLine::Left: return 'L';
        case DirectionLine::Down: return 'D';
        case DirectionLine::Null: break;
    }
    return '-';
}

class ChapterPathLayoutTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ChapterPathLayoutTest, TilesWindThroughTheRowsAndTheFinalPictureIsTheLastEntry) {
    const PathCase& c = GetParam();
    const ChapterPath path = LayOutChapterPath(c.savedCount, c.rowSize);

    std::string arrows;
    std::vector<size_t> rows;
    for (size_t i = 0; i < path.tiles.size(); ++i) {
        EXPECT_EQ(path.tiles[i].index, i);
        arrows += Letter(path.tiles[i].direction);
        rows.push_back(path.tiles[i].row);
    }
    EXPECT_EQ(path.rowCount, c.rows);
    EXPECT_EQ(arrows, c.arrows);
    EXPECT_EQ(rows, c.tileRows);
    EXPECT_EQ(path.finalIndex, c.finalIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChapterPathLayoutTest,
    ::testing::Values(
        // Six pictures and the final one in rows of 2: right-down, left-down, right-down.
        PathCase{"SixPicturesInRowsOfTwo", 7, 2, 3, "RDLDRD", {0, 0, 1, 1, 2, 2}, 6},
        // Five pictures: the last row holds one tile, and the final picture is the sixth entry.
        PathCase{"FivePicturesEndWithAPartialRow", 6, 2, 3, "RDLDD", {0, 0, 1, 1, 2}, 5},
        PathCase{"ThreePicturesInRowsOfThree", 4, 3, 1, "RRD", {0, 0, 0}, 3},
        PathCase{"ARowSizeBelowOneCountsAsOne", 3, 0, 2, "DD", {0, 1}, 2},
        PathCase{"OnlyTheFinalPicture", 1, 2, 0, "", {}, 0},
        PathCase{"NoEntries", 0, 2, 0, "", {}, std::nullopt}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(ChapterPathLayout, OddRowsStartAtTheRight) {
    EXPECT_FALSE(ChapterPath::StartsAtRight(0));
    EXPECT_TRUE(ChapterPath::StartsAtRight(1));
    EXPECT_FALSE(ChapterPath::StartsAtRight(2));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
