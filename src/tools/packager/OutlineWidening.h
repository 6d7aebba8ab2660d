#pragma once
// Widens the segments over the outline: sweep after sweep, every outline texel that touches a
// texel of another colour than the outline key takes the red and green of its first such side
// neighbour (right, up, left, down), until every outline texel is recoloured. Within a sweep the
// texels are recoloured in outline-list order, so one recoloured earlier counts as a neighbour.
//
// Only texels next to those recoloured in the previous sweep can join the next one, so each
// sweep looks at its own candidates rather than at the whole remaining outline.

#include <cstdint>
#include <vector>

#include "tools/packager/RawSegmentData.h"
#include "tools/packager/TexturePixelsData.h"

namespace Tintora::Tools::Packager {

class OutlineWidening {
public:
    // pixelOutline: widened texels keep blue (255); otherwise they get blue 0 and keep their alpha.
    OutlineWidening(TexturePixelsData& pixels, const RawSegmentData& outline, bool pixelOutline);

    int32_t OutlineCount() const { return static_cast<int32_t>(_outline.size()); }
    int32_t RecoloredCount() const { return _recolored; }
    bool IsComplete() const { return _recolored == OutlineCount(); }
    // One sweep; returns the texels it recoloured. 0 means no further sweep can recolour anything
    // (no segment texel is left next to the remaining outline).
    int32_t RunSweep();

private:
    bool TouchesOtherColor(TexelIndex texel) const;
    void Recolor(TexelIndex texel);
    void QueueNeighbours(TexelIndex texel, std::vector<int32_t>& next);

    TexturePixelsData& _pixels;
    bool _pixelOutline;
    // Outline texels in list order, and each outline texel's position in that list.
    std::vector<TexelIndex> _outline;
    std::vector<int32_t> _positionOf;
    // Positions that may join the coming sweep, and whether a position is queued or done.
    std::vector<int32_t> _candidates;
    std::vector<uint8_t> _queued;
    bool _firstSweep = true;
    int32_t _recolored = 0;
};

// Passes 1 to 4: a segment texel (blue 0) beside an outline texel away from the image border,
// with a flanking texel of non-zero blue, gets blue 255 XOR (51 * pass): 204, 153, 102, 51.
// The outline's texels are those labelled OutlineLabel.
void SoftenOutline(TexturePixelsData& pixels);

// Blue of a texel softened in pass k of n: ((k * (255 / (n + 1))) mod 256) XOR 255.
constexpr uint8_t SoftenedBlue(int pass, int passCount) {
    return static_cast<uint8_t>(((pass * (255 / (passCount + 1))) % 256) ^ 255);
}

}  // namespace Tintora::Tools::Packager
