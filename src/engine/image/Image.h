#pragma once
// A CPU pixel buffer, RGB24 or RGBA32, tightly packed. Row 0 is the BOTTOM row of the picture
// (y-up, like world and texture coordinates); codecs flip rows once, on load and on save.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace Engine {

enum class PixelFormat : uint8_t { RGB24, RGBA32 };

constexpr int BytesPerPixel(PixelFormat format) { return format == PixelFormat::RGB24 ? 3 : 4; }
const char* PixelFormatName(PixelFormat format);

class Image final {
public:
    // Largest image the engine accepts from a file or creates.
    static constexpr int MaxSide = 8192;
    static constexpr int64_t MaxPixels = int64_t{MaxSide} * MaxSide;

    Image() = default;
    // A zero-filled image (transparent black). Sizes outside 1..MaxSide give an empty image;
    // use TryCreate to learn why.
    Image(int width, int height, PixelFormat format);
    static bool IsValidSize(int width, int height, std::string* error = nullptr);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    bool IsEmpty() const { return _pixels.empty(); }
    size_t RowBytes() const { return static_cast<size_t>(_width) * BytesPerPixel(_format); }

    uint8_t* Row(int y) { return _pixels.data() + static_cast<size_t>(y) * RowBytes(); }
    const uint8_t* Row(int y) const { return _pixels.data() + static_cast<size_t>(y) * RowBytes(); }
    uint8_t* Data() { return _pixels.data(); }
    const uint8_t* Data() const { return _pixels.data(); }
    size_t SizeBytes() const { return _pixels.size(); }

    // (x, y) with y = 0 at the bottom. RGB24 reads alpha as 255 and ignores it on write.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 color);
    void Fill(Color32 color);
    // Reverses the row order in place (bottom-up <-> top-down); for codecs.
    void FlipRows();
    // The same picture in another format (RGBA32 -> RGB24 drops alpha).
    Image ConvertedTo(PixelFormat format) const;

    friend bool operator==(const Image&, const Image&) = default;

private:
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA32;
    std::vector<uint8_t> _pixels;
};

}  // namespace Engine
