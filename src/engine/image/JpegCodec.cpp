// JPEG through the TurboJPEG API. Its bottom-up flag reads and writes the rows of the Image's
// own buffer in the order the Image keeps them, so no flip pass and no second buffer.
#include <turbojpeg.h>

#include <algorithm>
#include <memory>

#include "engine/image/ImageCodecSupport.h"
#include "engine/image/ImageCodecs.h"

namespace Engine {

using namespace ImageCodecSupport;

namespace {

constexpr std::string_view CodecName = "JPEG";
constexpr int Subsampling = TJSAMP_420;
// A warning (a truncated file, stray bytes in the data) ends the decode as a failure; the
// scan limit stops a crafted progressive file from making the decoder spin.
constexpr int DecodeFlags = TJFLAG_BOTTOMUP | TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;
constexpr int EncodeFlags = TJFLAG_BOTTOMUP;

struct TurboJpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboJpegHandle = std::unique_ptr<void, TurboJpegFree>;

struct TurboJpegBufferFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};
using TurboJpegBuffer = std::unique_ptr<unsigned char, TurboJpegBufferFree>;

std::string TurboJpegReason(void* handle) {
    std::string text = tjGetErrorStr2(handle);
    if (text.find("Premature end") != std::string::npos) return "the data is truncated (" + text + ")";
    return "corrupt or unsupported data (" + text + ")";
}

int TurboPixelFormat(PixelFormat format) { return format == PixelFormat::RGBA32 ? TJPF_RGBA : TJPF_RGB; }

// The smallest of the decoder's scales n/8 (n = 1..8) at which the picture still covers the
// requested size on both sides; the stored size when nothing smaller covers it, or when no size
// is requested.
tjscalingfactor CoveringScale(int width, int height, const ImageDecodeRequest& request) {
    constexpr tjscalingfactor Stored{1, 1};
    if (!request.cover.IsSet()) return Stored;
    constexpr int Eighths = 8;
    for (int n = 1; n < Eighths; ++n) {
        const tjscalingfactor scale{n, Eighths};
        if (TJSCALED(width, scale) >= request.cover.width && TJSCALED(height, scale) >= request.cover.height) {
            return scale;
        }
    }
    return Stored;
}

}  // namespace

ImageDecodeResult DecodeJpeg(std::span<const uint8_t> bytes, ImageDecodeFormat format, std::string_view source) {
    return Logged(DecodeJpegUnlogged(bytes, ImageDecodeRequest{format, {}, Image::MaxSide}, source));
}

ImageDecodeResult ImageCodecSupport::DecodeJpegUnlogged(std::span<const uint8_t> bytes,
                                                        const ImageDecodeRequest& request, std::string_view source) {
    if (bytes.empty()) return DecodeFailure(source, EmptyInputReason);
    TurboJpegHandle handle(tjInitDecompress());
    if (!handle) return DecodeFailure(source, tjGetErrorStr2(nullptr));

    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    const unsigned long size = bytes.size();
    if (tjDecompressHeader3(handle.get(), bytes.data(), size, &width, &height, &subsampling, &colorspace) != 0)
        return DecodeFailure(source, TurboJpegReason(handle.get()));
    std::string reason;
    if (!IsAcceptedSize(static_cast<uint64_t>(width), static_cast<uint64_t>(height), request.maxSide, &reason))
        return DecodeFailure(source, reason);

    const tjscalingfactor scale = CoveringScale(width, height, request);
    const int scaledWidth = TJSCALED(width, scale);
    const int scaledHeight = TJSCALED(height, scale);
    ImageDecodeResult result{true, Image(scaledWidth, scaledHeight, ChosenFormat(request.format, PixelFormat::RGB24)), {}};
    Image& image = result.image;
    // Given the scaled size, the decoder scales by exactly that factor while it decodes.
    if (tjDecompress2(handle.get(), bytes.data(), size, image.Data(), scaledWidth, static_cast<int>(image.RowBytes()),
                      scaledHeight, TurboPixelFormat(image.Format()), DecodeFlags) != 0)
        return DecodeFailure(source, TurboJpegReason(handle.get()));
    return result;
}

ImageEncodeResult EncodeJpeg(const Image& image, int quality) {
    if (image.IsEmpty()) return EncodeFailure(CodecName, EmptyImageReason);
    TurboJpegHandle handle(tjInitCompress());
    if (!handle) return EncodeFailure(CodecName, tjGetErrorStr2(nullptr));

    // The RGBX layout reads four bytes a pixel and ignores the fourth: alpha is dropped in place.
    const int pixelFormat = image.Format() == PixelFormat::RGBA32 ? TJPF_RGBX : TJPF_RGB;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const int result = tjCompress2(handle.get(), image.Data(), image.Width(), static_cast<int>(image.RowBytes()),
                                   image.Height(), pixelFormat, &output, &outputSize, Subsampling,
                                   std::clamp(quality, JpegMinQuality, JpegMaxQuality), EncodeFlags);
    TurboJpegBuffer owned(output);
    if (result != 0) return EncodeFailure(CodecName, tjGetErrorStr2(handle.get()));
    return {true, std::vector<uint8_t>(output, output + outputSize), {}};
}

}  // namespace Engine
