#pragma once
// Shared by the PNG and JPEG codecs: failure results, the size check made on a header before
// pixels are allocated, and the pixel format a decode produces. An encoder's failure is logged
// at once; a decoder's is only returned, and the public functions of ImageCodecs.h log its one
// line (or leave that to their caller, for decodes off the main thread).

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/image/ImageCodecs.h"

namespace Engine::ImageCodecSupport {

inline constexpr std::string_view EmptyInputReason = "the data is empty";
// Why an encoder refuses an empty image.
inline constexpr std::string_view EmptyImageReason = "the image is empty";

// "ImageCodecs: can't decode <source>: <reason>", returned (not logged).
ImageDecodeResult DecodeFailure(std::string_view source, std::string_view reason);
// Logs a failed decode's error text; returns the result unchanged.
ImageDecodeResult Logged(ImageDecodeResult result);
// "ImageCodecs: can't encode <codec>: <reason>", logged as an error and returned.
ImageEncodeResult EncodeFailure(std::string_view codec, std::string_view reason);

// Whether a header's size is one the engine accepts (Image::IsValidSize) and within the caller's
// side limit (see ImageDecodeRequest::maxSide); the reason otherwise.
bool IsAcceptedSize(uint64_t width, uint64_t height, int maxSide, std::string* reason);

// The caller's choice, or what the file stores when the caller asks for AsStored.
PixelFormat ChosenFormat(ImageDecodeFormat requested, PixelFormat stored);

// The codecs' decoders without the log line.
ImageDecodeResult DecodePngUnlogged(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                                    std::string_view source);
ImageDecodeResult DecodeJpegUnlogged(std::span<const uint8_t> bytes, const ImageDecodeRequest& request,
                                     std::string_view source);

}  // namespace Engine::ImageCodecSupport
