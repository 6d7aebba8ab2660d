#pragma once
// Shared by the PNG and JPEG codecs: failure results that log their one line, the size check
// made on a header before pixels are allocated, and the pixel format a decode produces.

#include <cstdint>
#include <string_view>

#include "engine/ImageCodecs.h"

namespace Engine::ImageCodecSupport {

inline constexpr std::string_view EmptyInputReason = "the data is empty";
// Why an encoder refuses an empty image.
inline constexpr std::string_view EmptyImageReason = "the image is empty";

// "ImageCodecs: can't decode <source>: <reason>", logged as an error and returned.
ImageDecodeResult DecodeFailure(std::string_view source, std::string_view reason);
// "ImageCodecs: can't encode <codec>: <reason>", logged as an error and returned.
ImageEncodeResult EncodeFailure(std::string_view codec, std::string_view reason);

// Whether a header's size is one the engine accepts (Image::IsValidSize); the reason otherwise.
bool IsAcceptedSize(uint64_t width, uint64_t height, std::string* reason);

// The caller's choice, or what the file stores when the caller asks for AsStored.
PixelFormat ChosenFormat(ImageDecodeFormat requested, PixelFormat stored);

}  // namespace Engine::ImageCodecSupport
