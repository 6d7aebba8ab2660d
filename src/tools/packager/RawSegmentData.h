#pragma once
// One segment of a picture being prepared: its colours, its texels (a linked list threaded
// through TexturePixelsData, so joining two segments is one splice), its box and number place.

#include <cstdint>

#include "engine/Color.h"

namespace Tintora::Tools::Packager {

// A position in the picture's pixel array: x + y * width, row 0 at the bottom.
using TexelIndex = int32_t;
inline constexpr TexelIndex NoTexel = -1;

// A list of texels threaded through TexturePixelsData's `next` array.
struct TexelList {
    TexelIndex head = NoTexel;
    TexelIndex tail = NoTexel;
    int32_t count = 0;
};

struct RawSegmentData {
    RawSegmentData() = default;
    RawSegmentData(Engine::Color32 origin, int32_t rawIndex) : colorOrigin(origin), index(rawIndex) {}

    // The colour of the texel that opened the segment.
    Engine::Color32 colorOrigin;
    // Given by the palette step: (palette position + 1, position within the colour, 0, 0).
    Engine::Color32 colorKey{0, 0, 0, 0};
    bool isOutline = false;
    // Raw index in order of creation; -1 for the outline.
    int32_t index = 0;

    // The texels in the order they were added.
    TexelList pixels;

    int32_t GetPixelCount() const { return pixels.count; }

    // Inclusive box, set by CalculateBoundaries.
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;

    TexelIndex centerPixel = NoTexel;
    int centerRadius = 0;
};

}  // namespace Tintora::Tools::Packager
