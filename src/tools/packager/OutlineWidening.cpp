#include "tools/packager/OutlineWidening.h"

#include <algorithm>
#include <functional>

#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {

OutlineWidening::OutlineWidening(TexturePixelsData& pixels, const RawSegmentData& outline, bool pixelOutline)
    : _pixels(pixels), _pixelOutline(pixelOutline), _outline(pixels.GetPixelsList(outline)) {
    _queued.assign(_outline.size(), 0);
}

bool OutlineWidening::TouchesOtherColor(TexelIndex texel) const {
    for (const TexelIndex neighbor : _pixels.GetNeighborPixelsArray(texel)) {
        if (neighbor != NoTexel && _pixels.Color(neighbor) != ColoringConstants::ColorOutlineMap) return true;
    }
    return false;
}

void OutlineWidening::Recolor(TexelIndex texel) {
    for (const TexelIndex neighbor : _pixels.GetNeighborPixelsArray(texel)) {
        if (neighbor == NoTexel) continue;
        const Engine::Color32 from = _pixels.Color(neighbor);
        if (from == ColoringConstants::ColorOutlineMap) continue;
        Engine::Color32 color = _pixels.Color(texel);
        color.r = from.r;
        color.g = from.g;
        if (!_pixelOutline) color.b = 0;
        _pixels.SetColor(texel, color);
        return;
    }
}

void OutlineWidening::QueueNeighbours(TexelIndex texel, std::vector<int32_t>& next) {
    for (const TexelIndex neighbor : _pixels.GetNeighborPixelsArray(texel)) {
        // Only outline texels still waiting carry the outline key.
        if (neighbor == NoTexel || _pixels.Color(neighbor) != ColoringConstants::ColorOutlineMap) continue;
        const int32_t position = _positionOf[static_cast<size_t>(neighbor)];
        if (_queued[static_cast<size_t>(position)]) continue;
        _queued[static_cast<size_t>(position)] = 1;
        next.push_back(position);
    }
}

int32_t OutlineWidening::RunSweep() {
    // This sweep's texels, from the last list position to the first.
    std::vector<int32_t> sweep;
    if (_firstSweep) {
        _firstSweep = false;
        for (size_t k = _outline.size(); k-- > 0;) {
            if (TouchesOtherColor(_outline[k])) {
                sweep.push_back(static_cast<int32_t>(k));
                _queued[k] = 1;
            }
        }
    } else {
        sweep = std::move(_candidates);
        std::sort(sweep.begin(), sweep.end(), std::greater<>());
    }
    _candidates.clear();
    for (size_t i = sweep.size(); i-- > 0;) Recolor(_outline[static_cast<size_t>(sweep[i])]);
    _recolored += static_cast<int32_t>(sweep.size());
    if (IsComplete()) {
        _positionOf = {};
    } else {
        // List positions are needed only once a further sweep is due.
        if (_positionOf.empty()) {
            _positionOf.assign(static_cast<size_t>(_pixels.PixelsCount()), -1);
            for (size_t k = 0; k < _outline.size(); ++k) _positionOf[static_cast<size_t>(_outline[k])] = static_cast<int32_t>(k);
        }
        for (const int32_t position : sweep) QueueNeighbours(_outline[static_cast<size_t>(position)], _candidates);
    }
    return static_cast<int32_t>(sweep.size());
}

namespace {

// Whether a pass lists the texel: its blue is 0 and it is a side neighbour of an outline texel
// away from the image border (so the texels around it exist) whose flanking texels for that side
// (the texel's own neighbours across the direction from the outline texel) include one of
// non-zero blue. Below or above the outline texel the flanks are its left and right neighbours;
// beside it, those below and above.
bool IsSoftened(const TexturePixelsData& pixels, int x, int y) {
    const TexelIndex texel = pixels.GetPos(x, y);
    if (pixels.Color(texel).b != 0) return false;
    const int width = pixels.Width();
    const auto isInnerOutline = [&](int ox, int oy) {
        return ox >= 1 && oy >= 1 && ox <= width - 2 && oy <= pixels.Height() - 2 &&
               pixels.Segment(pixels.GetPos(ox, oy)) == OutlineLabel;
    };
    const auto blue = [&](TexelIndex t) { return pixels.Color(t).b; };
    if ((isInnerOutline(x, y - 1) || isInnerOutline(x, y + 1)) && (blue(texel - 1) != 0 || blue(texel + 1) != 0)) {
        return true;
    }
    return (isInnerOutline(x - 1, y) || isInnerOutline(x + 1, y)) && (blue(texel - width) != 0 || blue(texel + width) != 0);
}

}  // namespace

void SoftenOutline(TexturePixelsData& pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    // A pass lists texels from the blue values before it and only ever turns blue 0 into
    // non-zero, so a texel a pass does not list can be listed by the next one only when one of
    // its side neighbours was softened: the first pass looks at every texel, the later ones at
    // the neighbours of the texels the pass before softened.
    std::vector<TexelIndex> listed;
    std::vector<TexelIndex> softened;
    for (int pass = 1; pass <= SofteningPasses; ++pass) {
        listed.clear();
        if (pass == 1) {
            const std::vector<Engine::Color32>& colors = pixels.GetPixelMatrix();
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const TexelIndex texel = pixels.GetPos(x, y);
                    // Most texels are outline or already away from blue 0: skip them quickly.
                    if (colors[static_cast<size_t>(texel)].b == 0 && IsSoftened(pixels, x, y)) listed.push_back(texel);
                }
            }
        } else {
            for (const TexelIndex texel : softened) {
                for (const TexelIndex neighbor : pixels.GetNeighborPixelsArray(texel)) {
                    if (neighbor == NoTexel) continue;
                    if (IsSoftened(pixels, pixels.GetCoordinateX(neighbor), pixels.GetCoordinateY(neighbor))) {
                        listed.push_back(neighbor);
                    }
                }
            }
        }
        const uint8_t value = SoftenedBlue(pass, SofteningPasses);
        softened.clear();
        for (const TexelIndex texel : listed) {
            Engine::Color32 color = pixels.Color(texel);
            // Listed twice: already softened by this pass.
            if (color.b != 0) continue;
            color.b = value;
            pixels.SetColor(texel, color);
            softened.push_back(texel);
        }
    }
}

}  // namespace Tintora::Tools::Packager
