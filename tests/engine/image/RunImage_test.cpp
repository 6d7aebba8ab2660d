// A picture kept as runs of equal pixels: it reads back, row by row and pixel by pixel, as the
// pixels it was made of, takes far less room than they do for flat areas, and encodes to the very
// PNG bytes the pixels would.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/image/ImageCodecs.h"
#include "engine/image/PixelRows.h"
#include "engine/image/RunImage.h"

using namespace Engine;

namespace {

// Builds small pictures from per-pixel functions, turns them into RunImage and checks the runs
// against the plain Image they came from. That Image is the reference throughout: each edit to the
// runs is repeated on it, and the two are then compared. Comparing with a fresh
// RunImage::FromImage as well checks the runs themselves, since a picture could read back
// correctly while split into more runs than it needs. The table of cases is shared, and some tests
// pick a case by its index.
struct Case {
    const char* name;
    int width;
    int height;
    PixelFormat format;
    std::function<Color32(int, int)> pixel;
};

Image Picture(const Case& c) {
    Image image(c.width, c.height, c.format);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) image.SetPixel32(x, y, c.pixel(x, y));
    }
    return image;
}

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. Two tests use Cases()[2], so a case inserted before "segments on black" changes what
// they check.
const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"one pixel", 1, 1, PixelFormat::RGB24, [](int, int) { return Color32{9, 8, 7, 255}; }},
        {"flat", 40, 3, PixelFormat::RGB24, [](int, int) { return Color32{0, 0, 0, 255}; }},
        {"segments on black", 64, 48, PixelFormat::RGB24,
         [](int x, int y) {
             // Black lines cut the picture into cells 15 pixels wide and 11 high. The blue value
             // of 1 keeps the first cell, whose red and green are 0, distinct from the black
             // around it.
             if (x % 16 == 0 || y % 12 == 0) return Color32{0, 0, 0, 255};
             return Color32{static_cast<uint8_t>(x / 16 * 60), static_cast<uint8_t>(y / 12 * 50), 1, 255};
         }},
        {"a change at every pixel", 17, 5, PixelFormat::RGB24,
         [](int x, int y) { return Color32{static_cast<uint8_t>(x * 13 + y), static_cast<uint8_t>(x), 3, 255}; }},
        {"alpha alone differs", 12, 4, PixelFormat::RGBA32,
         [](int x, int) { return Color32{5, 5, 5, static_cast<uint8_t>(x < 6 ? 255 : 128)}; }},
    };
    return cases;
}

TEST(RunImage, ReadsBackAsThePixelsItWasMadeOfAndEncodesToTheSamePng) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const Image image = Picture(c);
        const RunImage runs = RunImage::FromImage(image);
        // The sizes are asserted, not just expected, because the loops below index the runs by the
        // case's width and height.
        ASSERT_EQ(runs.Width(), c.width);
        ASSERT_EQ(runs.Height(), c.height);
        EXPECT_EQ(runs.Format(), c.format);
        EXPECT_EQ(runs.ToImage(), image);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) EXPECT_EQ(runs.GetPixel32(x, y), image.GetPixel32(x, y)) << x << ", " << y;
        }
        PixelRows rows(runs);
        for (int y = 0; y < c.height; ++y) {
            EXPECT_TRUE(std::equal(image.Row(y), image.Row(y) + image.RowBytes(), rows.Row(y))) << "row " << y;
        }
        EXPECT_EQ(EncodePng(runs).bytes, EncodePng(image).bytes);
    }
}

TEST(RunImage, ARowWrittenReplacesThatRowOnly) {
    const Case& c = Cases()[2];
    Image image = Picture(c);
    RunImage runs = RunImage::FromImage(image);
    std::vector<uint8_t> row(image.RowBytes());
    // Reading the row first keeps the bytes outside the edited span as they were. Bytes 30 to 89
    // are pixels 10 to 29 at three bytes each, so the edit crosses the black column at x = 16 and
    // gives each pixel there a colour of its own.
    runs.ReadRow(20, row.data());
    for (size_t i = 30; i < 90; ++i) row[i] = static_cast<uint8_t>(i);
    runs.WriteRow(20, row.data());
    std::copy(row.begin(), row.end(), image.Row(20));
    EXPECT_EQ(runs.ToImage(), image);
    EXPECT_EQ(runs, RunImage::FromImage(image));
}

// Parts of rows written anywhere, of two colours so that runs meet and join across the part's
// ends: the picture reads back as the pixels written, and its runs are those the whole pixels
// make (no two neighbours alike).
TEST(RunImage, PartsOfRowsWrittenAnywhereReadBackAsWrittenWithTheirRunsJoined) {
    for (const PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        SCOPED_TRACE(format == PixelFormat::RGB24 ? "RGB24" : "RGBA32");
        constexpr int Width = 23, Height = 4;
        Image expected(Width, Height, format);
        RunImage runs(Width, Height, format);
        uint32_t state = 7;
        const auto next = [&state](uint32_t below) {
            // The fixed seed and the wrapping unsigned arithmetic give the same writes on every
            // run, so a reported write number can be reproduced. The upper 16 bits are used
            // because the low bits of such a generator repeat quickly.
            state = state * 1664525u + 1013904223u;
            return static_cast<int>((state >> 16) % below);
        };
        const Color32 colors[] = {{0, 0, 0, 255}, {200, 10, 10, 255}};
        for (int write = 0; write < 400; ++write) {
            // x is set before count, which ranges from 0 to Width - x, so a part may reach the
            // row's end but not pass it. At x = 22 the count is 0 or 1.
            const int y = next(Height), x = next(Width), count = next(static_cast<uint32_t>(Width - x + 1));
            // An empty part still gets an image one pixel wide, so Row(0) has something to point
            // at when count is 0.
            Image part(std::max(count, 1), 1, format);
            for (int i = 0; i < count; ++i) {
                const Color32 color = colors[next(2)];
                part.SetPixel32(i, 0, color);
                expected.SetPixel32(x + i, y, color);
            }
            runs.WriteRowPart(y, x, count, part.Row(0));
            ASSERT_EQ(runs.ToImage(), expected) << "write " << write << ": " << count << " at " << x << ", " << y;
            ASSERT_EQ(runs, RunImage::FromImage(expected)) << "write " << write;
            std::vector<uint8_t> read(part.RowBytes());
            runs.ReadRowPart(y, x, count, read.data());
            // Only count pixels are compared; for an empty part the range is empty and the check
            // holds.
            EXPECT_TRUE(std::equal(read.begin(), read.begin() + static_cast<ptrdiff_t>(count) * BytesPerPixel(format),
                                   part.Row(0)));
        }
    }
}

TEST(RunImage, ABlankPictureIsOneRunARowAndFlatAreasTakeLittleRoom) {
    const RunImage blank(2048, 2048, PixelFormat::RGB24);
    EXPECT_EQ(blank.ToImage(), Image(2048, 2048, PixelFormat::RGB24));
    EXPECT_EQ(blank.GetPixel32(2047, 2047), (Color32{0, 0, 0, 255}));
    const size_t pixelBytes = size_t{2048} * 2048 * 3;
    // The pixels take 12,582,912 bytes, so the runs must fit in about 251,000, or roughly 122
    // bytes a row.
    EXPECT_LT(blank.SizeBytes() * 50, pixelBytes);

    const Image segments = Picture(Cases()[2]);
    // Counted row by row, the 4 black rows are one run each and the other 44 have 8, giving 356
    // runs for 3072 pixels.
    EXPECT_LT(RunImage::FromImage(segments).SizeBytes(), segments.SizeBytes() / 2);

    EXPECT_TRUE(RunImage(0, 5, PixelFormat::RGB24).IsEmpty());
    EXPECT_TRUE(RunImage::FromImage(Image()).IsEmpty());
    EXPECT_TRUE(RunImage().ToImage().IsEmpty());
}

}  // namespace
