#pragma once
// The rows of a picture held as pixels (Image) or as runs (RunImage), read one at a time: what
// reads a picture row by row, such as the PNG encoder, takes either. A view: the picture must
// outlive it and stay unchanged while it is read.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/image/Image.h"
#include "engine/image/RunImage.h"

namespace Engine {

class PixelRows final {
public:
    // Not explicit: a picture passes as its rows, as a vector passes as a span.
    PixelRows(const Image& image);
    PixelRows(const RunImage& runs);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    bool IsEmpty() const { return _width == 0; }
    size_t RowBytes() const { return static_cast<size_t>(_width) * BytesPerPixel(_format); }

    // Row y (0 at the bottom), RowBytes() bytes, valid until the next Row.
    const uint8_t* Row(int y);

private:
    const Image* _image = nullptr;
    const RunImage* _runs = nullptr;
    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA32;
    // A row of the runs, as pixels.
    std::vector<uint8_t> _row;
};

}  // namespace Engine
