#pragma once
// Segments too small to tap (fewer than 100 texels) are joined into a big neighbour (more than
// 100 texels) found on the square rings of radius 1 to 3 around their texels, or made outline.

#include <vector>

#include "tools/packager/PackagerConstants.h"
#include "tools/packager/RawSegmentData.h"
#include "tools/packager/TexturePixelsData.h"

namespace Tintora::Tools::Packager {

struct SmallSegmentOptions {
    bool joinIntoNeighbour = true;
    bool unjoinedBecomeOutline = true;
};

// Walks `segments` from the last to the first; afterwards the list holds the remaining segments
// in their order, every texel labelled with its segment's new position.
void JoinSmallSegments(TexturePixelsData& pixels, std::vector<RawSegmentData>& segments, RawSegmentData& outline,
                       SmallSegmentOptions options);

// Small: 99 texels or fewer. A join target: 101 or more. A segment of exactly 100 is neither.
constexpr bool IsSmallSegment(int32_t area) { return area < ColoringConstants::SegmentAreaMinPossible; }
constexpr bool IsJoinTarget(int32_t area) { return area > ColoringConstants::SegmentAreaMinPossible; }

}  // namespace Tintora::Tools::Packager
