#include "tools/packager/SegmentScan.h"

#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {

SegmentScan::SegmentScan(TexturePixelsData& pixels, RawSegmentData& outline) : _pixels(pixels), _outline(outline) {}

int32_t SegmentScan::OpenSegment(TexelIndex texel) {
    const auto raw = static_cast<int32_t>(_lists.size());
    _lists.emplace_back();
    _parent.push_back(raw);
    Append(raw, texel);
    return raw;
}

int32_t SegmentScan::FindSurvivor(int32_t raw) {
    while (_parent[static_cast<size_t>(raw)] != raw) {
        int32_t& parent = _parent[static_cast<size_t>(raw)];
        parent = _parent[static_cast<size_t>(parent)];
        raw = parent;
    }
    return raw;
}

void SegmentScan::Append(int32_t raw, TexelIndex texel) {
    _pixels.LinkTexel(_lists[static_cast<size_t>(raw)], texel);
    _pixels.SetSegment(texel, raw);
}

void SegmentScan::Merge(int32_t from, int32_t into) {
    _pixels.SpliceList(_lists[static_cast<size_t>(into)], _lists[static_cast<size_t>(from)]);
    _parent[static_cast<size_t>(from)] = into;
}

void SegmentScan::ScanRow(int y) {
    const int width = _pixels.Width();
    const bool hasRowAbove = y < _pixels.Height() - 1;
    int x = 0;
    while (x < width) {
        TexelIndex texel = _pixels.GetPos(x, y);
        const Engine::Color32 color = _pixels.Color(texel);
        if (IsColorsEquals(color, ColoringConstants::ColorOutlineSource)) {
            _pixels.LinkTexel(_outline.pixels, texel);
            _pixels.SetSegment(texel, OutlineLabel);
            ++x;
            continue;
        }
        int32_t current = OpenSegment(texel);
        while (true) {
            if (hasRowAbove) {
                const TexelIndex above = texel + width;
                // Source colours are unchanged while scanning, and a texel of a region colour
                // always has a segment by the time the row below is scanned.
                if (IsColorsEquals(_pixels.Color(above), color)) {
                    const int32_t owner = FindSurvivor(_pixels.Segment(above));
                    if (owner != current) {
                        Merge(current, owner);
                        current = owner;
                    }
                }
            }
            if (x < width - 1) {
                const TexelIndex right = texel + 1;
                if (IsColorsEquals(_pixels.Color(right), color)) {
                    Append(current, right);
                    texel = right;
                    ++x;
                    continue;
                }
                break;
            }
            ++x;
            break;
        }
        ++x;
    }
}

std::vector<RawSegmentData> SegmentScan::Finish() {
    std::vector<RawSegmentData> survivors;
    for (size_t raw = 0; raw < _lists.size(); ++raw) {
        if (_parent[raw] != static_cast<int32_t>(raw)) continue;
        RawSegmentData& segment = survivors.emplace_back(_pixels.Color(_lists[raw].head), static_cast<int32_t>(raw));
        segment.pixels = _lists[raw];
    }
    _lists = {};
    _parent = {};
    for (size_t i = 0; i < survivors.size(); ++i) {
        const RawSegmentData& segment = survivors[i];
        _pixels.ForEachTexel(segment, [&](TexelIndex texel) {
            _pixels.SetSegment(texel, static_cast<SegmentLabel>(i));
            _pixels.SetColor(texel, segment.colorOrigin);
        });
    }
    _pixels.ForEachTexel(_outline, [&](TexelIndex texel) { _pixels.SetColor(texel, _outline.colorOrigin); });
    return survivors;
}

}  // namespace Tintora::Tools::Packager
