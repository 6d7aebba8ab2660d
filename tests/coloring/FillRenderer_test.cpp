// The bake of the fill renderer on the GL device: what it writes, computed here from the fill
// shader's rules, and a bake bounded to a segment's box equal to a pass over the whole texture.

#include <gtest/gtest.h>

#include "ColoringFixture.h"
#include "coloring/FillRenderer.h"

namespace ColoringTests {
namespace {

using Tintora::Coloring::FillRenderer;
using Tintora::Coloring::SegmentKeyMap;

// A key 16 wide and 8 high: three segments of colour 0 side by side in the bottom rows, one of
// colour 1 above an outline row, with a soft ring.
KeyPicture WideKey() {
    KeyPicture key(16, 8);
    key.Fill(0, 0, 5, 4, {1, 0, 0}).Fill(5, 0, 6, 4, {1, 1, 0}).Fill(11, 0, 5, 4, {1, 2, 0});
    key.Fill(0, 4, 16, 1, {0, 0, 255}).Fill(0, 5, 16, 3, {2, 0, 0}).Fill(0, 5, 16, 1, {2, 0, 102});
    key.Palette({{200, 30, 30, 255}, {0, 0, 0, 255}});
    return key;
}

// The progress texel (x, y) of a side x side progress over this key, after the listed segments
// were baked in these colours: the key texel it samples is (floor((x + 0.5) w / side),
// floor((y + 0.5) h / side)).
Color32 ExpectedProgress(const KeyPicture& key, int side, int x, int y,
                         const std::vector<std::pair<Color32, Color32>>& bakedKeyAndColor) {
    const int keyX = static_cast<int>((x + 0.5) * key.Width() / side);
    const int keyY = static_cast<int>((y + 0.5) * key.Height() / side);
    const Color32 texel = key.Key(keyX, keyY);
    for (const auto& [baked, color] : bakedKeyAndColor) {
        if (texel.r >= 1 && texel.r == baked.r && texel.g == baked.g) {
            const bool black = color.r == 0 && color.g == 0 && color.b == 0;
            return black ? Color32{1, 1, 1, 255} : Color32{color.r, color.g, color.b, 255};
        }
    }
    return {0, 0, 0, 0};
}

void ExpectRgb(const Image& actual, const std::function<Color32(int, int)>& expected) {
    int wrong = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            const Color32 a = actual.GetPixel32(x, y), e = expected(x, y);
            if ((a.r != e.r || a.g != e.g || a.b != e.b) && wrong++ < 4) {
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << int(a.r) << "," << int(a.g) << "," << int(a.b)
                              << " not " << int(e.r) << "," << int(e.g) << "," << int(e.b);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

class FillRendererTest : public ColoringTest {
protected:
    // Bakes segments in turn, each one as the current fill, and the last one once more.
    // The progress is `side` square (the key's width when 0).
    Image BakeInTurn(bool bounded, int side = 0, int tileSide = FillRenderer::BakeTileSide) {
        FillRenderer renderer(*FillRenderer::DefaultMaterial());
        renderer.SetBoundedBakes(bounded);
        renderer.SetBakeTileSide(tileSide);
        renderer.CreateProgressTextures(side > 0 ? side : key.Width());
        auto texture = key.MakePicture()->TextureSegments();
        renderer.SetKeyTexture(texture);
        PatternMetaData meta;
        EXPECT_TRUE(meta.ReadFromText(key.MetaText()).ok);
        meta.Init();
        renderer.ScanSegmentBounds(SegmentKeyMap::FromImage(key.Pixels()), meta);
        renderer.Bake();
        for (const auto& [segmentKey, color] : baked) {
            const SegmentModel& segment = *meta.GetSegmentByColorKey(segmentKey);
            renderer.SetFill(segment, {0.5f, 0.5f}, Engine::Color::FromColor32(color), 0.0, 1.0f);
            renderer.Bake();
        }
        renderer.Bake();  // a second bake of the same fill changes nothing
        return Read(renderer.CurrentProgress());
    }

    KeyPicture key = WideKey();
    std::vector<std::pair<Color32, Color32>> baked{
        {{1, 1, 0}, {200, 30, 30, 255}}, {{2, 0, 0}, {0, 0, 0, 255}}, {{1, 2, 0}, {10, 250, 0, 255}}};
};

TEST_F(FillRendererTest, ABakeBoundedToTheSegmentsBoxEqualsAPassOverTheWholeTexture) {
    const int side = key.Width();
    const auto expected = [&](int x, int y) { return ExpectedProgress(key, side, x, y, baked); };
    ExpectRgb(BakeInTurn(false), expected);
    ExpectRgb(BakeInTurn(true), expected);
}

// A commit goes through the bake tile a tile at a time; tiles that do not divide the texture
// (or a segment's box) leave short tiles at its right and top edges, which are written too.
TEST_F(FillRendererTest, ABakeInTilesSmallerThanTheTextureWritesWhatOnePassWould) {
    const int side = key.Width();
    const auto expected = [&](int x, int y) { return ExpectedProgress(key, side, x, y, baked); };
    for (const int tileSide : {1, 3, 5, side - 1}) {
        SCOPED_TRACE(tileSide);
        ExpectRgb(BakeInTurn(false, 0, tileSide), expected);
        ExpectRgb(BakeInTurn(true, 0, tileSide), expected);
    }
}

// A progress narrower than the key (a replay's, made the size it is shown at) samples the key at
// its texels' centres in both directions, and a bounded bake still equals the whole pass.
TEST_F(FillRendererTest, AProgressNarrowerThanTheKeyBakesItsBoundedBoxesAsAWholePass) {
    constexpr int Side = 8;  // half the key's 16 columns
    const Image full = BakeInTurn(false, Side);
    ASSERT_EQ(full.Width(), Side);
    const auto expected = [&](int x, int y) { return ExpectedProgress(key, Side, x, y, baked); };
    ExpectRgb(full, expected);
    ExpectRgb(BakeInTurn(true, Side), expected);
    ExpectRgb(BakeInTurn(true, Side, 3), expected);
}

TEST_F(FillRendererTest, BakingManySegmentsInOnePassWritesEachInItsPaletteColour) {
    FillRenderer renderer(*FillRenderer::DefaultMaterial());
    renderer.CreateProgressTextures(key.Width());
    renderer.SetKeyTexture(key.MakePicture()->TextureSegments());
    PatternMetaData meta;
    ASSERT_TRUE(meta.ReadFromText(key.MetaText()).ok);
    meta.Init();
    const std::vector<const SegmentModel*> segments{meta.SegmentsFlatList()[0], meta.SegmentsFlatList()[3]};
    renderer.BakeSegments(segments, meta);
    const std::vector<std::pair<Color32, Color32>> expectedBakes{{{1, 0, 0}, {200, 30, 30, 255}},
                                                                 {{2, 0, 0}, {0, 0, 0, 255}}};
    const auto expected = [&](int x, int y) { return ExpectedProgress(key, key.Width(), x, y, expectedBakes); };
    ExpectRgb(Read(renderer.CurrentProgress()), expected);
}

// A read back of the progress reads only the boxes of what was committed since the last read;
// after a restore, or a commit whose box is not known (before the key scan), it reads everything.
TEST_F(FillRendererTest, AReadBackReadsOnlyWhatWasCommittedSinceTheLastRead) {
    FillRenderer renderer(*FillRenderer::DefaultMaterial());
    const int side = key.Width();
    renderer.CreateProgressTextures(side);
    renderer.SetKeyTexture(key.MakePicture()->TextureSegments());
    PatternMetaData meta;
    ASSERT_TRUE(meta.ReadFromText(key.MetaText()).ok);
    meta.Init();
    Engine::Texture2D saved(side, side, Engine::PixelFormat::RGB24);
    constexpr Color32 Mark{9, 9, 9, 255};
    // Marks a texel of the segment keyed (1, 2) at the right, which no bake below changes.
    const auto mark = [&] {
        std::vector<Color32> pixels = saved.GetPixels32();
        pixels[static_cast<size_t>(1 * side + 14)] = Mark;
        ASSERT_TRUE(saved.SetPixels32(pixels));
    };
    const auto bake = [&](Color32 segmentKey, Color32 color) {
        renderer.SetFill(*meta.GetSegmentByColorKey(segmentKey), {0.5f, 0.5f}, Engine::Color::FromColor32(color), 0.0, 1.0f);
        renderer.Bake();
    };
    std::vector<std::pair<Color32, Color32>> expected;
    const auto expectedAt = [&](int x, int y) {
        return x == 14 && y == 1 ? Mark : ExpectedProgress(key, side, x, y, expected);
    };

    // Before the scan no box is known: everything is read.
    mark();
    bake({1, 0, 0}, {200, 30, 30, 255});
    expected.push_back({{1, 0, 0}, {200, 30, 30, 255}});
    EXPECT_TRUE(renderer.IsWholeProgressUnread());
    ASSERT_TRUE(renderer.ReadChangedProgress(saved));
    ExpectRgb(saved.Pixels(), [&](int x, int y) { return ExpectedProgress(key, side, x, y, expected); });

    renderer.ScanSegmentBounds(SegmentKeyMap::FromImage(key.Pixels()), meta);
    mark();
    bake({2, 0, 0}, {0, 0, 0, 255});
    bake({1, 1, 0}, {10, 250, 0, 255});
    expected.push_back({{2, 0, 0}, {0, 0, 0, 255}});
    expected.push_back({{1, 1, 0}, {10, 250, 0, 255}});
    EXPECT_FALSE(renderer.IsWholeProgressUnread());
    ASSERT_TRUE(renderer.ReadChangedProgress(saved));
    ExpectRgb(saved.Pixels(), expectedAt);

    // Nothing committed since: a read changes nothing.
    ASSERT_TRUE(renderer.ReadChangedProgress(saved));
    ExpectRgb(saved.Pixels(), expectedAt);

    // A restore replaces everything.
    saved.Apply(false);
    renderer.RestoreProgress(saved);
    renderer.Bake();
    EXPECT_TRUE(renderer.IsWholeProgressUnread());
    renderer.MarkProgressRead();
    EXPECT_FALSE(renderer.IsWholeProgressUnread());
}

}  // namespace
}  // namespace ColoringTests
