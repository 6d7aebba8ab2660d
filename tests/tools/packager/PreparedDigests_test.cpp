// Whole preparations of larger pictures, pinned by digests of everything they produce: the baked
// key texture, the palette, the segments (raw index, colours, area, box, number place and the
// order of their texels), the outline's texel order, the progress reports and the packed meta.
// Any change to the order in which segments survive, are numbered or list their texels shows
// up here, so reworking the preparation for speed cannot change a result unnoticed.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "PackagerFixture.h"
#include "engine/Hash.h"

namespace PackagerTests {
namespace {

using namespace Tintora::Tools::Packager;

// Teeth one texel wide with black between them, joined by a spine along the bottom rows.
Picture Comb(int side) {
    Picture comb(side, side, Black);
    for (int x = 0; x < side; x += 2) comb.Rect(x, 0, 1, side, Red);
    return comb.Rect(0, 0, side, 4, Red);
}

// Deterministic pseudo-random numbers (a linear congruential generator).
struct Lcg {
    uint32_t state;
    int Next(int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// Columns of cells in a few colours (equal neighbours merge into irregular regions), some cells
// framed in black, black diagonals, and specks small enough to be joined or made outline.
Picture Patchwork() {
    constexpr int Width = 240;
    constexpr int Height = 180;
    const Color32 colours[] = {Red, Green, Blue, {220, 200, 40, 255}, {120, 60, 160, 255}, {240, 240, 240, 255}};
    Picture picture(Width, Height, Green);
    Lcg random{12345};
    for (int x = 0; x < Width;) {
        const int columnWidth = 6 + random.Next(30);
        for (int y = 0; y < Height;) {
            const int cellHeight = 5 + random.Next(40);
            const int w = std::min(columnWidth, Width - x);
            const int h = std::min(cellHeight, Height - y);
            picture.Rect(x, y, w, h, colours[random.Next(6)]);
            if (random.Next(3) == 0) {
                picture.Rect(x, y, w, 1, Black).Rect(x, y, 1, h, Black);
            }
            y += cellHeight;
        }
        x += columnWidth;
    }
    for (int d = 0; d < Width + Height; d += 37) {
        for (int i = 0; i < Height; ++i) {
            if (d - i >= 0 && d - i < Width) picture.Rect(d - i, i, 1, 1, Black);
        }
    }
    for (int speck = 0; speck < 40; ++speck) {
        const int w = 1 + random.Next(12);
        const int h = 1 + random.Next(12);
        picture.Rect(random.Next(Width - w), random.Next(Height - h), w, h, colours[random.Next(6)]);
    }
    return picture;
}

std::string Digest(const std::vector<int32_t>& values) {
    return Engine::Hash::Md5Hex(std::span(reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(int32_t)));
}

int32_t Channels(Color32 color) { return color.r | color.g << 8 | color.b << 16 | color.a << 24; }

struct Digests {
    std::string keys;
    std::string palette;
    std::string segments;
    std::string outline;
    std::string progress;
    std::string meta;
};

class PreparedDigestsTest : public PackagerTest {
protected:
    Digests PrepareAndDigest(const std::string& address) {
        Digests digests;
        if (!Prepare(address)) return digests;
        const TexturePixelsData& pixels = *packager->PixelsData();
        const Engine::Image& keys = packager->SegmentsTexture()->Pixels();
        digests.keys = Engine::Hash::Md5Hex(std::span(keys.Data(), keys.SizeBytes()));

        std::vector<int32_t> palette;
        for (const Color32 color : packager->SourcePalletColors()) palette.push_back(Channels(color));
        digests.palette = Digest(palette);

        std::vector<int32_t> segments;
        for (const RawSegmentData& segment : packager->Segments()) {
            segments.insert(segments.end(), {segment.index, Channels(segment.colorOrigin), Channels(segment.colorKey),
                                             segment.GetPixelCount(), segment.xMin, segment.xMax, segment.yMin, segment.yMax,
                                             segment.centerPixel, segment.centerRadius});
            pixels.ForEachTexel(segment, [&](TexelIndex texel) { segments.push_back(texel); });
        }
        digests.segments = Digest(segments);

        const std::vector<TexelIndex> outline = pixels.GetPixelsList(packager->OutlineSegment());
        digests.outline = Digest(std::vector<int32_t>(outline.begin(), outline.end()));

        std::vector<int32_t> reports;
        for (const float value : progress) reports.push_back(static_cast<int32_t>(value * 1000000.0f));
        digests.progress = Digest(reports);

        if (!Pack().ok) return digests;
        digests.meta = Engine::Hash::Md5Hex(Engine::Files::ReadText(PackageFolder(address) / "meta").value);
        return digests;
    }
};

TEST_F(PreparedDigestsTest, PreparationsOfLargerPicturesKeepTheirResults) {
    struct Case {
        const char* address;
        // Writes the source and sets the options.
        std::function<void()> setUp;
        Digests expected;
    };
    const Case cases[] = {
        {"comb",
         [this] { WriteSource("comb", Comb(64)); },
         {"584cae92c6b9016983783501573c1ab5",
          "6478f998fb9120783f6e56cfc787f859",
          "aeb349935db3a52bf0675e70f3f9564b",
          "208d657bd2dc09a40218b831128e3c2e",
          "5a1b62d4a83e380e2e8d5718001c197d",
          "90b19f43c86c9b6169e16d12e7a52c89"}},
        {"patchwork",
         [this] { WriteSource("patchwork", Patchwork()); },
         {"43a7e37b24e2b8bb5add9e6530b0075f",
          "d9b4dd51c1dc66fe7bb14e4c6b47cdd8",
          "ff7b92ab0ef7710e282148e337a67c4a",
          "96736bf3c4d7e7bc541cc3e8da253b70",
          "5a1b62d4a83e380e2e8d5718001c197d",
          "8da92be29db89c68a9590c8ab4cb6fd4"}},
        {"patchwork_kept",
         [this] {
             WriteSource("patchwork_kept", Patchwork());
             KeepSmallSegments();
             packager->Options().pixelOutline = false;
         },
         {"13e965ce8eef1b3ddbeaa66f70154969",
          "34d4ab420cb8bf191c1ac49fe25821c7",
          "b9f961eeac749be1ca153161a5595e94",
          "96736bf3c4d7e7bc541cc3e8da253b70",
          "ccf4e6fb951005c176af415bf80d8785",
          "793d15fb32b5fb2612d2aa0bfd292913"}},
        {"pattern_tiles",
         [this] {
             // A fixed copy of a glazed-tiles picture the game once bundled: the bundled
             // pictures are redrawn from time to time, these digests stay.
             const auto source = Engine::Files::ReadBytes(TINTORA_SOURCE_DIR "/tests/tools/packager/data/glazed_tiles.png");
             ASSERT_TRUE(source.ok);
             WriteSourceBytes("pattern_tiles", "segments.png", source.value);
         },
         {"31e359638d43b2fa6c419bae75b7b575",
          "ed295cc6c5e49a7fbb90e7361d68b9c6",
          "ad4337676f66e6e0458a3b741517a1cb",
          "734343698848ddeedd8d8ac8f611eaf6",
          "5a1b62d4a83e380e2e8d5718001c197d",
          "489ceeebd7a5acd970271a99080ca3be"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        packager->Options() = {};
        c.setUp();
        const Digests actual = PrepareAndDigest(c.address);
        EXPECT_EQ(actual.keys, c.expected.keys);
        EXPECT_EQ(actual.palette, c.expected.palette);
        EXPECT_EQ(actual.segments, c.expected.segments);
        EXPECT_EQ(actual.outline, c.expected.outline);
        EXPECT_EQ(actual.progress, c.expected.progress);
        EXPECT_EQ(actual.meta, c.expected.meta);
    }
}

}  // namespace
}  // namespace PackagerTests
