#pragma once
// Where to tap each segment of a picture: a point really inside it and how far the segment
// reaches around that point, in key texels (x right, y up from the bottom row).
//
// A segment's number place (the packer's label centre, with its free radius) is used when the
// key texel there belongs to the segment. A segment's centre of mass may lie outside it, and a
// label may be misplaced in a file, so any segment whose number place is not its own is given the
// texel of the key image farthest (in whole texels, counting diagonals) from every texel of
// another key, found in one pass over the image for all such segments together. A segment with
// no texel in the key image keeps its number place.

#include <cstddef>
#include <vector>

#include "coloring/SegmentKeyMap.h"
#include "coloring/format/PatternMetaData.h"
#include "engine/Math.h"

namespace Tintora::App {

struct SegmentSpot {
    // The texel's centre.
    Engine::Vector2 texel;
    // Texels from the centre to the segment's nearest edge; at least half a texel.
    float radius = 0.5f;
};

struct SegmentSpots {
    // By flat segment index.
    std::vector<SegmentSpot> spots;
    // Segments whose number place lay outside them.
    size_t moved = 0;
};

// The meta must be inited; keys is the segment key map of the picture's "segments.png".
SegmentSpots FindSegmentSpots(const Coloring::PatternMetaData& meta, const Coloring::SegmentKeyMap& keys);

}  // namespace Tintora::App
