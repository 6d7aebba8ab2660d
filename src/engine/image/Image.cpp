/*
 * Holds pixels in one zero-filled block of unpadded rows, with 3 bytes a pixel for RGB24 and 4 for
 * RGBA32. Filling and converting go through the single-pixel accessors, which hide the difference
 * between the formats.
 */
#include "engine/image/Image.h"

#include <algorithm>

namespace Engine {

const char* PixelFormatName(PixelFormat format) { return format == PixelFormat::RGB24 ? "RGB24" : "RGBA32"; }

bool Image::IsValidSize(int width, int height, std::string* error) {
    auto fail = [&](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (width < 1 || height < 1)
        return fail("image size " + std::to_string(width) + "x" + std::to_string(height) + " is empty");
    // The product is widened to 64 bits so that it can't overflow int before the comparison.
    if (width > MaxSide || height > MaxSide || int64_t{width} * height > MaxPixels)
        return fail("image size " + std::to_string(width) + "x" + std::to_string(height) + " is over the limit of " +
                    std::to_string(MaxSide) + "x" + std::to_string(MaxSide));
    return true;
}

Image::Image(int width, int height, PixelFormat format) : _format(format) {
    // A refused size returns before the dimensions are set or memory is allocated.
    if (!IsValidSize(width, height)) return;
    _width = width;
    _height = height;
    _pixels.assign(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
}

// The caller keeps x inside the row. For example, x = 2 starts at byte 6 in RGB24 and at byte 8 in
// RGBA32; RGB24 reads as opaque.
Color32 Image::GetPixel32(int x, int y) const {
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * BytesPerPixel(_format);
    return {p[0], p[1], p[2], _format == PixelFormat::RGBA32 ? p[3] : uint8_t{255}};
}

void Image::SetPixel32(int x, int y, Color32 color) {
    uint8_t* p = Row(y) + static_cast<size_t>(x) * BytesPerPixel(_format);
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    if (_format == PixelFormat::RGBA32) p[3] = color.a;
}

void Image::Fill(Color32 color) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel32(x, y, color);
}

void Image::FlipRows() {
    const size_t rowBytes = RowBytes();
    // With 5 rows this swaps 0 with 4 and 1 with 3, leaving row 2 in place.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(Row(top), Row(top) + rowBytes, Row(bottom));
}

Image Image::ConvertedTo(PixelFormat format) const {
    if (format == _format) return *this;
    Image out(_width, _height, format);
    // Going to RGB24 drops alpha; going to RGBA32 sets it to 255.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) out.SetPixel32(x, y, GetPixel32(x, y));
    return out;
}

}  // namespace Engine
