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
        _positionOf.assign(static_cast<size_t>(_pixels.PixelsCount()), -1);
        for (size_t k = 0; k < _outline.size(); ++k) _positionOf[static_cast<size_t>(_outline[k])] = static_cast<int32_t>(k);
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
    for (const int32_t position : sweep) QueueNeighbours(_outline[static_cast<size_t>(position)], _candidates);
    _recolored += static_cast<int32_t>(sweep.size());
    if (IsComplete()) _positionOf = {};
    return static_cast<int32_t>(sweep.size());
}

void SoftenOutline(TexturePixelsData& pixels) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    // The texels listed in a pass depend only on the blue values from before the pass, so the
    // outline's texels are visited in grid order rather than in the order of its list.
    std::vector<TexelIndex> listed;
    for (int pass = 1; pass <= SofteningPasses; ++pass) {
        listed.clear();
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                const TexelIndex texel = pixels.GetPos(x, y);
                if (pixels.Segment(texel) != OutlineLabel) continue;
                const auto blue = [&](TexelIndex t) { return pixels.Color(t).b; };
                // Each side neighbour with its two flanking texels: up, left, right, down.
                const TexelIndex up = texel + width;
                const TexelIndex down = texel - width;
                const TexelIndex sides[4][3] = {{up, up + 1, up - 1},
                                                {texel - 1, down - 1, up - 1},
                                                {texel + 1, down + 1, up + 1},
                                                {down, down - 1, down + 1}};
                for (const auto& side : sides) {
                    if (blue(side[0]) != 0) continue;
                    if (blue(side[1]) != 0 || blue(side[2]) != 0) listed.push_back(side[0]);
                }
            }
        }
        const uint8_t value = SoftenedBlue(pass, SofteningPasses);
        for (const TexelIndex texel : listed) {
            Engine::Color32 color = pixels.Color(texel);
            color.b = value;
            pixels.SetColor(texel, color);
        }
    }
}

}  // namespace Tintora::Tools::Packager
