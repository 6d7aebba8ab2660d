// Preparing small source pictures: segments, joins, number places, keys, widening, softening,
// progress and the failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackagerFixture.h"
#include "engine/Log.h"
#include "tools/packager/OutlineWidening.h"
#include "tools/packager/PackagerConstants.h"
#include "tools/packager/PaletteKeys.h"

namespace PackagerTests {
namespace {

using namespace Tintora::Tools::Packager;

// The casts allow int arguments inside braces, where narrowing is an error. Values outside 0 to
// 255 would wrap.
Color32 Rgb(int r, int g, int b) { return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255}; }

TEST_F(PackagerTest, AFramedSquareIsOneSegmentAndItsFrameTakesItsKey) {
    Engine::LogCapture logs;
    WriteSource("square", Picture(12, 12).Frame());
    ASSERT_TRUE(Prepare("square"));
    ASSERT_EQ(packager->Segments().size(), 1u);
    EXPECT_EQ(packager->SourcePalletColors(), std::vector<Color32>{Red});
    // A key holds the palette number from 1 in red, the segment's number within that colour from 0
    // in green, and the outline strength in blue, which is 0 inside a segment.
    EXPECT_EQ(Key(5, 5), Rgb(1, 0, 0));
    // Outline texels take red and green from the segment that reached them, and blue 255 marks
    // them as outline.
    for (const auto& [x, y] : {std::pair{0, 0}, {11, 11}, {0, 6}, {6, 0}}) EXPECT_EQ(Key(x, y), Rgb(1, 0, 255)) << x << "," << y;
    const RawSegmentData& segment = packager->Segments()[0];
    // The interior spans 1 to 10 on both axes, and (1 + 10) / 2 is 5 in whole numbers.
    EXPECT_EQ(packager->PixelsData()->GetCoordinateX(segment.centerPixel), 5);
    EXPECT_EQ(packager->PixelsData()->GetCoordinateY(segment.centerPixel), 5);
    EXPECT_EQ(segment.centerRadius, 11);
    // Twelve rows: reports at 3, 6, 9 and 12 rows; the corners finish the widening in its second sweep.
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f, 0.6f, 0.7f, 0.8f, 0.99f, 1.0f}));
    for (const char* line : {"ColoringByNumbersPackager : PrepareContentProcess started for:square",
                             "ColoringByNumbersPackager : PrepareContentProcess : Founded 1 segments",
                             "ColoringByNumbersPackager : PrepareContentProcess : Optimized to 1 segments",
                             "ColoringByNumbersPackager : PrepareContentProcess : square SUCCESS"}) {
        EXPECT_TRUE(logs.Contains(line)) << line;
    }
    EXPECT_TRUE(logs.ContainsSubstring("ColoringByNumbersPackager : Completed : square for "));
    EXPECT_TRUE(logs.ContainsSubstring("ColoringByNumbersPackager : shift segments : "));
}

TEST_F(PackagerTest, TheSegmentAboveSurvivesAMergeAndKeepsItsPlace) {
    // Two red columns apart at the top, joined by a red band below; green between the columns.
    // The band's run meets the left column first, then the right one: the right column survives.
    WriteSource("merge", Picture(30, 20).Rect(10, 10, 10, 10, Green));
    ASSERT_TRUE(Prepare("merge"));
    ASSERT_EQ(packager->Segments().size(), 2u);
    // Green precedes red because segments keep the order of their raw indices after a merge: left
    // column 0, green 1, right column 2. Position in the list and raw index therefore differ once
    // a segment has been absorbed.
    EXPECT_EQ(packager->Segments()[0].colorOrigin, Green);
    EXPECT_EQ(packager->Segments()[1].index, 2) << "raw index of the right column";
    // The whole 30 x 20 picture less the 10 x 10 green square.
    EXPECT_EQ(packager->Segments()[1].GetPixelCount(), 500);
    // The palette follows the order of the surviving segments, so green gets number 1 and red
    // number 2 in the keys below.
    EXPECT_EQ(packager->SourcePalletColors(), (std::vector<Color32>{Green, Red}));
    EXPECT_EQ(Key(0, 0), Rgb(2, 0, 0));
    EXPECT_EQ(Key(15, 15), Rgb(1, 0, 0));
    // The survivor's own texels come first in its list.
    EXPECT_EQ(packager->Segments()[1].pixels.head, packager->PixelsData()->GetPos(20, 19));
}

TEST_F(PackagerTest, SmallRegionsJoinABigNeighbourWithinThreeTexelsOrBecomeOutline) {
    struct Case {
        int smallLength, gap, bigLength;
        bool joined;
    };
    // A region of 99 texels is small and one of 100 is not, yet a neighbour needs more than 100 to
    // take in a small one. A gap of 2 puts the nearest texels 3 apart, which still joins; a gap of
    // 3 puts them 4 apart, which does not.
    const Case cases[] = {{99, 0, 101, true}, {99, 0, 100, false}, {99, 3, 101, false}, {99, 2, 101, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.smallLength << " + " << c.gap << " + " << c.bigLength);
        // The picture is one row high, so each length is also an area.
        Picture picture(c.smallLength + c.gap + c.bigLength, 1, Green);
        picture.Rect(c.smallLength, 0, c.gap, 1, Black).Rect(c.smallLength + c.gap, 0, c.bigLength, 1, Red);
        WriteSource("join", picture);
        ASSERT_TRUE(Prepare("join"));
        ASSERT_EQ(packager->Segments().size(), 1u);
        EXPECT_EQ(packager->Segments()[0].GetPixelCount(), c.bigLength + (c.joined ? c.smallLength : 0));
        EXPECT_EQ(packager->SourcePalletColors(), std::vector<Color32>{Red});
        // Joined texels are part of the red segment and have blue 0. Otherwise they become
        // outline, which widening gives the same red and green but blue 255.
        EXPECT_EQ(Key(0, 0), Rgb(1, 0, c.joined ? 0 : 255));
    }
}

TEST_F(PackagerTest, AOneTexelDividerTakesTheKeyOfItsRightNeighbour) {
    // Each side has 10 x 10 = 100 texels, just enough not to count as small.
    WriteSource("divider", Picture(21, 10).Rect(10, 0, 1, 10, Black).Rect(11, 0, 10, 10, Blue));
    ASSERT_TRUE(Prepare("divider"));
    EXPECT_EQ(packager->SourcePalletColors(), (std::vector<Color32>{Red, Blue}));
    // The divider is equally near to both sides, so this pins the tie: the right side's palette
    // number 2 wins.
    for (int y = 0; y < 10; ++y) EXPECT_EQ(Key(10, y), Rgb(2, 0, 255)) << y;
    EXPECT_EQ(Key(9, 5), Rgb(1, 0, 0));
    EXPECT_EQ(Key(11, 5), Rgb(2, 0, 0));
}

TEST_F(PackagerTest, ADiagonalLineSoftensTheTexelsBesideIt) {
    // Each side of the line has 10 texels and would otherwise be turned into outline.
    KeepSmallSegments();
    Picture picture(5, 5);
    // The sides touch corner to corner across the line, as (1, 2) and (2, 1) do, yet must stay two
    // segments: regions connect through edges alone.
    for (int i = 0; i < 5; ++i) picture.Rect(i, i, 1, 1, Black);
    WriteSource("diagonal", picture);
    ASSERT_TRUE(Prepare("diagonal"));
    // Blue of the key texture, top row first.
    const int expected[5][5] = {{0, 0, 0, 204, 255},
                                {0, 0, 204, 255, 204},
                                {0, 204, 255, 204, 0},
                                {204, 255, 204, 0, 0},
                                {255, 204, 0, 0, 0}};
    for (int row = 0; row < 5; ++row) {
        // The table starts with the top row while row 0 of the image is the bottom one, hence 4 -
        // row.
        for (int x = 0; x < 5; ++x) EXPECT_EQ(Key(x, 4 - row).b, expected[row][x]) << x << "," << 4 - row;
    }
    // Above the line is the first segment of the colour, below it the second.
    EXPECT_EQ(Key(0, 4), Rgb(1, 0, 0));
    EXPECT_EQ(Key(4, 0), Rgb(1, 1, 0));
    EXPECT_EQ(Key(2, 2), Rgb(1, 1, 255));
    EXPECT_EQ(Key(4, 4), Rgb(1, 0, 255));
}

TEST_F(PackagerTest, WithoutPixelOutlineWidenedTexelsGetBlueZeroAndNothingSoftens) {
    packager->Options().pixelOutline = false;
    WriteSource("plain", Picture(12, 12).Frame());
    ASSERT_TRUE(Prepare("plain"));
    // The frame takes the segment's key with the same blue as its interior, so the two can no
    // longer be told apart.
    EXPECT_EQ(Key(0, 0), Rgb(1, 0, 0));
    // The closing 1.0 is not reported without the pixel outline.
    EXPECT_EQ(progress.back(), 0.99f);
}

TEST_F(PackagerTest, ProgressFollowsTheRuleForAnyHeight) {
    for (const int height : {10, 7}) {
        SCOPED_TRACE(height);
        WriteSource("tall", Picture(20, height));
        ASSERT_TRUE(Prepare("tall"));
        std::vector<float> expected;
        // Height 10 gives an interval of 2 and five reports, height 7 an interval of 1 and seven.
        // Heights below 4 would make it 0 and the remainder below undefined.
        const int interval = height / 4;
        for (int rows = 1; rows <= height; ++rows) {
            if (rows % interval == 0) expected.push_back(static_cast<float>(0.5 * rows / height));
        }
        // No outline texel: the widening reports nothing.
        expected.insert(expected.end(), {0.6f, 0.7f, 0.8f, 1.0f});
        EXPECT_EQ(progress, expected);
    }
}

TEST_F(PackagerTest, APaletteHoldsAtMost253Colours) {
    KeepSmallSegments();
    for (const int colours : {253, 254}) {
        SCOPED_TRACE(colours);
        Picture picture(colours, 1);
        // Red runs from 1 to 254, so each texel has a colour of its own and none is black.
        for (int x = 0; x < colours; ++x) picture.Rect(x, 0, 1, 1, Rgb(x + 1, 7, 9));
        WriteSource("colours", picture);
        const bool prepared = Prepare("colours");
        EXPECT_EQ(prepared, colours == 253);
        if (prepared) {
            // The last of 253 colours has palette number 253, since numbering starts at 1.
            EXPECT_EQ(Key(252, 0), Rgb(253, 0, 0));
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{TooManyColorsError});
            EXPECT_FALSE(errorColor.has_value());
            // The preceding pass succeeded, so this also shows that a failed preparation drops the
            // earlier texture.
            EXPECT_EQ(packager->SegmentsTexture(), nullptr);
        }
    }
}

TEST_F(PackagerTest, OneColourHoldsAtMost254Segments) {
    KeepSmallSegments();
    for (const int segments : {254, 255}) {
        SCOPED_TRACE(segments);
        // Red texels at even x with black between them: 254 segments need 2 * 254 - 1 = 507
        // texels.
        Picture picture(2 * segments - 1, 1);
        for (int x = 1; x < 2 * segments - 1; x += 2) picture.Rect(x, 0, 1, 1, Black);
        WriteSource("many", picture);
        const bool prepared = Prepare("many");
        EXPECT_EQ(prepared, segments == 254);
        if (prepared) {
            // Green counts segments from 0, so the 254th one, at x = 506, has 253.
            EXPECT_EQ(Key(2 * segments - 2, 0).g, 253);
        } else {
            EXPECT_EQ(errors, std::vector<std::string>{"ColoringContentPackager : ERROR : you have more that 256 "
                                                       "segments of one color\nRGBA(200, 30, 30, 255)"});
            // Unlike the palette limit, this failure names a colour, so the optional must be
            // filled.
            EXPECT_EQ(errorColor, Red);
        }
    }
}

TEST_F(PackagerTest, ANumberPlaceWalkLeavingTheImageEndsOnItsStartTexel) {
    KeepSmallSegments();
    WriteSource("edge", Picture(10, 3).Rect(6, 0, 4, 3, Black));
    ASSERT_TRUE(Prepare("edge"));
    const RawSegmentData& segment = packager->Segments()[0];
    // Box centre (2, 1); every left walk runs off the image and so ends where it started.
    EXPECT_EQ(packager->PixelsData()->GetCoordinateX(segment.centerPixel), 5);
    EXPECT_EQ(packager->PixelsData()->GetCoordinateY(segment.centerPixel), 1);
    EXPECT_EQ(segment.centerRadius, 0);
}

TEST_F(PackagerTest, AnLShapedSegmentPlacesItsNumberOnItself) {
    KeepSmallSegments();
    // Red L along the left and bottom edges; its box centre (3, 3) is black.
    WriteSource("ell", Picture(8, 8).Rect(2, 2, 6, 6, Black));
    ASSERT_TRUE(Prepare("ell"));
    const RawSegmentData& segment = packager->Segments()[0];
    // The label rather than an exact position is checked: the place may move, but must stay on the
    // red texels.
    EXPECT_EQ(packager->PixelsData()->Segment(segment.centerPixel), 0);
}

TEST_F(PackagerTest, PicturesWithNothingToColourEndWithAMessage) {
    struct Case {
        const char* name;
        Picture picture;
    };
    // The two squares have 25 texels each and no big neighbour, so they become outline and leave
    // no segment, just as an entirely black picture does.
    const Case cases[] = {{"all outline", Picture(16, 16, Black)},
                          {"only small regions", Picture(16, 16, Black).Rect(2, 2, 5, 5, Red).Rect(9, 9, 5, 5, Green)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSource("empty", c.picture);
        EXPECT_FALSE(Prepare("empty"));
        EXPECT_EQ(errors, std::vector<std::string>{NoSegmentsError});
        EXPECT_TRUE(packager->Segments().empty());
    }
}

TEST(OutlineWidening, ASweepWithoutSegmentTexelsRecoloursNothingAndStops) {
    Engine::Image black(4, 4, Engine::PixelFormat::RGBA32);
    black.Fill(Black);
    TexturePixelsData pixels(black);
    RawSegmentData outline(Black, -1);
    // With each texel labelled as outline there is no key to spread from.
    for (TexelIndex t = 0; t < pixels.PixelsCount(); ++t) pixels.AddPixel(outline, OutlineLabel, t);
    pixels.Recolor(outline, ColoringConstants::ColorOutlineMap);
    OutlineWidening widening(pixels, outline, true);
    // Zero recoloured texels is the signal to stop. IsComplete stays false here, so a loop waiting
    // for it alone would never end.
    EXPECT_EQ(widening.RunSweep(), 0);
    EXPECT_FALSE(widening.IsComplete());
}

TEST_F(PackagerTest, BadSourcesFailThatPictureWithAMessage) {
    // The PNG signature followed by the length (13) and the name of the header chunk.
    const std::vector<uint8_t> header{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    auto withSize = [&](uint32_t width, uint32_t height, uint8_t depth, uint8_t type) {
        std::vector<uint8_t> bytes = header;
        for (const uint32_t v : {width, height}) {
            // PNG stores sizes with the most significant byte first: 8193 becomes 0, 0, 32, 1.
            for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<uint8_t>(v >> shift));
        }
        // Depth and colour type are followed by three zero method bytes and four filler bytes in
        // the checksum's place. No image data follows.
        bytes.insert(bytes.end(), {depth, type, 0, 0, 0, 1, 2, 3, 4});
        return bytes;
    };
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;
        const char* message;
    };
    // Size, colour type and depth are each refused with a message of their own. The "truncated"
    // header describes an acceptable 10 x 10 RGB image, so that case gets as far as the decoding.
    const Case cases[] = {
        {"missing", std::nullopt, "can't read"},
        {"corrupt", std::vector<uint8_t>{'n', 'o', 't', ' ', 'p', 'n', 'g'}, "not a PNG image"},
        {"huge", withSize(8193, 10, 8, 6), "the image is 8193 x 10"},
        {"grey", withSize(10, 10, 8, 0), "greyscale, not 8-bit RGB or RGBA"},
        {"sixteen", withSize(10, 10, 16, 6), "16-bit channels"},
        {"truncated", withSize(10, 10, 8, 2), "not a readable PNG image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without bytes no file is written, which makes the "missing" case.
        if (c.bytes) WriteSourceBytes(c.name, "segments.png", *c.bytes);
        EXPECT_FALSE(Prepare(c.name));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        EXPECT_EQ(packager->SegmentsTexture(), nullptr);
    }
}

TEST_F(PackagerTest, AddressesThatLeaveTheirFolderAreRefused) {
    WriteSource("kept", Picture(12, 12).Frame());
    // An empty address or "." would name the Content folder itself and ".." its parent. The rest
    // hold a separator of either kind or a control character; the \x01 escape ends before the "n",
    // which is no hex digit.
    for (const std::string& address : std::vector<std::string>{"..", ".", "", "a/b", "/abs", "a\\b", "bad\x01name"}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(Prepare(address));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("the picture address"), std::string::npos) << errors[0];
        // A refused address leaves nothing prepared, so Pack has no folder to write to.
        EXPECT_FALSE(Pack().ok) << "nothing prepared";
    }
    EXPECT_TRUE(Engine::Files::Exists(SourceFolder("kept") / "segments.png"));
}

}  // namespace
}  // namespace PackagerTests
