/*
 * Packs key pixels into runs and looks texels up in them. FromImage appends the runs of all rows
 * to one array and notes where each row starts; Row cuts a row out between two neighbouring
 * starts, and KeyAt searches that row by bisection.
 */
#include "coloring/SegmentKeyMap.h"

#include <algorithm>

namespace Tintora::Coloring {

SegmentKeyMap SegmentKeyMap::FromImage(Engine::PixelRows keys) {
    SegmentKeyMap map;
    if (keys.IsEmpty()) return map;
    map._width = keys.Width();
    map._height = keys.Height();
    map._rowStarts.reserve(static_cast<size_t>(map._height) + 1);
    const size_t step = static_cast<size_t>(Engine::BytesPerPixel(keys.Format()));
    const int width = keys.Width();
    for (int y = 0; y < keys.Height(); ++y) {
        map._rowStarts.push_back(static_cast<uint32_t>(map._runs.size()));
        const uint8_t* row = keys.Row(y);
        int x = 0;
        // Reds 5, 5, 7 with equal greens give two runs, ending at 2 and 3. An end is kept in 16
        // bits, so the width must not exceed 65535.
        while (x < width) {
            const uint8_t red = row[static_cast<size_t>(x) * step], green = row[static_cast<size_t>(x) * step + 1];
            int end = x + 1;
            const uint8_t* texel = row + static_cast<size_t>(end) * step;
            while (end < width && texel[0] == red && texel[1] == green) {
                ++end;
                texel += step;
            }
            map._runs.push_back({static_cast<uint16_t>(end), red, green});
            x = end;
        }
    }
    // The closing entry lets Row read row + 1 for the last row too.
    map._rowStarts.push_back(static_cast<uint32_t>(map._runs.size()));
    map._runs.shrink_to_fit();
    return map;
}

std::span<const SegmentKeyMap::Run> SegmentKeyMap::Row(int y) const {
    if (y < 0 || y >= _height) return {};
    const auto row = static_cast<size_t>(y);
    return std::span<const Run>(_runs).subspan(_rowStarts[row], _rowStarts[row + 1] - _rowStarts[row]);
}

Engine::Color32 SegmentKeyMap::KeyAt(int x, int y) const {
    if (IsEmpty()) return {0, 0, 0, 0};
    const std::span<const Run> row = Row(std::clamp(y, 0, _height - 1));
    const int at = std::clamp(x, 0, _width - 1);
    // The first run that ends after the texel holds it.
    const auto run = std::upper_bound(row.begin(), row.end(), at, [](int texel, const Run& r) { return texel < r.end; });
    // The search always finds a run, as the clamped x is below the width, where the last run ends.
    return {run->red, run->green, 0, 0};
}

}  // namespace Tintora::Coloring
