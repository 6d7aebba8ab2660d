// The picture's "meta": its JSON, its checks, the colour order and the key lookup.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../PatternTestData.h"

namespace ColoringTests {
namespace {

using ::testing::ElementsAreArray;

// Feeds picture metas as JSON text through ReadFromText, calls Init, and only then asks the model
// for its colours, segments and order. MetaText turns lists of areas into that JSON, keying each
// segment with red = colour index + 1 and green = its index within the colour. Two tables of cases
// drive the colour order and the refused inputs; plain tests cover the JSON form and the lookup by
// key.
struct SortCase {
    const char* name;
    std::vector<std::vector<int>> areasPerColor;
    std::vector<int> sorted;
};

class ColorSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(ColorSort, NumbersColoursBySegmentCountAmongColoursWithABigSegment) {
    PatternMetaData meta;
    ASSERT_TRUE(meta.ReadFromText(MetaText(GetParam().areasPerColor)).ok);
    meta.Init();
    EXPECT_THAT(meta.SortedColors(), ElementsAreArray(GetParam().sorted));
    // GetSortedColorIndex has to be the inverse of SortedColors: with {2, 3, 0, 1}, colour 0 must
    // answer position 2.
    for (size_t position = 0; position < GetParam().sorted.size(); ++position) {
        EXPECT_EQ(meta.GetSortedColorIndex(GetParam().sorted[position]), static_cast<int>(position));
    }
    meta.Init();
    EXPECT_THAT(meta.SortedColors(), ElementsAreArray(GetParam().sorted)) << "a second Init keeps the order";
}

// In "Example" colours 0, 2 and 3 have an area above 15000 and go first by rising segment count: 2
// and 3 tie at three and keep index order, then 0 with five. Colour 1 has the fewest segments, but
// 500 is no big area, so it comes last. "ExactlyOptimalIsNotPromoted" makes the limit strict:
// 15001 moves forward, 15000 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorSort,
    ::testing::Values(
        // Biggest areas 20000, 500, 16000, 30000 with 5, 1, 3, 3 segments.
        SortCase{"Example", {{20000, 1, 1, 1, 1}, {500}, {16000, 1, 1}, {30000, 1, 1}}, {2, 3, 0, 1}},
        SortCase{"NoBigSegmentKeepsIndexOrder", {{900, 1, 1}, {15000}, {100, 100}}, {0, 1, 2}},
        SortCase{"ExactlyOptimalIsNotPromoted", {{1, 1, 1}, {15000}, {15001, 1}}, {2, 0, 1}},
        SortCase{"EachChallengerMustBeatTheCurrentCandidate",
                 {{1, 1, 1, 1}, {16000, 1, 1}, {17000, 1}, {18000, 1, 1}}, {2, 1, 3, 0}},
        SortCase{"TiesKeepTheEarlierColour", {{1, 1, 1}, {16000}, {17000}}, {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A d list holds red key, green key, area, x, y and radius, so colour 0's second segment, of area
// 40, becomes [1,1,40,1,0,3].
TEST(PatternMetaDataJson, WritesCompactInThePackagersOrderAndReadsAnyOrderIgnoringUnknownKeys) {
    const std::string written = MetaText({{120, 40}}, "cat");
    EXPECT_EQ(written,
              R"({"_id":"cat","_colors":[{"r":0,"g":20,"b":30,"a":255}],)"
              R"("_segmentsList":[{"Segments":[{"d":[1,0,120,0,0,3]},{"d":[1,1,40,1,0,3]}]}],)"
              R"("_formatVersion":1,"_detailsFeature":false})");

    PatternMetaData meta;
    // The channels run backwards and the lists come before the colours, so values must be matched
    // by key name, not by place.
    ASSERT_TRUE(meta.ReadFromText(R"({"_detailsFeature":true,"future":[1,2],"_segmentsList":[{"Segments":[{"d":[1,0,7,1,2,3]}]}],)"
                                  R"("_colors":[{"a":255,"b":3,"g":2,"r":1}],"_formatVersion":9})")
                    .ok);
    meta.Init();
    EXPECT_TRUE(meta.IsDetailsFeatureSupported());
    EXPECT_EQ(meta.Id(), "") << "a missing key keeps its initial value";
    EXPECT_EQ(meta.GetColorByIndex(0), (Engine::Color32{1, 2, 3, 255}));
    EXPECT_EQ(meta.Stored()._formatVersion, 9) << "the version is not checked";
    ASSERT_EQ(meta.SegmentsFlatList().size(), 1u);
    const SegmentModel& segment = *meta.SegmentsFlatList()[0];
    EXPECT_EQ(segment.ColorIndex(), 0);
    EXPECT_EQ(segment.Index(), 0);
    EXPECT_EQ(segment.GetArea(), 7);
    EXPECT_EQ(segment.NumberPlace().x, 1.0f);
    EXPECT_EQ(segment.NumberPlace().y, 2.0f);
    EXPECT_EQ(segment.GetNumberRadius(), 3);
    EXPECT_EQ(segment.ColorKey(), (Engine::Color32{1, 0, 0, 0}));
}

struct BoundsCase {
    const char* name;
    std::string text;
    const char* problem;
};

std::string ManyColors(int count) {
    std::vector<std::vector<int>> colors(static_cast<size_t>(count), std::vector<int>{});
    return MetaText(colors);
}

class MetaBounds : public ::testing::TestWithParam<BoundsCase> {};

// In a case like "WrongGreen" the colour itself is valid and only its segment is refused, so a
// read that stored values before checking them all would leave one colour after Init.
TEST_P(MetaBounds, AMetaBeyondTheModelIsRefusedAndLeavesTheModelAsItWas) {
    PatternMetaData meta;
    const Engine::OperationResult read = meta.ReadFromText(GetParam().text);
    EXPECT_FALSE(read.ok);
    EXPECT_THAT(read.error, ::testing::HasSubstr(GetParam().problem));
    meta.Init();
    EXPECT_EQ(meta.ColorsCount(), 0);
    EXPECT_TRUE(meta.SegmentsFlatList().empty());
}

// Colour 0's first segment must be keyed 1, 0, so a red of 9 and a green of 4 each fail alone.
// "TooLong" is blanks, one byte over the limit; the message must be about length, so size is
// checked before parsing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MetaBounds,
    ::testing::Values(
        BoundsCase{"TooManyColours", ManyColors(254), "254 colours"},
        BoundsCase{"AListMissing", R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[]})", "0 segment lists"},
        BoundsCase{"TooManySegments", MetaText({std::vector<int>(255, 100)}), "255 segments"},
        BoundsCase{"ShortSegment", R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[{"Segments":[{"d":[1,0,5]}]}]})",
                   "3 values"},
        BoundsCase{"WrongRed", R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[{"Segments":[{"d":[9,0,5,0,0,1]}]}]})",
                   "keyed 9, 0"},
        BoundsCase{"WrongGreen", R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[{"Segments":[{"d":[1,4,5,0,0,1]}]}]})",
                   "keyed 1, 4"},
        BoundsCase{"NegativeArea", R"({"_colors":[{"r":1,"g":1,"b":1,"a":255}],"_segmentsList":[{"Segments":[{"d":[1,0,-5,0,0,1]}]}]})",
                   "area -5"},
        BoundsCase{"ChannelOutOfRange", R"({"_colors":[{"r":300,"g":1,"b":1,"a":255}],"_segmentsList":[{"Segments":[]}]})",
                   "'_colors[0].r'"},
        BoundsCase{"NotJson", "{\"_colors\":[", "can't parse"},
        BoundsCase{"TooLong", std::string(PatternMetaData::MaxTextBytes + 1, ' '), "bytes long"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternMetaDataLookup, AKeyNamesItsSegmentObjectAndKeysOutsideTheListsNameNone) {
    PatternMetaData meta;
    ASSERT_TRUE(meta.ReadFromText(MetaText({{100, 200}, {300}})).ok);
    meta.Init();
    const auto flat = meta.SegmentsFlatList();
    ASSERT_EQ(flat.size(), 3u);
    EXPECT_EQ(meta.GetSegmentByColorKey({1, 1, 0, 255}), flat[1]);
    EXPECT_EQ(meta.GetSegmentByColorKey({2, 0, 77, 0}), flat[2]) << "blue and alpha are not part of the key";
    // In turn: red 0, which stands for no colour; a green past colour 0's two segments; a red past
    // the two colours; both far outside.
    for (const Engine::Color32 key : {Engine::Color32{0, 0, 255, 255}, Engine::Color32{1, 2, 0, 255},
                                      Engine::Color32{3, 0, 0, 255}, Engine::Color32{255, 255, 0, 255}}) {
        EXPECT_EQ(meta.GetSegmentByColorKey(key), nullptr) << int(key.r) << ", " << int(key.g);
    }
    // The argument is the red key, so 2 means colour 1 with its single segment. The area and count
    // getters below take a plain colour index instead, and answer 0 outside the palette.
    EXPECT_EQ(meta.GetSegmentsByColorKey(0), nullptr);
    EXPECT_EQ(meta.GetSegmentsByColorKey(2)->size(), 1u);
    EXPECT_EQ(meta.FlatIndexOf(*flat[2]), 2);
    const SegmentModel copy = *flat[2];
    EXPECT_EQ(meta.FlatIndexOf(copy), -1) << "segments are known by their object";
    EXPECT_EQ(meta.GetBiggestSegmentArea(0), 200);
    EXPECT_EQ(meta.GetBiggestSegmentArea(5), 0);
    EXPECT_EQ(meta.GetSegmentsCount(-1), 0);
}

}  // namespace
}  // namespace ColoringTests
