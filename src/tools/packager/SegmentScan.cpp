/*
 * Groups the texels of a picture into one-colour segments that touch sideways or vertically, not
 * diagonally. ScanRow must be called for y from Height() - 1 down to 0, since each run looks up
 * labels set in the row above, and Finish comes after the last row. In between, the grid holds
 * slot numbers, which may name segments already merged away; FindSurvivor resolves them, and
 * Finish replaces them with final positions.
 */
#include "tools/packager/SegmentScan.h"

#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {

SegmentScan::SegmentScan(TexturePixelsData& pixels, RawSegmentData& outline) : _pixels(pixels), _outline(outline) {}

// The three vectors grow together, so one slot number indexes them all. The raw index can run
// ahead of the slot.
int32_t SegmentScan::OpenSegment(TexelIndex texel) {
    const auto slot = static_cast<int32_t>(_lists.size());
    _lists.emplace_back();
    _parent.push_back(slot);
    _rawIndex.push_back(_nextRawIndex++);
    Append(slot, texel);
    return slot;
}

int32_t SegmentScan::FindSurvivor(int32_t slot) {
    while (_parent[static_cast<size_t>(slot)] != slot) {
        // Points each visited slot at its grandparent, which shortens later lookups: with 5 -> 3
        // -> 1, looking up 5 links it straight to 1.
        int32_t& parent = _parent[static_cast<size_t>(slot)];
        parent = _parent[static_cast<size_t>(parent)];
        slot = parent;
    }
    return slot;
}

void SegmentScan::Append(int32_t slot, TexelIndex texel) {
    _pixels.LinkTexel(_lists[static_cast<size_t>(slot)], texel);
    _pixels.SetSegment(texel, slot);
}

// Both slots must be survivors and must differ; merging a slot into itself would splice a list
// onto itself.
void SegmentScan::Merge(int32_t from, int32_t into) {
    _pixels.SpliceList(_lists[static_cast<size_t>(into)], _lists[static_cast<size_t>(from)]);
    _parent[static_cast<size_t>(from)] = into;
}

int32_t SegmentScan::StartRun(TexelIndex texel, Engine::Color32 color, bool hasRowAbove) {
    if (hasRowAbove) {
        const TexelIndex above = texel + _pixels.Width();
        // Source colours are unchanged while scanning, and a texel of a region colour always has
        // a segment by the time the row below is scanned.
        if (IsColorsEquals(_pixels.Color(above), color)) {
            const int32_t owner = FindSurvivor(_pixels.Segment(above));
            Append(owner, texel);
            ++_nextRawIndex;
            return owner;
        }
    }
    return OpenSegment(texel);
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
        int32_t current = StartRun(texel, color, hasRowAbove);
        // Stopping at width - 1 matters because texel + 1 would otherwise be the first texel of
        // another row.
        for (; x < width - 1; ++x) {
            const TexelIndex right = texel + 1;
            if (!IsColorsEquals(_pixels.Color(right), color)) break;
            Append(current, right);
            texel = right;
            if (!hasRowAbove) continue;
            const TexelIndex above = texel + width;
            if (!IsColorsEquals(_pixels.Color(above), color)) continue;
            const int32_t owner = FindSurvivor(_pixels.Segment(above));
            if (owner != current) {
                // The segment met later survives. If a run starts under slot 0 and reaches texels
                // under slot 1, slot 0 is merged into 1 and the run goes on as 1.
                Merge(current, owner);
                current = owner;
            }
        }
        ++x;
    }
}

std::vector<RawSegmentData> SegmentScan::Finish() {
    std::vector<RawSegmentData> survivors;
    std::vector<SegmentLabel> labelOfSlot(_lists.size(), NoSegment);
    for (size_t slot = 0; slot < _lists.size(); ++slot) {
        if (_parent[slot] != static_cast<int32_t>(slot)) continue;
        labelOfSlot[slot] = static_cast<SegmentLabel>(survivors.size());
        RawSegmentData& segment = survivors.emplace_back(_pixels.Color(_lists[slot].head), _rawIndex[slot]);
        segment.pixels = _lists[slot];
    }
    // Needs its own pass because a survivor can have a higher slot than the one merged into it.
    // With slot 0 merged into 1, slots 1 and 2 get labels 0 and 1, and slot 0 then takes label 0.
    for (size_t slot = 0; slot < _lists.size(); ++slot) {
        labelOfSlot[slot] = labelOfSlot[static_cast<size_t>(FindSurvivor(static_cast<int32_t>(slot)))];
    }
    _lists = {};
    _parent = {};
    _rawIndex = {};
    // Every texel is in the outline or in a segment now, so one pass over the grid relabels
    // them all.
    for (TexelIndex texel = 0; texel < _pixels.PixelsCount(); ++texel) {
        const SegmentLabel slot = _pixels.Segment(texel);
        if (slot == OutlineLabel) {
            _pixels.SetColor(texel, _outline.colorOrigin);
        } else if (slot >= 0) {
            const SegmentLabel label = labelOfSlot[static_cast<size_t>(slot)];
            _pixels.SetSegment(texel, label);
            _pixels.SetColor(texel, survivors[static_cast<size_t>(label)].colorOrigin);
        }
    }
    return survivors;
}

}  // namespace Tintora::Tools::Packager
