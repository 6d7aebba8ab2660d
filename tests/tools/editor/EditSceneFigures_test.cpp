/*
 * Checks the texts, colours and error strings of the edit scene's figures, which are computed from
 * a colour count, a list of segments or a vertex count. The limits are tested with values directly
 * on either side of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/editor/EditSceneFigures.h"

namespace Tintora::Tools::Editor {
namespace {

// Makes one segment per area and sets just its pixel count, which is the number the area figures
// are expected to read.
std::vector<Packager::RawSegmentData> SegmentsOfAreas(const std::vector<int32_t>& areas) {
    std::vector<Packager::RawSegmentData> segments;
    for (const int32_t area : areas) {
        Packager::RawSegmentData segment;
        segment.pixels.count = area;
        segments.push_back(segment);
    }
    return segments;
}

TEST(EditSceneFiguresTest, APictureWithoutSegmentsWarnsOnlyOfItsMinimum) {
    // Without segments both areas read -1. That lies below the minimum, so the minimum warns, but
    // it cannot exceed the maximum, which stays normal.
    const EditSceneFigureSet figures = MakeEditSceneFigures(0, {});
    EXPECT_EQ(figures.colorsCount.text, "Colors count: 0");
    EXPECT_EQ(figures.segmentsCount.text, "Segments count: 0");
    EXPECT_EQ(figures.segmentsAreaMin.text, "Segment min area: -1");
    EXPECT_EQ(figures.segmentsAreaMin.color, WarningColor);
    EXPECT_EQ(figures.segmentsAreaMin.error, SegmentTooSmallError);
    EXPECT_EQ(figures.segmentsAreaMax.text, "Segment max area: -1");
    EXPECT_EQ(figures.segmentsAreaMax.color, NormalColor);
    EXPECT_EQ(figures.segmentsAreaMax.error, "");
}

TEST(EditSceneFiguresTest, TheAreaLimitsFlagOnlyWhatLiesBeyondThem) {
    // Both limits are themselves allowed: 100 and 30000000 pass, while 99 and 30000001 warn. Each
    // case crosses at most one limit, so a warning on the wrong figure shows up.
    const struct {
        std::vector<int32_t> areas;
        bool minWarned;
        bool maxWarned;
    } cases[] = {
        {{100, 500}, false, false},
        {{99, 500}, true, false},
        {{500, 30000000}, false, false},
        {{500, 30000001}, false, true},
    };
    for (const auto& c : cases) {
        const EditSceneFigureSet figures = MakeEditSceneFigures(3, SegmentsOfAreas(c.areas));
        SCOPED_TRACE(figures.segmentsAreaMin.text + " " + figures.segmentsAreaMax.text);
        EXPECT_EQ(figures.segmentsAreaMin.color, c.minWarned ? WarningColor : NormalColor);
        EXPECT_EQ(figures.segmentsAreaMin.error.empty(), !c.minWarned);
        EXPECT_EQ(figures.segmentsAreaMax.color, c.maxWarned ? WarningColor : NormalColor);
        EXPECT_EQ(figures.segmentsAreaMax.error.empty(), !c.maxWarned);
    }
    EXPECT_EQ(MakeEditSceneFigures(3, SegmentsOfAreas({99, 500})).segmentsAreaMin.text, "Segment min area: 99");
    EXPECT_EQ(MakeEditSceneFigures(3, SegmentsOfAreas({99, 500})).segmentsCount.text, "Segments count: 2");
}

TEST(EditSceneFiguresTest, TheOutlineTurnsRedAtSixtyFiveThousandFiveHundredAndThirtySixVertices) {
    // 65535 is the last count shown in the normal colour; one more vertex turns it.
    EXPECT_EQ(OutlineVerticesFigure(65535).text, "Outline vertices: 65535");
    EXPECT_EQ(OutlineVerticesFigure(65535).color, NormalColor);
    EXPECT_EQ(OutlineVerticesFigure(65536).text, "Outline vertices: 65536");
    EXPECT_EQ(OutlineVerticesFigure(65536).color, WarningColor);
}

}  // namespace
}  // namespace Tintora::Tools::Editor
