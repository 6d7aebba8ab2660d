#pragma once
// Which segment each texel of a picture's key texture ("segments.png") names, kept as runs: each
// row is the list of its runs of texels with the same key red and green, left to right. A key is
// made of flat areas, so a 2048 x 2048 key of two thousand segments holds about a hundred thousand
// runs (half a megabyte) where its pixels take twelve. The colouring reads the key on the CPU only
// through this map; blue, which only the fill shader reads (the outline's darkening), is not kept.
//
// Made once from the key's pixels, on any thread; not changed after.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/image/PixelRows.h"

namespace Tintora::Coloring {

class SegmentKeyMap final {
public:
    // Texels from the end of the run before (0 for a row's first) up to `end`, exclusive.
    struct Run {
        uint16_t end = 0;
        uint8_t red = 0;
        uint8_t green = 0;
        friend bool operator==(const Run&, const Run&) = default;
    };

    SegmentKeyMap() = default;
    // The runs of an RGB24 or RGBA32 key (its pixels or its runs); an empty image gives an empty map.
    static SegmentKeyMap FromImage(Engine::PixelRows keys);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _runs.empty(); }

    // The key of texel (x, y), y = 0 at the bottom, as (red, green, 0, 0); a texel outside the
    // map reads as the nearest one at its edge, and an empty map reads (0, 0, 0, 0) everywhere.
    Engine::Color32 KeyAt(int x, int y) const;
    // The runs of row y in order, covering 0 .. Width() - 1; none outside the map.
    std::span<const Run> Row(int y) const;
    // What the runs and their row index take.
    size_t SizeBytes() const { return _runs.size() * sizeof(Run) + _rowStarts.size() * sizeof(uint32_t); }

private:
    int _width = 0;
    int _height = 0;
    std::vector<Run> _runs;
    // Where each row's runs start in _runs, and the end of the last row's.
    std::vector<uint32_t> _rowStarts;
};

}  // namespace Tintora::Coloring
