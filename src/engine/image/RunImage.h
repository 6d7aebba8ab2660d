#pragma once
// A picture kept row by row as runs of equal pixels, RGB24 or RGBA32 like an Image, row 0 at the
// bottom. For pictures of flat areas, a picture's progress above all (each coloured segment in one
// colour, everything else black), it takes a small part of what its pixels take: a 2048 x 2048
// progress of two thousand segments holds a few hundred thousand runs, a megabyte or two, where
// its pixels take twelve. A row is read and written whole or in part: a part costs what its own
// pixels cost, whatever the row's width.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/image/Image.h"

namespace Engine {

class RunImage final {
public:
    RunImage() = default;
    // Transparent black, one run a row. A size outside Image::IsValidSize gives an empty picture.
    RunImage(int width, int height, PixelFormat format);
    // The runs of the image's rows; an empty image gives an empty picture.
    static RunImage FromImage(const Image& image);

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    bool IsEmpty() const { return _rows.empty(); }
    size_t RowBytes() const { return static_cast<size_t>(_width) * BytesPerPixel(_format); }

    // Writes row y's pixels, RowBytes() bytes, to `pixels`.
    void ReadRow(int y, uint8_t* pixels) const;
    // Row y becomes these pixels, RowBytes() bytes.
    void WriteRow(int y, const uint8_t* pixels);
    // The same for the `count` pixels of row y from x on, which must lie inside the row.
    void ReadRowPart(int y, int x, int count, uint8_t* pixels) const;
    void WriteRowPart(int y, int x, int count, const uint8_t* pixels);
    // (x, y) with y = 0 at the bottom, inside the picture; RGB24 reads alpha as 255.
    Color32 GetPixel32(int x, int y) const;
    Image ToImage() const;
    // What the runs take.
    size_t SizeBytes() const;

    friend bool operator==(const RunImage& a, const RunImage& b) {
        return a._width == b._width && a._height == b._height && a._format == b._format && a._rows == b._rows;
    }

private:
    // Pixels from the end of the run before (0 for a row's first) up to `end`, exclusive, all of
    // `pixel` (its first BytesPerPixel bytes).
    struct Run {
        uint16_t end = 0;
        std::array<uint8_t, 4> pixel{};
        friend bool operator==(const Run&, const Run&) = default;
    };

    int _width = 0;
    int _height = 0;
    PixelFormat _format = PixelFormat::RGBA32;
    std::vector<std::vector<Run>> _rows;
    // The row being rebuilt by WriteRowPart, kept for its room.
    std::vector<Run> _rebuilt;
};

}  // namespace Engine
