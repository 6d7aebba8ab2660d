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

void SoftenOutline(TexturePixelsData& pixels, const RawSegmentData& outline) {
    const int width = pixels.Width();
    const int height = pixels.Height();
    std::vector<TexelIndex> listed;
    for (int pass = 1; pass <= SofteningPasses; ++pass) {
        listed.clear();
        pixels.ForEachTexel(outline, [&](TexelIndex texel) {
            const int x = pixels.GetCoordinateX(texel);
            const int y = pixels.GetCoordinateY(texel);
            if (x < 1 || y < 1 || x > width - 2 || y > height - 2) return;
            const auto blue = [&](int bx, int by) { return pixels.Color(pixels.GetPos(bx, by)).b; };
            // Each side neighbour with its two flanking texels: up, left, right, down.
            const int sides[4][6] = {{x, y + 1, x + 1, y + 1, x - 1, y + 1},
                                     {x - 1, y, x - 1, y - 1, x - 1, y + 1},
                                     {x + 1, y, x + 1, y - 1, x + 1, y + 1},
                                     {x, y - 1, x - 1, y - 1, x + 1, y - 1}};
            for (const auto& side : sides) {
                if (blue(side[0], side[1]) != 0) continue;
                if (blue(side[2], side[3]) != 0 || blue(side[4], side[5]) != 0) listed.push_back(pixels.GetPos(side[0], side[1]));
            }
        });
        const uint8_t value = SoftenedBlue(pass, SofteningPasses);
        for (const TexelIndex texel : listed) {
            Engine::Color32 color = pixels.Color(texel);
            color.b = value;
            pixels.SetColor(texel, color);
        }
    }
}

}  // namespace Tintora::Tools::Packager
