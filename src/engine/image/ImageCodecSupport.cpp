/*
 * Builds the results and makes the checks that the codecs share. A decode's failure text reaches
 * the log only when its result goes through Logged. A header's size is tested while still 64-bit,
 * and the reason written on refusal can go straight into DecodeFailure.
 */
#include "engine/image/ImageCodecSupport.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace Engine::ImageCodecSupport {

ImageDecodeResult DecodeFailure(std::string_view source, std::string_view reason) {
    return {false, Image(), "ImageCodecs: can't decode " + std::string(source) + ": " + std::string(reason)};
}

ImageDecodeResult Logged(ImageDecodeResult result) {
    if (!result) Log::Error(result.error);
    return result;
}

ImageEncodeResult EncodeFailure(std::string_view codec, std::string_view reason) {
    std::string message = "ImageCodecs: can't encode " + std::string(codec) + ": " + std::string(reason);
    Log::Error(message);
    return {false, {}, std::move(message)};
}

bool IsAcceptedSize(uint64_t width, uint64_t height, int maxSide, std::string* reason) {
    // Beyond int, the size is far over the limit anyway; report it with its true figures.
    constexpr uint64_t intMax = std::numeric_limits<int>::max();
    // A maxSide of 0 or less acts as 1 and one of 20000 as 8192, so the casts to unsigned below
    // can't turn a negative limit into a huge one.
    const int limit = std::clamp(maxSide, 1, Image::MaxSide);
    if (width > intMax || height > intMax || width > static_cast<uint64_t>(limit) ||
        height > static_cast<uint64_t>(limit)) {
        *reason = "image size " + std::to_string(width) + "x" + std::to_string(height) + " is over the limit of " +
                  std::to_string(limit) + "x" + std::to_string(limit);
        return false;
    }
    // Zero passes the test above, so the lower bound is left to IsValidSize; both casts fit by
    // now.
    return Image::IsValidSize(static_cast<int>(width), static_cast<int>(height), reason);
}

PixelFormat ChosenFormat(ImageDecodeFormat requested, PixelFormat stored) {
    switch (requested) {
        case ImageDecodeFormat::RGB24: return PixelFormat::RGB24;
        case ImageDecodeFormat::RGBA32: return PixelFormat::RGBA32;
        case ImageDecodeFormat::AsStored: break;
    }
    return stored;
}

}  // namespace Engine::ImageCodecSupport
