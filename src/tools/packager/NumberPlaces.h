#pragma once
// Where a segment's number goes: from the centre of its box, the first segment texel on growing
// square rings until one with at least two side neighbours in the segment, then four passes
// that centre it between the segment's left and right, then lower and upper ends.
//
// A walk that runs off the image ends on the texel it started from (not on the edge texel), so
// a segment touching the image edge centres between its start and its other end.

#include "tools/packager/RawSegmentData.h"
#include "tools/packager/TexturePixelsData.h"

namespace Tintora::Tools::Packager {

enum class NumberPlaceSearch { Found, GaveUp };

// Needs the segment's box (CalculateBoundaries). Sets centerPixel and centerRadius.
NumberPlaceSearch FindNumberPlace(const TexturePixelsData& pixels, RawSegmentData& segment, SegmentLabel label);

}  // namespace Tintora::Tools::Packager
