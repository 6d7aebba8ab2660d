/*
 * Encodes textures to image files and resamples pixels to a new size. Both save methods pass the
 * encoded bytes through WriteEncoded to SaveFile, which makes the folder first and then writes.
 * Both Rescale overloads end in the span one, which checks the sizes, picks nearest or bilinear
 * sampling by the width alone and turns the float colours into bytes as the last step. Nothing is
 * kept between calls; failures come back as false or as an empty vector.
 */
#include "core/files/ImageUtils.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture2D.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core::Files {
namespace {

using Engine::Color;
using Engine::Color32;

// Below half the source width the picture is sampled bilinearly.
constexpr double BilinearShrinkFactor = 0.5;
constexpr float ByteScale = 255.0f;

// An encoding failure shows as an empty vector, so that case stops here, before SaveFile could
// replace an existing file with an empty one.
bool WriteEncoded(const std::vector<uint8_t>& bytes, const std::filesystem::path& filePath) {
    // The texture logged why it could not be encoded.
    if (bytes.empty()) return false;
    return ImageUtils::SaveFile(bytes, filePath);
}

// The clamp has to come before the cast, as converting a float far outside 0..255 to uint8_t is
// undefined. For example 0.5 gives 127.5, a tie that goes to the even 128, and 1.7 is held at 255.
uint8_t ToByteHalfToEven(float channel) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * ByteScale));
}

// Picks one source pixel per target pixel, rounding the position down. Going from 3 columns to 6
// reads columns 0, 0, 1, 1, 2, 2; since x stays below newWidth, the column stays below width.
std::vector<Color32> RescaleNearest(std::span<const Color> pixels, int width, int height, int newWidth,
                                    int newHeight) {
    std::vector<Color32> result;
    result.reserve(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    for (int y = 0; y < newHeight; ++y) {
        // Integer arithmetic gives the exact integer part of y * height / newHeight.
        const int64_t sourceRow = int64_t{y} * height / newHeight;
        const int64_t rowStart = sourceRow * width;
        for (int x = 0; x < newWidth; ++x) {
            const int64_t sourceColumn = int64_t{x} * width / newWidth;
            result.push_back(ImageUtils::ToColor32HalfToEven(pixels[static_cast<size_t>(rowStart + sourceColumn)]));
        }
    }
    return result;
}

std::vector<Color32> RescaleBilinear(std::span<const Color> pixels, int width, int height, int newWidth,
                                     int newHeight) {
    // Source positions are spaced (width - 1) / newWidth apart, so 9 columns shrunk to 4 are
    // sampled at 0, 2, 4 and 6. A height of 1 gives a ratio of 0, and all target rows then read
    // row 0.
    const float ratioX = static_cast<float>(width - 1) / static_cast<float>(newWidth);
    const float ratioY = static_cast<float>(height - 1) / static_cast<float>(newHeight);
    auto at = [&](int x, int y) {
        // The neighbour past the last row or column is the edge pixel itself (a one-row picture).
        x = std::min(x, width - 1);
        y = std::min(y, height - 1);
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    };
    std::vector<Color32> result;
    result.reserve(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight));
    for (int y = 0; y < newHeight; ++y) {
        const float sy = static_cast<float>(y) * ratioY;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < newWidth; ++x) {
            const float sx = static_cast<float>(x) * ratioX;
            const int x0 = static_cast<int>(std::floor(sx));
            const float fx = sx - static_cast<float>(x0);
            // Byte rounding waits until the blends along x and y are done, so it happens once per
            // pixel.
            const Color top = ImageUtils::ColorLerpUnclamped(at(x0, y0), at(x0 + 1, y0), fx);
            const Color bottom = ImageUtils::ColorLerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx);
            result.push_back(ImageUtils::ToColor32HalfToEven(ImageUtils::ColorLerpUnclamped(top, bottom, fy)));
        }
    }
    return result;
}

}  // namespace

bool ImageUtils::SaveTextureToJPG(const Engine::Texture2D& texture, const std::filesystem::path& filePath, int quality) {
    Engine::Log::Info("ImageUtils.SaveTextureToJPG " + filePath.string());
    return WriteEncoded(texture.EncodeToJPG(quality), filePath);
}

bool ImageUtils::SaveTextureToPNG(const Engine::Texture2D& texture, const std::filesystem::path& filePath) {
    Engine::Log::Info("ImageUtils.SaveTextureToPNG " + filePath.string());
    return WriteEncoded(texture.EncodeToPNG(), filePath);
}

bool ImageUtils::SaveFile(std::span<const uint8_t> bytes, const std::filesystem::path& filePath) {
    const std::filesystem::path folder = filePath.parent_path();
    if (!folder.empty() && !Engine::Files::CreateDirectories(folder)) return false;
    return Engine::Files::WriteBytesAtomic(filePath, bytes).ok;
}

std::vector<Color32> ImageUtils::Rescale(const Engine::Texture2D& texture, int newWidth, int newHeight) {
    if (!texture.IsReadable()) {
        Engine::Log::Error("ImageUtils.Rescale: the texture " + texture.Name() + " is not readable");
        return {};
    }
    const std::vector<Color> pixels = texture.GetPixels();
    return Rescale(pixels, texture.Width(), texture.Height(), newWidth, newHeight);
}

std::vector<Color32> ImageUtils::Rescale(std::span<const Color> pixels, int width, int height, int newWidth,
                                         int newHeight) {
    // The signs are tested before the product, since a negative size cast to size_t would become a
    // huge number. The pixel count must match exactly, as both samplers index without bounds
    // checks.
    const bool sizesValid = width > 0 && height > 0 && newWidth > 0 && newHeight > 0 &&
                            pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!sizesValid) {
        using Engine::NumberText::FromInt64;
        Engine::Log::Error("ImageUtils.Rescale: can't rescale " + FromInt64(width) + "x" + FromInt64(height) + " (" +
                           Engine::NumberText::FromUInt64(pixels.size()) + " pixels) to " + FromInt64(newWidth) + "x" +
                           FromInt64(newHeight));
        return {};
    }
    // Strictly less than half: 100 columns to 50 use the nearest pixel, to 49 the bilinear path.
    // The height plays no part, even when it shrinks far more.
    if (static_cast<double>(width) * BilinearShrinkFactor > static_cast<double>(newWidth)) {
        return RescaleBilinear(pixels, width, height, newWidth, newHeight);
    }
    return RescaleNearest(pixels, width, height, newWidth, newHeight);
}

Color ImageUtils::ColorLerpUnclamped(Color c1, Color c2, float t) {
    return Color::LerpUnclamped(c1, c2, t);
}

Color32 ImageUtils::ToColor32HalfToEven(Color color) {
    return {ToByteHalfToEven(color.r), ToByteHalfToEven(color.g), ToByteHalfToEven(color.b), ToByteHalfToEven(color.a)};
}

}  // namespace Tintora::Core::Files
