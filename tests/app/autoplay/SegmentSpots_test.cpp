// Where the autoplay taps a segment: its number place when that lies inside it, else the texel
// deepest inside the segment, so a concave segment whose number sits in its hollow (or a number
// placed off the picture) is still tapped on itself.

#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/SegmentSpots.h"
#include "coloring/format/PatternMetaData.h"
#include "engine/image/Image.h"

namespace {

using Engine::Color32;
using Tintora::App::FindSegmentSpots;
using Tintora::Coloring::MetaColor;
using Tintora::Coloring::PatternMetaData;
using Tintora::Coloring::SegmentKeyMap;
using Tintora::Coloring::SegmentModel;

constexpr Color32 Cup{1, 0, 0, 255};     // colour 0, segment 0: a U, ten texels thick
constexpr Color32 Hollow{2, 0, 0, 255};  // colour 1, segment 0: the hollow of the U
constexpr Color32 Corner{2, 1, 0, 255};  // colour 1, segment 1: a square in a corner
constexpr Color32 Outline{0, 0, 255, 255};

void Fill(Engine::Image& image, int x0, int y0, int x1, int y1, Color32 key) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) image.SetPixel32(x, y, key);
    }
}

struct Picture {
    Engine::Image keys{40, 40, Engine::PixelFormat::RGB24};
    PatternMetaData meta;

    Picture()
        : meta("cup", {MetaColor{200, 0, 0, 255}, MetaColor{0, 200, 0, 255}},
               {PatternMetaData::SegmentsList{{SegmentModel(Cup, 500, 20, 25, 9)}},
                // The hollow's number is its own; the corner's lies off the picture; the third
                // segment has no texels at all.
                PatternMetaData::SegmentsList{{SegmentModel(Hollow, 200, 20, 25, 4), SegmentModel(Corner, 16, -3, 50, 2),
                                               SegmentModel({2, 2, 0, 0}, 0, 60, 60, 1)}}},
               1, false) {
        keys.Fill(Outline);
        Fill(keys, 5, 5, 14, 34, Cup);
        Fill(keys, 25, 5, 34, 34, Cup);
        Fill(keys, 5, 5, 34, 14, Cup);
        Fill(keys, 15, 15, 24, 34, Hollow);
        Fill(keys, 36, 36, 39, 39, Corner);
        meta.Init();
    }
};

TEST(SegmentSpots, ANumberOutsideItsSegmentIsReplacedByThePointDeepestInside) {
    const Picture picture;
    const auto found = FindSegmentSpots(picture.meta, SegmentKeyMap::FromImage(picture.keys));
    ASSERT_EQ(found.spots.size(), 4u);
    EXPECT_EQ(found.moved, 3u);

    const auto& cup = found.spots[0];
    const Color32 under = picture.keys.GetPixel32(static_cast<int>(cup.texel.x), static_cast<int>(cup.texel.y));
    EXPECT_EQ(under, Cup) << "the U's number lay in its hollow";
    EXPECT_FLOAT_EQ(cup.radius, 4.5f) << "the middle of a bar ten texels thick";

    EXPECT_EQ(found.spots[1].texel, (Engine::Vector2{20.5f, 25.5f})) << "a number on its own segment stays";
    EXPECT_FLOAT_EQ(found.spots[1].radius, 4.0f);

    const auto& corner = found.spots[2];
    EXPECT_EQ(picture.keys.GetPixel32(static_cast<int>(corner.texel.x), static_cast<int>(corner.texel.y)), Corner);
    EXPECT_FLOAT_EQ(corner.radius, 1.5f) << "a 4 x 4 square at the picture's edge";

    EXPECT_EQ(found.spots[3].texel, (Engine::Vector2{60.5f, 60.5f})) << "a segment with no texels keeps its number place";
}

TEST(SegmentSpots, NumbersInsideTheirSegmentsNeedNoScan) {
    Engine::Image keys(40, 40, Engine::PixelFormat::RGBA32);
    keys.Fill(Hollow);
    PatternMetaData meta("one", {MetaColor{}, MetaColor{}},
                         {PatternMetaData::SegmentsList{}, PatternMetaData::SegmentsList{{SegmentModel(Hollow, 1600, 3, 7, 0)}}},
                         1, false);
    meta.Init();
    const auto found = FindSegmentSpots(meta, SegmentKeyMap::FromImage(keys));
    EXPECT_EQ(found.moved, 0u);
    ASSERT_EQ(found.spots.size(), 1u);
    EXPECT_EQ(found.spots[0].texel, (Engine::Vector2{3.5f, 7.5f}));
    EXPECT_FLOAT_EQ(found.spots[0].radius, 0.5f) << "a free radius of 0 still has the texel itself";
}

}  // namespace
