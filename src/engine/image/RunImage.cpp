#include "engine/image/RunImage.h"

#include <algorithm>
#include <cstring>

namespace Engine {

RunImage::RunImage(int width, int height, PixelFormat format) : _format(format) {
    if (!Image::IsValidSize(width, height)) return;
    _width = width;
    _height = height;
    _rows.assign(static_cast<size_t>(height), std::vector<Run>{Run{static_cast<uint16_t>(width), {}}});
}

RunImage RunImage::FromImage(const Image& image) {
    RunImage runs;
    if (image.IsEmpty()) return runs;
    runs._width = image.Width();
    runs._height = image.Height();
    runs._format = image.Format();
    runs._rows.resize(static_cast<size_t>(image.Height()));
    for (int y = 0; y < image.Height(); ++y) runs.WriteRow(y, image.Row(y));
    return runs;
}

void RunImage::ReadRow(int y, uint8_t* pixels) const {
    const size_t step = static_cast<size_t>(BytesPerPixel(_format));
    int x = 0;
    for (const Run& run : _rows[static_cast<size_t>(y)]) {
        for (; x < run.end; ++x, pixels += step) std::memcpy(pixels, run.pixel.data(), step);
    }
}

namespace {

// The runs of a row of `width` pixels of Step bytes each, in place of what `runs` held.
template <size_t Step, class Run>
void EncodeRow(const uint8_t* pixels, int width, std::vector<Run>& runs) {
    runs.clear();
    int x = 0;
    while (x < width) {
        const uint8_t* first = pixels + static_cast<size_t>(x) * Step;
        int end = x + 1;
        for (const uint8_t* next = first + Step; end < width && std::memcmp(next, first, Step) == 0; next += Step) ++end;
        Run run{static_cast<uint16_t>(end), {}};
        std::memcpy(run.pixel.data(), first, Step);
        runs.push_back(run);
        x = end;
    }
}

}  // namespace

void RunImage::WriteRow(int y, const uint8_t* pixels) {
    std::vector<Run>& row = _rows[static_cast<size_t>(y)];
    if (_format == PixelFormat::RGB24) {
        EncodeRow<3>(pixels, _width, row);
    } else {
        EncodeRow<4>(pixels, _width, row);
    }
    // A row that once had many runs keeps no more room than twice what it needs now.
    if (row.capacity() > 2 * row.size()) row.shrink_to_fit();
}

Color32 RunImage::GetPixel32(int x, int y) const {
    const std::vector<Run>& row = _rows[static_cast<size_t>(y)];
    // The first run that ends after the pixel holds it.
    const auto run = std::upper_bound(row.begin(), row.end(), x, [](int at, const Run& r) { return at < r.end; });
    const std::array<uint8_t, 4>& p = run->pixel;
    return {p[0], p[1], p[2], _format == PixelFormat::RGBA32 ? p[3] : uint8_t{255}};
}

Image RunImage::ToImage() const {
    if (IsEmpty()) return Image();
    Image image(_width, _height, _format);
    for (int y = 0; y < _height; ++y) ReadRow(y, image.Row(y));
    return image;
}

size_t RunImage::SizeBytes() const {
    size_t bytes = _rows.capacity() * sizeof(std::vector<Run>);
    for (const std::vector<Run>& row : _rows) bytes += row.capacity() * sizeof(Run);
    return bytes;
}

}  // namespace Engine
