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

void RunImage::ReadRow(int y, uint8_t* pixels) const { ReadRowPart(y, 0, _width, pixels); }

namespace {

// `count` copies of a pixel of `step` bytes at `to`: the pixel, then what is there doubled.
void FillPixels(uint8_t* to, const uint8_t* pixel, size_t step, size_t count) {
    if (count == 0) return;
    std::memcpy(to, pixel, step);
    const size_t bytes = count * step;
    for (size_t done = step; done < bytes; done *= 2) std::memcpy(to + done, to, std::min(done, bytes - done));
}

}  // namespace

void RunImage::ReadRowPart(int y, int x, int count, uint8_t* pixels) const {
    const size_t step = static_cast<size_t>(BytesPerPixel(_format));
    const std::vector<Run>& row = _rows[static_cast<size_t>(y)];
    const int end = x + count;
    // The first run that ends after x holds it.
    auto run = std::upper_bound(row.begin(), row.end(), x, [](int at, const Run& r) { return at < r.end; });
    for (int at = x; at < end; ++run) {
        const int stop = std::min<int>(run->end, end);
        FillPixels(pixels, run->pixel.data(), step, static_cast<size_t>(stop - at));
        pixels += static_cast<size_t>(stop - at) * step;
        at = stop;
    }
}

namespace {

// Pixels compared at a time while a run goes on: a block of them is all the run's pixel when it
// equals its own copy one pixel further on.
constexpr int RunBlockPixels = 16;

// Appends the runs of `count` pixels of Step bytes each, the first at x, to `runs`, the first one
// joined to the last run there when it holds the same pixel.
template <size_t Step, class Run>
void AppendRuns(const uint8_t* pixels, int x, int count, std::vector<Run>& runs) {
    int at = 0;
    while (at < count) {
        const uint8_t* first = pixels + static_cast<size_t>(at) * Step;
        int end = at + 1;
        while (end + RunBlockPixels <= count &&
               std::memcmp(pixels + static_cast<size_t>(end - 1) * Step, pixels + static_cast<size_t>(end) * Step,
                           RunBlockPixels * Step) == 0) {
            end += RunBlockPixels;
        }
        for (const uint8_t* next = pixels + static_cast<size_t>(end) * Step; end < count && std::memcmp(next, first, Step) == 0;
             next += Step) {
            ++end;
        }
        if (!runs.empty() && std::memcmp(runs.back().pixel.data(), first, Step) == 0) {
            runs.back().end = static_cast<uint16_t>(x + end);
        } else {
            Run run{static_cast<uint16_t>(x + end), {}};
            std::memcpy(run.pixel.data(), first, Step);
            runs.push_back(run);
        }
        at = end;
    }
}

}  // namespace

void RunImage::WriteRow(int y, const uint8_t* pixels) { WriteRowPart(y, 0, _width, pixels); }

void RunImage::WriteRowPart(int y, int x, int count, const uint8_t* pixels) {
    std::vector<Run>& row = _rows[static_cast<size_t>(y)];
    const int end = x + count;
    _rebuilt.clear();
    // The runs before the part, the last one cut at x.
    auto run = row.begin();
    for (; run != row.end() && run->end <= x; ++run) _rebuilt.push_back(*run);
    if (run != row.end() && x > 0 && (_rebuilt.empty() || _rebuilt.back().end < x)) _rebuilt.push_back({static_cast<uint16_t>(x), run->pixel});
    if (_format == PixelFormat::RGB24) {
        AppendRuns<3>(pixels, x, count, _rebuilt);
    } else {
        AppendRuns<4>(pixels, x, count, _rebuilt);
    }
    // The runs after it, the first one from its end, joined to the part's last when alike.
    for (; run != row.end() && run->end <= end; ++run) {
    }
    for (; run != row.end(); ++run) {
        if (!_rebuilt.empty() && _rebuilt.back().pixel == run->pixel) {
            _rebuilt.back().end = run->end;
        } else {
            _rebuilt.push_back(*run);
        }
    }
    row.swap(_rebuilt);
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
