#pragma once
// Textures to image files, pixel rescaling and colour interpolation.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/Color.h"

namespace Engine {
class Texture2D;
}

namespace Tintora::Core::Files {

class ImageUtils final {
public:
    // Log "ImageUtils.SaveTextureToJPG <path>" / "ImageUtils.SaveTextureToPNG <path>", encode and
    // write with SaveFile. False (logged) when the texture can't be encoded (not readable) or
    // the file can't be written; the file is then left as it was.
    static bool SaveTextureToJPG(const Engine::Texture2D& texture, const std::filesystem::path& filePath, int quality);
    static bool SaveTextureToPNG(const Engine::Texture2D& texture, const std::filesystem::path& filePath);
    // Creates the file's folder when missing, then writes the bytes atomically.
    static bool SaveFile(std::span<const uint8_t> bytes, const std::filesystem::path& filePath);

    // newWidth x newHeight colours, row by row from the texture's first row; the texture is
    // not changed. Shrinking to less than half the width samples bilinearly, anything else takes
    // the nearest pixel. Channels are clamped to 0..1 and rounded to bytes, halves to even.
    // Empty (logged) for a size below 1 or a texture that can't be read.
    static std::vector<Engine::Color32> Rescale(const Engine::Texture2D& texture, int newWidth, int newHeight);
    // The same on colours given row by row, width x height of them.
    static std::vector<Engine::Color32> Rescale(std::span<const Engine::Color> pixels, int width, int height,
                                                int newWidth, int newHeight);

    // c1 + (c2 - c1) * t per channel, neither t nor the result clamped.
    static Engine::Color ColorLerpUnclamped(Engine::Color c1, Engine::Color c2, float t);
    // Clamped to 0..1, times 255, rounded to the nearest byte with halves to even.
    static Engine::Color32 ToColor32HalfToEven(Engine::Color color);
};

}  // namespace Tintora::Core::Files
