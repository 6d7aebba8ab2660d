// PNG through libspng. Rows are decoded and encoded one at a time, straight from / into the
// Image's own buffer at the mirrored row, so a bottom-up Image costs no flip pass.
#include <spng.h>

#include <algorithm>
#include <memory>
#include <new>

#include "engine/image/ImageCodecSupport.h"
#include "engine/image/ImageCodecs.h"

namespace Engine {

using namespace ImageCodecSupport;

namespace {

constexpr std::string_view CodecName = "PNG";
constexpr uint8_t BitDepth = 8;
// Ancillary chunks (text, ICC profiles) may hold compressed data; this caps what they can
// make the decoder allocate. The size of a single chunk keeps libspng's own limit.
constexpr size_t ChunkSizeLimit = 0x7FFFFFFF;
constexpr size_t ChunkCacheLimit = 64u * 1024u * 1024u;

struct SpngContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngContextFree>;

std::string SpngReason(int code) {
    if (code == SPNG_IO_EOF || code == SPNG_EOF) return "the data is truncated";
    return std::string("corrupt or unsupported data (") + spng_strerror(code) + ")";
}

bool HasTransparencyChunk(spng_ctx* context) {
    spng_trns trns{};
    return spng_get_trns(context, &trns) == SPNG_OK;
}

// RGBA32 when the header has an alpha channel or a tRNS chunk is found, so a palette PNG without
// tRNS gives RGB24. The chunk is looked up only for colour types without alpha, the ones the PNG
// standard allows it for.
PixelFormat StoredFormat(const spng_ihdr& header, spng_ctx* context) {
    if (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA || header.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA)
        return PixelFormat::RGBA32;
    return HasTransparencyChunk(context) ? PixelFormat::RGBA32 : PixelFormat::RGB24;
}

// The file's first row is the picture's top one, which is the Image's last row.
int DecodeRows(spng_ctx* context, Image& image) {
    // Never returns SPNG_OK, as the loop runs on while that is the code. SPNG_EOI means the last
    // row was decoded; any other value is the error that stopped the loop.
    int code = SPNG_OK;
    spng_row_info row{};
    while (code == SPNG_OK) {
        // The row number is asked for each time because an interlaced PNG visits rows in several
        // passes and out of order, so a plain counter would misplace them.
        code = spng_get_row_info(context, &row);
        if (code != SPNG_OK) break;
        // With a height of 4, file row 0 goes to image row 3 and file row 3 to image row 0.
        const int imageRow = image.Height() - 1 - static_cast<int>(row.row_num);
        code = spng_decode_row(context, image.Row(imageRow), image.RowBytes());
    }
    return code;
}

int SpngFilterChoice(PngFilter filter) {
    switch (filter) {
        case PngFilter::None: return SPNG_FILTER_CHOICE_NONE;
        case PngFilter::Sub: return SPNG_FILTER_CHOICE_SUB;
        case PngFilter::Up: return SPNG_FILTER_CHOICE_UP;
        case PngFilter::Average: return SPNG_FILTER_CHOICE_AVG;
        case PngFilter::Paeth: return SPNG_FILTER_CHOICE_PAETH;
        case PngFilter::Adaptive: break;
    }
    return SPNG_FILTER_CHOICE_ALL;
}

// libspng's write callback: appends to the result's bytes. No exception may cross back into C.
int AppendToBytes(spng_ctx*, void* user, void* data, size_t length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(user);
    const auto* begin = static_cast<const uint8_t*>(data);
    try {
        bytes->insert(bytes->end(), begin, begin + length);
    } catch (const std::bad_alloc&) {
        return SPNG_IO_ERROR;
    }
    return SPNG_OK;
}

// Top row first, which is the picture's last row.
int EncodeRows(spng_ctx* context, PixelRows& rows) {
    int code = SPNG_OK;
    // y is signed so that the loop can end at -1. The last row's call gives SPNG_EOI, which a full
    // encode returns.
    for (int y = rows.Height() - 1; y >= 0 && code == SPNG_OK; --y)
        code = spng_encode_row(context, rows.Row(y), rows.RowBytes());
    return code;
}

}  // namespace

ImageDecodeResult DecodePng(std::span<const uint8_t> bytes, ImageDecodeFormat format, std::string_view source) {
    return Logged(DecodePngUnlogged(bytes, ImageDecodeRequest{format, {}, Image::MaxSide}, source));
}

ImageDecodeResult ImageCodecSupport::DecodePngUnlogged(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                                                       std::string_view source) {
    if (bytes.empty()) return DecodeFailure(source, EmptyInputReason);
    SpngContext context(spng_ctx_new(0));
    if (!context) return DecodeFailure(source, "out of memory");
    spng_set_chunk_limits(context.get(), ChunkSizeLimit, ChunkCacheLimit);
    // The context reads from the caller's bytes as it goes, so they must stay in place until the
    // last chunk is read. SPNG_OK is 0, so the branch is taken on errors only.
    if (int code = spng_set_png_buffer(context.get(), bytes.data(), bytes.size()))
        return DecodeFailure(source, SpngReason(code));

    spng_ihdr header{};
    if (int code = spng_get_ihdr(context.get(), &header)) return DecodeFailure(source, SpngReason(code));
    std::string reason;
    if (!IsAcceptedSize(header.width, header.height, request.maxSide, &reason)) return DecodeFailure(source, reason);

    const PixelFormat pixelFormat = ChosenFormat(request.format, StoredFormat(header, context.get()));
    const bool alpha = pixelFormat == PixelFormat::RGBA32;
    // tRNS is applied only when there is an alpha channel to hold it; asked for RGB24, a PNG with
    // transparency keeps its colours and loses the alpha.
    const int flags = SPNG_DECODE_PROGRESSIVE | (alpha ? SPNG_DECODE_TRNS : 0);
    // No buffer is given: in progressive mode this call only sets the decoder up, and DecodeRows
    // then fetches the rows.
    if (int code = spng_decode_image(context.get(), nullptr, 0, alpha ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8, flags))
        return DecodeFailure(source, SpngReason(code));

    ImageDecodeResult result{
        true, Image(static_cast<int>(header.width), static_cast<int>(header.height), pixelFormat), {}};
    if (int code = DecodeRows(context.get(), result.image); code != SPNG_EOI)
        return DecodeFailure(source, SpngReason(code));
    // The chunks after the pixels, up to IEND: a file cut there is truncated too.
    if (int code = spng_decode_chunks(context.get())) return DecodeFailure(source, SpngReason(code));
    return result;
}

ImageEncodeResult EncodePng(const Image& image, int compressionLevel, PngFilter filter) {
    return EncodePng(PixelRows(image), compressionLevel, filter);
}

// The view is taken by value because reading a row of runs changes its own buffer.
ImageEncodeResult EncodePng(PixelRows image, int compressionLevel, PngFilter filter) {
    if (image.IsEmpty()) return EncodeFailure(CodecName, EmptyImageReason);
    SpngContext context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) return EncodeFailure(CodecName, "out of memory");

    ImageEncodeResult result{true, {}, {}};
    spng_ihdr header{};
    header.width = static_cast<uint32_t>(image.Width());
    header.height = static_cast<uint32_t>(image.Height());
    header.bit_depth = BitDepth;
    header.color_type =
        image.Format() == PixelFormat::RGBA32 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    const int level = std::clamp(compressionLevel, PngMinCompressionLevel, PngMaxCompressionLevel);
    // The context keeps the address of result.bytes and appends there up to the last row, so
    // result must stay in place until the encode is done. From here each step runs only if the one
    // before gave SPNG_OK, which keeps the first error for the message.
    int code = spng_set_png_stream(context.get(), AppendToBytes, &result.bytes);
    if (code == SPNG_OK) code = spng_set_ihdr(context.get(), &header);
    if (code == SPNG_OK) code = spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, level);
    if (code == SPNG_OK) code = spng_set_option(context.get(), SPNG_FILTER_CHOICE, SpngFilterChoice(filter));
    // SPNG_FMT_PNG says the rows already have the header's layout, 3 or 4 bytes a pixel here.
    // SPNG_ENCODE_FINALIZE makes the last row's call also write the end of the file.
    if (code == SPNG_OK)
        code =
            spng_encode_image(context.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    if (code == SPNG_OK) code = EncodeRows(context.get(), image);
    // Only SPNG_EOI says that the file is complete. On failure the bytes written so far are
    // dropped with result.
    if (code != SPNG_EOI) return EncodeFailure(CodecName, spng_strerror(code));
    return result;
}

}  // namespace Engine
