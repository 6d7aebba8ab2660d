/*
 * Picks a codec by the first bytes of the data and joins the codecs to file reading and writing.
 * Both DecodeImage overloads end in DecodeImageUnlogged, which returns an error without logging
 * it, and the result then passes through Logged once. Saving encodes the whole picture in memory
 * first and goes on to the file only when that worked.
 */
#include "engine/image/ImageCodecs.h"

#include <algorithm>
#include <array>

#include "engine/image/ImageCodecSupport.h"
#include "engine/io/Files.h"

namespace Engine {

namespace {

constexpr std::array<uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> JpegSignature = {0xFF, 0xD8, 0xFF};

template <size_t N>
bool StartsWith(std::span<const uint8_t> bytes, const std::array<uint8_t, N>& signature) {
    // The length is tested first, as std::equal reads N bytes whatever the span holds: the first 5
    // bytes of a PNG give false.
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

FileResult SaveEncoded(const std::filesystem::path& path, ImageEncodeResult encoded) {
    if (!encoded) return FileResult::Failure(std::move(encoded.error));  // the encoder has logged it
    return Files::WriteBytesAtomic(path, encoded.bytes);
}

}  // namespace

ImageFileFormat DetectImageFormat(std::span<const uint8_t> bytes) {
    if (StartsWith(bytes, PngSignature)) return ImageFileFormat::Png;
    if (StartsWith(bytes, JpegSignature)) return ImageFileFormat::Jpeg;
    return ImageFileFormat::Unknown;
}

ImageDecodeResult DecodeImage(std::span<const uint8_t> bytes, ImageDecodeFormat format, std::string_view source) {
    // The unset cover asks for the stored size, and Image::MaxSide as the limit adds nothing to
    // the engine's own.
    return DecodeImage(bytes, ImageDecodeRequest{format, {}, Image::MaxSide}, source);
}

ImageDecodeResult DecodeImage(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                              std::string_view source) {
    return ImageCodecSupport::Logged(DecodeImageUnlogged(bytes, request, source));
}

ImageDecodeResult DecodeImageUnlogged(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                                      std::string_view source) {
    // Empty data would match no signature and be reported as an unknown format, so it gets its own
    // reason first.
    if (bytes.empty()) return ImageCodecSupport::DecodeFailure(source, ImageCodecSupport::EmptyInputReason);
    switch (DetectImageFormat(bytes)) {
        case ImageFileFormat::Png: return ImageCodecSupport::DecodePngUnlogged(bytes, request, source);
        case ImageFileFormat::Jpeg: return ImageCodecSupport::DecodeJpegUnlogged(bytes, request, source);
        case ImageFileFormat::Unknown: break;
    }
    return ImageCodecSupport::DecodeFailure(source, "unknown format (neither a PNG nor a JPEG signature)");
}

ImageDecodeResult LoadImageFile(const std::filesystem::path& path, ImageDecodeFormat format) {
    FileRead<std::vector<uint8_t>> read = Files::ReadBytes(path);
    // Returned without going through Logged, or the same failure would be in the log twice.
    if (!read) return {false, Image(), std::move(read.error)};  // Files has logged it
    return DecodeImage(read.value, format, path.string());
}

FileResult SavePngFile(const std::filesystem::path& path, const Image& image, int compressionLevel) {
    return SaveEncoded(path, EncodePng(image, compressionLevel));
}

FileResult SaveJpegFile(const std::filesystem::path& path, const Image& image, int quality) {
    return SaveEncoded(path, EncodeJpeg(image, quality));
}

}  // namespace Engine
