#pragma once
// The scan that cuts a source picture into segments, one row at a time from the top row down.
// Each row is walked in runs of one colour; a run whose texel above has the same colour but
// belongs to another segment is appended to that segment (the segment above survives and keeps
// its place), so separate runs of a colour that touch below become one segment. Black texels go
// to the outline.
//
// While scanning, merged segments are tracked with a union-find over the opened segments (a
// texel keeps the label it was scanned with until Finish), so each merge is constant time
// whatever the size of the segments; Finish relabels every texel in one pass over the grid.
//
// A run whose first texel continues a segment of the row above would open a segment only to
// hand it over at once; its texel goes straight to that segment and only its raw index is used
// up, so raw indices still count every segment in order of creation.

#include <cstdint>
#include <vector>

#include "tools/packager/RawSegmentData.h"
#include "tools/packager/TexturePixelsData.h"

namespace Tintora::Tools::Packager {

class SegmentScan {
public:
    // `outline` receives the black texels (its colour is the outline source colour).
    SegmentScan(TexturePixelsData& pixels, RawSegmentData& outline);

    void ScanRow(int y);
    // The surviving segments in order of creation, each texel labelled with its position there
    // and coloured with its segment's source colour. Call once, after every row.
    std::vector<RawSegmentData> Finish();

private:
    // Opened segments are numbered from 0 in order of opening (their slot); a texel's label
    // while scanning is the slot it was added to.
    int32_t OpenSegment(TexelIndex texel);
    int32_t FindSurvivor(int32_t slot);
    void Append(int32_t slot, TexelIndex texel);
    void Merge(int32_t from, int32_t into);
    // The segment a run starting at `texel` belongs to: the one above when it goes on from
    // there, else a new one.
    int32_t StartRun(TexelIndex texel, Engine::Color32 color, bool hasRowAbove);

    TexturePixelsData& _pixels;
    RawSegmentData& _outline;
    // Per slot: the slot it was merged into (itself while alive), its list and its raw index.
    // The segment's source colour is that of its list's first texel.
    std::vector<int32_t> _parent;
    std::vector<TexelList> _lists;
    std::vector<int32_t> _rawIndex;
    int32_t _nextRawIndex = 0;
};

}  // namespace Tintora::Tools::Packager
