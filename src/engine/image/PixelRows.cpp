/*
 * Hands out rows from either source: an Image's own memory directly, or runs expanded into one
 * buffer that the next call overwrites.
 */
#include "engine/image/PixelRows.h"

namespace Engine {

PixelRows::PixelRows(const Image& image)
    : _image(&image), _width(image.Width()), _height(image.Height()), _format(image.Format()) {}

PixelRows::PixelRows(const RunImage& runs)
    : _runs(&runs), _width(runs.Width()), _height(runs.Height()), _format(runs.Format()), _row(runs.RowBytes()) {}

const uint8_t* PixelRows::Row(int y) {
    if (_image) return _image->Row(y);
    _runs->ReadRow(y, _row.data());
    return _row.data();
}

}  // namespace Engine
