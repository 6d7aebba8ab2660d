#pragma once
// PNG (libspng) and JPEG (TurboJPEG) for CPU images. Files store the top row first while an
// Image keeps the bottom row at index 0, so each codec places rows in the other order as it
// goes (once, while decoding or encoding, with no separate flip pass).
//
// A refused input (empty, unknown format, over Image::MaxSide or Image::MaxPixels or the
// caller's own side limit, truncated, corrupt) gives ok = false, an error text "ImageCodecs:
// can't decode <source>: <reason>" and one error log line with that text. The size is read from
// the header (PNG IHDR, JPEG SOF) and checked before any pixel is decoded or any pixel memory
// allocated, so a small file that claims a huge picture costs nothing. A JPEG that makes the
// decoder warn (cut short, stray bytes) counts as corrupt.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/image/Image.h"
#include "engine/image/PixelRows.h"
#include "engine/io/FileResult.h"

namespace Engine {

// The pixel format a decoder produces. AsStored keeps what the file holds: PNG with an alpha
// channel or a tRNS chunk (palette, grey or RGB) -> RGBA32, otherwise RGB24 (grey expanded
// to RGB); JPEG -> RGB24. Sixteen-bit PNG channels are reduced to 8 bits.
enum class ImageDecodeFormat : uint8_t { AsStored, RGB24, RGBA32 };

enum class ImageFileFormat : uint8_t { Unknown, Png, Jpeg };

// A size in pixels; 0 x 0 (or less) names no size.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool IsSet() const { return width > 0 || height > 0; }
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// What a decode is asked for: the pixel format, the smallest size the picture is to cover
// where it is shown (none: its stored size), and the largest width and height the caller takes.
// A JPEG larger than the cover size is decoded at the smallest of the decoder's scales n/8
// (n = 1..8) whose width and height still reach it: far less work than the whole picture, and
// an image of about the size it is shown at (a 2048 px preview for a 460 px cell decodes at
// 512 px). A PNG always decodes at its stored size. maxSide bounds the stored size, whatever the
// scale; above Image::MaxSide the engine's own limit stays.
struct ImageDecodeRequest {
    ImageDecodeFormat format = ImageDecodeFormat::AsStored;
    PixelSize cover;
    int maxSide = Image::MaxSide;
};

// Row filters a PNG encoder may use. Adaptive tries all five on every row and keeps the one
// that looks cheapest to compress; a single filter skips that search. Up, the default, suits
// flat-colour art: on a 2048 x 2048 key map it encodes over four times faster than Adaptive and the
// file comes out no larger (bench/image_codecs.cpp).
enum class PngFilter : uint8_t { Adaptive, None, Sub, Up, Average, Paeth };

// zlib levels 0 (stored) .. 9 (smallest); others are clamped. The default, 3, is the last of
// zlib's fast levels (1..3, which skip lazy matching): on that key map it encodes about twice as fast as level 6
// (zlib's own default) and the file is about three times larger. Pass 9 where size matters more than time.
constexpr int PngMinCompressionLevel = 0;
constexpr int PngMaxCompressionLevel = 9;
constexpr int PngDefaultCompressionLevel = 3;
constexpr PngFilter PngDefaultFilter = PngFilter::Up;

// Quality 1 (smallest) .. 100 (best); others are clamped. Chroma is subsampled 4:2:0.
constexpr int JpegMinQuality = 1;
constexpr int JpegMaxQuality = 100;
constexpr int JpegDefaultQuality = 75;

struct ImageDecodeResult {
    bool ok = false;
    Image image;
    std::string error;
    explicit operator bool() const { return ok; }
};

struct ImageEncodeResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;
    explicit operator bool() const { return ok; }
};

// By signature: PNG's eight bytes, JPEG's FF D8 FF.
ImageFileFormat DetectImageFormat(std::span<const uint8_t> bytes);

// `source` names the input in the error text and the log line (a path, "PNG data").
ImageDecodeResult DecodeImage(std::span<const uint8_t> bytes, ImageDecodeFormat format = ImageDecodeFormat::AsStored,
                              std::string_view source = "image data");
ImageDecodeResult DecodeImage(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                              std::string_view source);
// The same without the log line, for a decode off the main thread: its caller logs the result's
// error text where the log's order and context mean something.
ImageDecodeResult DecodeImageUnlogged(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                                      std::string_view source);
ImageDecodeResult DecodePng(std::span<const uint8_t> bytes, ImageDecodeFormat format = ImageDecodeFormat::AsStored,
                            std::string_view source = "PNG data");
ImageDecodeResult DecodeJpeg(std::span<const uint8_t> bytes, ImageDecodeFormat format = ImageDecodeFormat::AsStored,
                             std::string_view source = "JPEG data");

// 8-bit RGB (RGB24) or RGBA (RGBA32) PNG; of a picture's rows (pixels or runs) the same bytes.
ImageEncodeResult EncodePng(const Image& image, int compressionLevel = PngDefaultCompressionLevel,
                            PngFilter filter = PngDefaultFilter);
ImageEncodeResult EncodePng(PixelRows image, int compressionLevel = PngDefaultCompressionLevel,
                            PngFilter filter = PngDefaultFilter);
// Baseline JPEG; the alpha of an RGBA32 image is dropped.
ImageEncodeResult EncodeJpeg(const Image& image, int quality = JpegDefaultQuality);

// Reads a PNG or JPEG file (format by signature, not by extension).
ImageDecodeResult LoadImageFile(const std::filesystem::path& path,
                                ImageDecodeFormat format = ImageDecodeFormat::AsStored);
// Atomic writes: the file holds either the whole new picture or what it held before.
FileResult SavePngFile(const std::filesystem::path& path, const Image& image,
                       int compressionLevel = PngDefaultCompressionLevel);
FileResult SaveJpegFile(const std::filesystem::path& path, const Image& image, int quality = JpegDefaultQuality);

}  // namespace Engine
