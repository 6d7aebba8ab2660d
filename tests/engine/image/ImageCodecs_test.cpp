/*
 * Checks the PNG and JPEG codecs by round trips, by files written or read directly with libspng
 * and TurboJPEG, and by files that are cut, corrupted or claim a false size. Small generators make
 * the pictures, EncodedPng and EncodedJpeg turn them into bytes, and the tests decode those and
 * compare pixels, sizes, error texts and log lines. An Image has row 0 at the bottom while the
 * files store the top row first, so the test pictures differ between top and bottom. Where log
 * lines are counted, a LogCapture has to exist before the calls it counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <spng.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/image/ImageCodecs.h"
#include "engine/io/Files.h"
#include "support/ClaimedImageSize.h"
#include "support/TestPaths.h"

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

using Bytes = std::vector<uint8_t>;

// Each colour has its own alpha, from 255 down to 0, so alpha that is lost, forced to 255 or moved
// to another pixel shows. Magenta at alpha 0 also shows whether colour survives under full
// transparency.
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Green{0, 255, 0, 200};
constexpr Color32 Blue{0, 0, 255, 150};
constexpr Color32 Yellow{255, 255, 0, 100};
constexpr Color32 Cyan{0, 255, 255, 50};
constexpr Color32 Magenta{255, 0, 255, 0};

// Six distinct pixels, so a flip of rows or columns or a transposition shows; in the file the
// first row (the picture's top) is Yellow, Cyan, Magenta.
Image Asymmetric3x2(PixelFormat format) {
    Image image(3, 2, format);
    const Color32 bottom[] = {Red, Green, Blue};
    const Color32 top[] = {Yellow, Cyan, Magenta};
    for (int x = 0; x < 3; ++x) {
        // y counts up from the bottom: (0, 0) is Red and (0, 1) is Yellow, while the file holds
        // Yellow's row first.
        image.SetPixel32(x, 0, bottom[x]);
        image.SetPixel32(x, 1, top[x]);
    }
    return image;
}

// What a pixel reads back as once it has been through a format without alpha.
Color32 Opaque(Color32 color) { return {color.r, color.g, color.b, 255}; }

// Deterministic noise, which compresses badly (for size comparisons).
Image Noise(int width, int height, PixelFormat format) {
    Image image(width, height, format);
    // A fixed seed gives the same bytes on each run, so size comparisons don't vary.
    uint32_t state = 12345;
    for (size_t i = 0; i < image.SizeBytes(); ++i) {
        // Unsigned overflow wraps by definition, so the sequence is the same on any platform.
        state = state * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after a short
        // period, which would compress well.
        image.Data()[i] = static_cast<uint8_t>(state >> 24);
    }
    return image;
}

// A picture of flat rectangles, like a segment key map.
Image Blocks(int width, int height, int block) {
    Image image(width, height, PixelFormat::RGB24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // For block 16, the pixel (20, 40) is in column 1 of row 2: 2 * 37 + 1 * 11 = 85. The
            // casts keep the low eight bits, giving the colour (83, 81, 85).
            const int id = (y / block) * 37 + (x / block) * 11;
            image.SetPixel32(x, y,
                             {static_cast<uint8_t>(id * 7), static_cast<uint8_t>(id * 13), static_cast<uint8_t>(id)});
        }
    return image;
}

// The first decoded row of a PNG as libspng gives it, in file order, as RGBA8.
std::vector<Color32> SpngFirstRow(const Bytes& png) {
    spng_ctx* context = spng_ctx_new(0);
    // libspng reads from the caller's memory and takes no copy, so the bytes have to outlive the
    // context.
    spng_set_png_buffer(context, png.data(), png.size());
    size_t size = 0;
    spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size);
    std::vector<Color32> pixels(size / 4);
    // SPNG_DECODE_TRNS applies a tRNS chunk to the alpha. The check is an EXPECT because an ASSERT
    // can't be used in a function that returns a value.
    EXPECT_EQ(spng_decode_image(context, pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS), 0);
    spng_ihdr header{};
    spng_get_ihdr(context, &header);
    spng_ctx_free(context);
    // The buffer holds the whole picture with the top row first, so cutting it to one width leaves
    // the top row.
    pixels.resize(header.width);
    return pixels;
}

// A PNG in any stored layout, written by libspng from raw rows in file order.
struct PngSource {
    // The defaults describe 8-bit greyscale, which is colour type 0 in PNG, without interlacing or
    // transparency.
    uint8_t colorType = 0;
    uint8_t bitDepth = 8;
    Bytes rows = {};  // top row first, as stored
    std::vector<spng_plte_entry> palette = {};
    // May be shorter than the palette; entries past its end are opaque.
    std::vector<uint8_t> paletteAlpha = {};  // tRNS for a palette
    // Negative writes no tRNS chunk. Zero is a real key, as black can be the transparent grey.
    int greyKey = -1;                        // tRNS for grey
    // 0 stores rows in order, 1 stores them in Adam7 passes; libspng makes the passes from plain
    // rows.
    uint8_t interlace = 0;
};

// The palette and tRNS chunks are written only when the source gives them. A PNG has one tRNS
// chunk, so paletteAlpha takes precedence over greyKey.
Bytes MakePng(const PngSource& source, uint32_t width, uint32_t height) {
    spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
    // Without this option the encoder expects a stream or file to write to; with it the result is
    // collected for spng_get_png_buffer.
    spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = width;
    header.height = height;
    header.bit_depth = source.bitDepth;
    header.color_type = source.colorType;
    header.interlace_method = source.interlace;
    spng_set_ihdr(context, &header);
    if (!source.palette.empty()) {
        spng_plte plte{};
        plte.n_entries = static_cast<uint32_t>(source.palette.size());
        // The struct has room for 256 entries, the most a PNG palette can have, and the source
        // must not exceed that.
        std::copy(source.palette.begin(), source.palette.end(), plte.entries);
        spng_set_plte(context, &plte);
    }
    spng_trns trns{};
    if (!source.paletteAlpha.empty()) {
        trns.n_type3_entries = static_cast<uint32_t>(source.paletteAlpha.size());
        std::copy(source.paletteAlpha.begin(), source.paletteAlpha.end(), trns.type3_alpha);
        spng_set_trns(context, &trns);
    } else if (source.greyKey >= 0) {
        trns.gray = static_cast<uint16_t>(source.greyKey);
        spng_set_trns(context, &trns);
    }
    // SPNG_FMT_PNG says the rows are already in the layout the header names, so their length must
    // match it: a 2x2 picture of 16-bit RGB takes 2 * 2 * 3 * 2 = 24 bytes. SPNG_ENCODE_FINALIZE
    // writes the closing IEND chunk.
    EXPECT_EQ(spng_encode_image(context, source.rows.data(), source.rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
              0);
    size_t size = 0;
    int error = 0;
    // This call hands the buffer over to the caller, so it is copied and then released with free;
    // freeing the context doesn't release it.
    auto* buffer = static_cast<uint8_t*>(spng_get_png_buffer(context, &size, &error));
    Bytes png(buffer, buffer + size);
    std::free(buffer);
    spng_ctx_free(context);
    return png;
}

// Sixteen-bit samples as libspng takes them: host byte order.
Bytes SixteenBitRows(std::initializer_list<uint16_t> samples) {
    Bytes rows(samples.size() * 2);
    // The samples keep the machine's byte order; libspng swaps them to the big-endian order of the
    // file where needed.
    std::memcpy(rows.data(), std::data(samples), rows.size());
    return rows;
}

using TestSupport::WithJpegSize;
using TestSupport::WithPngSize;

// Leaves the signature and header in place, so a decoder gets past them and runs out of data
// later.
Bytes FirstHalf(const Bytes& bytes) { return Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2); }

// A failed encode is reported with its error, but the test goes on with whatever bytes the result
// holds.
Bytes EncodedPng(const Image& image, int level = PngDefaultCompressionLevel, PngFilter filter = PngDefaultFilter) {
    ImageEncodeResult encoded = EncodePng(image, level, filter);
    EXPECT_TRUE(encoded.ok) << encoded.error;
    return encoded.bytes;
}

Bytes EncodedJpeg(const Image& image, int quality = JpegDefaultQuality) {
    ImageEncodeResult encoded = EncodeJpeg(image, quality);
    EXPECT_TRUE(encoded.ok) << encoded.error;
    return encoded.bytes;
}

// Four flat grey quadrants of 8x8 pixels (whole JPEG blocks), all different, so a JPEG keeps
// them within a few levels and any flip shows.
Image GreyQuadrants(PixelFormat format) {
    Image image(16, 16, format);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // y below 8 is the bottom half: 0 and 80 lie at the bottom, 160 and 240 at the top,
            // left to right.
            const uint8_t grey = static_cast<uint8_t>((y < 8 ? 0 : 160) + (x < 8 ? 0 : 80));
            // Alpha runs from 0 to 240 across the row, so an RGBA source has varying alpha that a
            // JPEG can't store.
            image.SetPixel32(x, y, {grey, grey, grey, static_cast<uint8_t>(x * 16)});
        }
    return image;
}

void ExpectNear(Color32 actual, Color32 expected, int tolerance) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    // Alpha is compared exactly: a JPEG has none, so loss in the colours gives no reason for it to
    // stray from 255.
    EXPECT_EQ(actual.a, expected.a);
}

}  // namespace

// The round trip alone can't prove the row order, since a codec that flipped neither on writing
// nor on reading would pass it too. Reading the file with libspng settles which row is stored
// first.
TEST(ImageCodecs, PngRoundTripKeepsRowOrderAlphaAndEveryFilter) {
    const PngFilter filters[] = {PngFilter::Adaptive, PngFilter::None,    PngFilter::Sub,
                                 PngFilter::Up,       PngFilter::Average, PngFilter::Paeth};
    for (PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32})
        for (PngFilter filter : filters) {
            SCOPED_TRACE(std::string(PixelFormatName(format)) + " filter " + std::to_string(static_cast<int>(filter)));
            const Image original = Asymmetric3x2(format);
            const Bytes png = EncodedPng(original, PngDefaultCompressionLevel, filter);
            EXPECT_EQ(DetectImageFormat(png), ImageFileFormat::Png);

            ImageDecodeResult decoded = DecodeImage(png);
            ASSERT_TRUE(decoded.ok) << decoded.error;
            EXPECT_EQ(decoded.image, original);  // as stored: same format, same pixels, alpha kept
            EXPECT_EQ(decoded.image.GetPixel32(0, 0), original.GetPixel32(0, 0));

            // The file itself stores the top row first.
            const std::vector<Color32> fileTop = SpngFirstRow(png);
            const Color32 expectedTop[] = {Yellow, Cyan, Magenta};
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(fileTop[x], format == PixelFormat::RGBA32 ? expectedTop[x] : Opaque(expectedTop[x]));
        }
}

TEST(ImageCodecs, PngDecodesToTheRequestedFormat) {
    const Bytes rgba = EncodedPng(Asymmetric3x2(PixelFormat::RGBA32));
    const Bytes rgb = EncodedPng(Asymmetric3x2(PixelFormat::RGB24));

    ImageDecodeResult dropped = DecodePng(rgba, ImageDecodeFormat::RGB24);
    ASSERT_TRUE(dropped.ok);
    // Dropping alpha leaves the colours as stored, neither blended nor multiplied by it: Magenta,
    // fully transparent in the file, still comes out as (255, 0, 255).
    EXPECT_EQ(dropped.image, Asymmetric3x2(PixelFormat::RGB24));

    ImageDecodeResult widened = DecodePng(rgb, ImageDecodeFormat::RGBA32);
    ASSERT_TRUE(widened.ok);
    EXPECT_EQ(widened.image.Format(), PixelFormat::RGBA32);
    // (2, 1) is the top right pixel. The RGB file holds no alpha for it, so it widens to 255, not
    // to the constant's 0.
    EXPECT_EQ(widened.image.GetPixel32(2, 1), Opaque(Magenta));
    EXPECT_EQ(widened.image, Asymmetric3x2(PixelFormat::RGB24).ConvertedTo(PixelFormat::RGBA32));
}

TEST(ImageCodecs, PngStoredLayoutsDecodeToEightBitRgbOrRgba) {
    // The fourth value of an entry isn't written to the file; transparency comes from the tRNS
    // chunk alone.
    const std::vector<spng_plte_entry> palette = {{10, 20, 30, 0}, {200, 100, 50, 0}};
    struct Case {
        const char* name;
        PngSource source;
        PixelFormat storedAs;
        Color32 topLeft, bottomRight;  // of the 2x2 picture
    };
    // A layout decodes to RGBA32 when the file carries alpha or a tRNS chunk, otherwise to RGB24.
    // In the 1-bit case a row fills one byte from its high bits, so 0xC0 is two pixels of index 1.
    // Sixteen-bit samples come out as their high byte: 0xAB40 as 0xAB, 0x0180 as 0x01. The grey
    // key 7 makes just the pixels of that value transparent.
    const Case cases[] = {
        {"palette",
         {.colorType = SPNG_COLOR_TYPE_INDEXED, .bitDepth = 8, .rows = {0, 0, 1, 1}, .palette = palette},
         PixelFormat::RGB24,
         {10, 20, 30, 255},
         {200, 100, 50, 255}},
        {"palette with tRNS",
         {.colorType = SPNG_COLOR_TYPE_INDEXED,
          .bitDepth = 8,
          .rows = {1, 1, 0, 0},
          .palette = palette,
          .paletteAlpha = {0, 128}},
         PixelFormat::RGBA32,
         {200, 100, 50, 128},
         {10, 20, 30, 0}},
        {"1-bit palette",
         {.colorType = SPNG_COLOR_TYPE_INDEXED, .bitDepth = 1, .rows = {0x00, 0xC0}, .palette = palette},
         PixelFormat::RGB24,
         {10, 20, 30, 255},
         {200, 100, 50, 255}},
        {"grey",
         {.colorType = SPNG_COLOR_TYPE_GRAYSCALE, .bitDepth = 8, .rows = {7, 9, 11, 13}},
         PixelFormat::RGB24,
         {7, 7, 7, 255},
         {13, 13, 13, 255}},
        {"grey with tRNS",
         {.colorType = SPNG_COLOR_TYPE_GRAYSCALE, .bitDepth = 8, .rows = {7, 9, 11, 13}, .greyKey = 7},
         PixelFormat::RGBA32,
         {7, 7, 7, 0},
         {13, 13, 13, 255}},
        {"grey and alpha",
         {.colorType = SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, .bitDepth = 8, .rows = {7, 1, 9, 2, 11, 3, 13, 4}},
         PixelFormat::RGBA32,
         {7, 7, 7, 1},
         {13, 13, 13, 4}},
        {"16-bit RGB",
         {.colorType = SPNG_COLOR_TYPE_TRUECOLOR,
          .bitDepth = 16,
          .rows = SixteenBitRows({0x1234, 0x3456, 0x5678, 0, 0, 0, 0, 0, 0, 0xFFFF, 0xAB40, 0x0180})},
         PixelFormat::RGB24,
         {0x12, 0x34, 0x56, 255},
         {0xFF, 0xAB, 0x01, 255}},
        {"interlaced RGB",
         {.colorType = SPNG_COLOR_TYPE_TRUECOLOR,
          .bitDepth = 8,
          .rows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
          .interlace = 1},
         PixelFormat::RGB24,
         {1, 2, 3, 255},
         {10, 11, 12, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes png = MakePng(c.source, 2, 2);
        ImageDecodeResult decoded = DecodePng(png);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.image.Format(), c.storedAs);
        EXPECT_EQ(decoded.image.Width(), 2);
        EXPECT_EQ(decoded.image.Height(), 2);
        // With two rows counted from the bottom, the top left is (0, 1) and the bottom right (1,
        // 0).
        EXPECT_EQ(decoded.image.GetPixel32(0, 1), c.topLeft);
        EXPECT_EQ(decoded.image.GetPixel32(1, 0), c.bottomRight);

        ImageDecodeResult rgba = DecodePng(png, ImageDecodeFormat::RGBA32);
        ASSERT_TRUE(rgba.ok) << rgba.error;
        EXPECT_EQ(rgba.image.GetPixel32(0, 1), c.topLeft);
        ImageDecodeResult rgb = DecodePng(png, ImageDecodeFormat::RGB24);
        ASSERT_TRUE(rgb.ok) << rgb.error;
        // A requested RGB24 overrides the stored alpha: (200, 100, 50, 128) reads back with alpha
        // 255.
        EXPECT_EQ(rgb.image.GetPixel32(0, 1), Opaque(c.topLeft));
    }
}

TEST(ImageCodecs, PngCompressionLevelChangesSizeAndIsClamped) {
    const Image picture = Blocks(256, 256, 16);
    const Bytes stored = EncodedPng(picture, 0);
    const Bytes smallest = EncodedPng(picture, 9);
    // The raw pixels take 256 * 256 * 3 = 196608 bytes, and the file adds a filter byte for each
    // row and the chunk headers.
    EXPECT_GT(stored.size(), picture.SizeBytes());  // level 0 keeps the bytes as they are
    EXPECT_LT(smallest.size() * 10, stored.size());
    // Levels outside 0 to 9 act as the nearest end. Comparing whole files works because the same
    // picture and level give the same bytes.
    EXPECT_EQ(EncodedPng(picture, -5), stored);
    EXPECT_EQ(EncodedPng(picture, 42), smallest);
    EXPECT_EQ(DecodePng(smallest).image, picture);
}

TEST(ImageCodecs, JpegRoundTripKeepsRowOrderInBothFormats) {
    for (PixelFormat format : {PixelFormat::RGB24, PixelFormat::RGBA32}) {
        SCOPED_TRACE(PixelFormatName(format));
        const Bytes jpeg = EncodedJpeg(GreyQuadrants(format), 95);
        EXPECT_EQ(DetectImageFormat(jpeg), ImageFileFormat::Jpeg);
        constexpr int tolerance = 4;

        ImageDecodeResult decoded = DecodeImage(jpeg);
        ASSERT_TRUE(decoded.ok) << decoded.error;
        // AsStored gives RGB24 for a JPEG even when the encoder was handed RGBA.
        EXPECT_EQ(decoded.image.Format(), PixelFormat::RGB24);
        // The sampled points lie inside their quadrants, away from the edges where the colours
        // change.
        ExpectNear(decoded.image.GetPixel32(2, 2), {0, 0, 0, 255}, tolerance);
        ExpectNear(decoded.image.GetPixel32(13, 2), {80, 80, 80, 255}, tolerance);
        ExpectNear(decoded.image.GetPixel32(2, 13), {160, 160, 160, 255}, tolerance);
        ExpectNear(decoded.image.GetPixel32(13, 13), {240, 240, 240, 255}, tolerance);

        ImageDecodeResult rgba = DecodeJpeg(jpeg, ImageDecodeFormat::RGBA32);
        ASSERT_TRUE(rgba.ok) << rgba.error;
        EXPECT_EQ(rgba.image.Format(), PixelFormat::RGBA32);
        ExpectNear(rgba.image.GetPixel32(13, 2), {80, 80, 80, 255}, tolerance);  // alpha dropped on encode

        // The file stores the picture's top first: TurboJPEG's top-down output starts with grey 160.
        tjhandle handle = tjInitDecompress();
        std::vector<uint8_t> topDown(16 * 16 * 3);
        // A pitch of 0 means tightly packed rows, and flags of 0 mean top row first, so the first
        // byte is the red of the top left pixel.
        ASSERT_EQ(tjDecompress2(handle, jpeg.data(), jpeg.size(), topDown.data(), 16, 0, 16, TJPF_RGB, 0), 0);
        tjDestroy(handle);
        EXPECT_NEAR(topDown[0], 160, tolerance);
    }
}

// A JPEG asked to cover a smaller size decodes at the smallest of the scales n/8 that still
// covers it on both sides, never above its stored size; a PNG keeps its stored size.
struct CoverCase {
    const char* name;
    // A side of 0 asks for nothing; with both at 0 the picture keeps its stored size.
    PixelSize cover;
    int width;
    int height;
};

class JpegCoverDecode : public ::testing::TestWithParam<CoverCase> {};

TEST_P(JpegCoverDecode, DecodesAtTheSmallestScaleThatCovers) {
    const CoverCase& c = GetParam();
    // Static, so the picture is encoded once and shared by the cases that run in the same process.
    static const Bytes jpeg = EncodedJpeg(Blocks(800, 600, 40), 90);
    ImageDecodeResult decoded = DecodeImage(jpeg, ImageDecodeRequest{ImageDecodeFormat::AsStored, c.cover, Image::MaxSide}, "cover");
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.image.Width(), c.width);
    EXPECT_EQ(decoded.image.Height(), c.height);
}

// The stored 800x600 shrinks in steps of 100x75. A width of 101 is past one eighth, so it takes
// two: 200x150. For 460x460 the width would be content with five eighths (500), but the height
// gets only 450 at six, so seven are needed: 700x525. The case names become part of the test
// names, which allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scales, JpegCoverDecode,
    ::testing::Values(CoverCase{"NoSizeIsTheStoredSize", {0, 0}, 800, 600},
                      CoverCase{"AnEighth", {100, 75}, 100, 75},
                      CoverCase{"OnePixelMoreTakesTheNextEighth", {101, 0}, 200, 150},
                      CoverCase{"TheHeightAloneDecides", {0, 300}, 400, 300},
                      CoverCase{"BothSidesMustBeCovered", {460, 460}, 700, 525},
                      CoverCase{"NeverLargerThanStored", {1600, 1200}, 800, 600}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

TEST(ImageCodecs, ScaledJpegKeepsRowOrderAndAPngKeepsItsSize) {
    Image picture(256, 256, PixelFormat::RGB24);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const uint8_t grey = static_cast<uint8_t>((y < 128 ? 0 : 160) + (x < 128 ? 0 : 80));
            picture.SetPixel32(x, y, {grey, grey, grey, 255});
        }
    // 64 of 256 is two eighths, so the JPEG comes out at exactly 64x64, with quadrants of 32
    // pixels.
    const ImageDecodeRequest quarter{ImageDecodeFormat::RGBA32, {64, 64}};
    ImageDecodeResult decoded = DecodeImage(EncodedJpeg(picture, 95), quarter, "quadrants");
    ASSERT_TRUE(decoded.ok) << decoded.error;
    // Fatal, because the points read below, up to 56, assume this size.
    ASSERT_EQ(decoded.image.Width(), 64);
    EXPECT_EQ(decoded.image.Format(), PixelFormat::RGBA32);
    constexpr int tolerance = 6;
    ExpectNear(decoded.image.GetPixel32(8, 8), {0, 0, 0, 255}, tolerance);
    ExpectNear(decoded.image.GetPixel32(56, 8), {80, 80, 80, 255}, tolerance);
    ExpectNear(decoded.image.GetPixel32(8, 56), {160, 160, 160, 255}, tolerance);

    ImageDecodeResult png = DecodeImage(EncodePng(picture).bytes, quarter, "quadrants.png");
    ASSERT_TRUE(png.ok) << png.error;
    // The requested cover of 64 has no effect on a PNG.
    EXPECT_EQ(png.image.Width(), 256);
}

TEST(ImageCodecs, AnUnloggedDecodeReturnsTheErrorWithoutALogLine) {
    LogCapture log;
    // Noise fills the file with picture data, so the cut half still has a valid signature and the
    // failure comes later.
    const Bytes truncated = [] {
        Bytes jpeg = EncodedJpeg(Noise(64, 64, PixelFormat::RGB24));
        jpeg.resize(jpeg.size() / 2);
        return jpeg;
    }();
    ImageDecodeResult quiet = DecodeImageUnlogged(truncated, ImageDecodeRequest{}, "half.jpg");
    EXPECT_FALSE(quiet.ok);
    EXPECT_THAT(quiet.error, StartsWith("ImageCodecs: can't decode half.jpg: "));
    EXPECT_TRUE(log.Records().empty());

    ImageDecodeResult logged = DecodeImage(truncated, ImageDecodeRequest{}, "half.jpg");
    EXPECT_EQ(logged.error, quiet.error);
    // The capture spans both decodes, so a count of one shows that the quiet call added nothing
    // and the logged one added a single line.
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].message, quiet.error);
}

TEST(ImageCodecs, JpegQualityChangesSizeAndIsClamped) {
    const Image picture = Noise(64, 64, PixelFormat::RGB24);
    const Bytes low = EncodedJpeg(picture, 10);
    const Bytes high = EncodedJpeg(picture, 90);
    EXPECT_LT(low.size() * 2, high.size());
    // Quality is held to 1 to 100: 0 encodes as 1 and 1000 as 100, byte for byte.
    EXPECT_EQ(EncodedJpeg(picture, 0), EncodedJpeg(picture, 1));
    EXPECT_EQ(EncodedJpeg(picture, 1000), EncodedJpeg(picture, 100));
}

TEST(ImageCodecs, RefusedInputsFailWithOneLogLine) {
    const Bytes png = EncodedPng(Noise(64, 64, PixelFormat::RGBA32));
    const Bytes jpeg = EncodedJpeg(Noise(64, 64, PixelFormat::RGB24));
    Bytes corruptPng = png;
    // XOR with a value other than zero is certain to change the byte.
    corruptPng[png.size() / 2] ^= 0x5A;  // inside the pixel data: its CRC no longer matches
    Bytes corruptJpeg = jpeg;
    // The first 20 bytes stay, so the data is still recognised as a JPEG and fails as corrupt, not
    // as an unknown format.
    std::fill(corruptJpeg.begin() + 20, corruptJpeg.begin() + 60, uint8_t{0x7F});  // over the tables
    // An IEND chunk is 12 bytes: length, type and CRC of 4 each, with no data. The pixels are
    // complete here, yet the file counts as truncated.
    const Bytes noIend(png.begin(), png.end() - 12);
    const std::string gif = "GIF89a\x01\x00\x01\x00";

    struct Case {
        const char* name;
        Bytes bytes;
        std::string reason;
    };
    // The reason has to name the real cause, so a false size must be reported as over the limit,
    // not as missing data. One side is enough: 100000 x 1 is refused though it has far fewer
    // pixels than 8192 x 8192.
    const Case cases[] = {
        {"empty", {}, "the data is empty"},
        {"unknown signature", Bytes(gif.begin(), gif.end()), "unknown format"},
        {"PNG claiming 9000 x 9000", WithPngSize(png, 9000, 9000),
         "image size 9000x9000 is over the limit of 8192x8192"},
        {"PNG claiming 100000 x 1", WithPngSize(png, 100000, 1), "image size 100000x1 is over the limit"},
        {"JPEG claiming 9000 x 9000", WithJpegSize(jpeg, 9000, 9000), "image size 9000x9000 is over the limit"},
        {"PNG cut in half", FirstHalf(png), "truncated"},
        {"PNG without IEND", noIend, "truncated"},
        {"PNG signature only", Bytes(png.begin(), png.begin() + 8), "truncated"},
        {"JPEG cut in half", FirstHalf(jpeg), "truncated"},
        {"corrupt PNG", corruptPng, "corrupt"},
        {"corrupt JPEG", corruptJpeg, "corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so the messages compared below are this case's alone.
        LogCapture log;
        // The name appears only in the message; JPEG data passed as "key.png" is still decoded by
        // its signature.
        ImageDecodeResult decoded = DecodeImage(c.bytes, ImageDecodeFormat::AsStored, "key.png");
        EXPECT_FALSE(decoded.ok);
        // A decode that fails partway hands back no partial picture.
        EXPECT_TRUE(decoded.image.IsEmpty());
        EXPECT_THAT(decoded.error, StartsWith("ImageCodecs: can't decode key.png: "));
        EXPECT_THAT(decoded.error, HasSubstr(c.reason));
        EXPECT_EQ(log.Messages(), std::vector<std::string>{decoded.error});
    }

    // The explicit decoders refuse what is not theirs in the same way.
    LogCapture log;
    // Called directly, a decoder doesn't look for another format: a JPEG given to DecodePng is a
    // corrupt PNG. Without a name, the message says "PNG data" instead.
    EXPECT_THAT(DecodePng(jpeg).error, HasSubstr("can't decode PNG data: corrupt"));
    EXPECT_THAT(DecodeJpeg(png).error, HasSubstr("can't decode JPEG data: corrupt"));
    EXPECT_THAT(DecodePng({}).error, HasSubstr("the data is empty"));
    EXPECT_THAT(DecodeJpeg({}).error, HasSubstr("the data is empty"));
    // One line for each of the four refused calls above.
    EXPECT_EQ(log.Count(LogLevel::Error), 4u);
}

// A caller's side limit is checked on the size the header gives, before anything is decoded:
// a tiny file claiming a huge picture is refused with the limit named, and one within it decodes.
TEST(ImageCodecs, ACallersSideLimitRefusesFromTheHeader) {
    const Bytes png = EncodedPng(Noise(64, 64, PixelFormat::RGBA32));
    const Bytes jpeg = EncodedJpeg(Noise(64, 64, PixelFormat::RGB24));
    struct Case {
        const char* name;
        Bytes bytes;
        int maxSide;
        PixelSize cover;
        std::string reason;  // empty: decodes
    };
    // A single side one texel over is refused (4097 x 16 under 4096), while a side equal to the
    // limit passes (64 under 64). The lower of the caller's limit and the engine's 8192 applies,
    // so asking for 20000 still refuses 9000.
    const Case cases[] = {
        {"PNG claiming 8192 x 8192 under 4096", WithPngSize(png, 8192, 8192), 4096, {}, "image size 8192x8192 is over the limit of 4096x4096"},
        {"PNG one texel too wide", WithPngSize(png, 4097, 16), 4096, {}, "image size 4097x16 is over the limit of 4096x4096"},
        {"JPEG claiming 8192 x 8192 under 3072", WithJpegSize(jpeg, 8192, 8192), 3072, {}, "image size 8192x8192 is over the limit of 3072x3072"},
        // The stored size counts, not the reduced scale a JPEG would decode at.
        {"JPEG shown small", WithJpegSize(jpeg, 8192, 8192), 3072, {64, 64}, "image size 8192x8192 is over the limit of 3072x3072"},
        {"a limit above the engine's keeps the engine's", WithPngSize(png, 9000, 9000), 20000, {}, "over the limit of 8192x8192"},
        {"PNG within the limit", png, 64, {}, ""},
        {"JPEG within the limit", jpeg, 64, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const ImageDecodeResult decoded =
            DecodeImage(c.bytes, ImageDecodeRequest{ImageDecodeFormat::AsStored, c.cover, c.maxSide}, "segments.png");
        // The accepted cases end here; what follows checks the refusal and its single log line.
        if (c.reason.empty()) {
            EXPECT_TRUE(decoded.ok) << decoded.error;
            EXPECT_EQ(decoded.image.Width(), 64);
            continue;
        }
        EXPECT_FALSE(decoded.ok);
        EXPECT_TRUE(decoded.image.IsEmpty());
        EXPECT_THAT(decoded.error, StartsWith("ImageCodecs: can't decode segments.png: "));
        EXPECT_THAT(decoded.error, HasSubstr(c.reason));
        EXPECT_EQ(log.Messages(), std::vector<std::string>{decoded.error});
    }
}

TEST(ImageCodecs, EncodersRefuseAnEmptyImage) {
    LogCapture log;
    EXPECT_EQ(EncodePng(Image()).error, "ImageCodecs: can't encode PNG: the image is empty");
    EXPECT_EQ(EncodeJpeg(Image()).error, "ImageCodecs: can't encode JPEG: the image is empty");
    // Each refusal logs once, as the decoders do.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(ImageCodecs, FilesSaveAtomicallyAndLoadBySignature) {
    TestSupport::TempDir dir;
    const Image picture = Asymmetric3x2(PixelFormat::RGBA32);
    const auto pngPath = dir / "picture.png";
    const auto jpegPath = dir / "named.png";  // the signature decides, not the extension
    ASSERT_TRUE(SavePngFile(pngPath, picture, 9).ok);
    // JPEG data under a .png name, so a loader that trusted the extension would fail on it.
    ASSERT_TRUE(SaveJpegFile(jpegPath, GreyQuadrants(PixelFormat::RGB24), 90).ok);

    ImageDecodeResult png = LoadImageFile(pngPath);
    ASSERT_TRUE(png.ok) << png.error;
    EXPECT_EQ(png.image, picture);
    ImageDecodeResult jpeg = LoadImageFile(jpegPath, ImageDecodeFormat::RGBA32);
    ASSERT_TRUE(jpeg.ok) << jpeg.error;
    EXPECT_EQ(jpeg.image.Format(), PixelFormat::RGBA32);

    // Starts after the calls that succeed, so the count at the end covers the three failures
    // alone: the empty picture, the garbage file and the missing one.
    LogCapture log;
    // An empty picture can't be encoded, so the save has to fail before it replaces the file
    // already at this path.
    const FileResult refused = SavePngFile(pngPath, Image());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(LoadImageFile(pngPath).image, picture);  // the old file is untouched

    const auto garbage = dir / "garbage.png";
    // Three bytes that begin neither signature; the write itself succeeds, so the error comes from
    // the decoder.
    ASSERT_TRUE(Files::WriteBytesAtomic(garbage, Bytes{1, 2, 3}).ok);
    // The file's full path takes the place of the name in the message.
    EXPECT_EQ(LoadImageFile(garbage).error, "ImageCodecs: can't decode " + garbage.string() +
                                                ": unknown format (neither a PNG nor a JPEG signature)");
    EXPECT_FALSE(LoadImageFile(dir / "missing.png").ok);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}
