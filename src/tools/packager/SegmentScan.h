#pragma once
// The scan that cuts a source picture into segments, one row at a time from the top row down.
// Each row is walked in runs of one colour; a run whose texel above has the same colour but
// belongs to another segment is appended to that segment (the segment above survives and keeps
// its place), so separate runs of a colour that touch below become one segment. Black texels go
// to the outline.
//
// While scanning, merged segments are tracked with a union-find over raw indices (a texel keeps
// the label it was scanned with until Finish), so each merge is constant time whatever the size
// of the segments; Finish relabels every texel once.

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
    int32_t OpenSegment(TexelIndex texel);
    int32_t FindSurvivor(int32_t raw);
    void Append(int32_t raw, TexelIndex texel);
    void Merge(int32_t from, int32_t into);

    TexturePixelsData& _pixels;
    RawSegmentData& _outline;
    // Per raw index: the segment it was merged into (itself while alive), and its list. The
    // segment's source colour is that of its list's first texel.
    std::vector<int32_t> _parent;
    std::vector<TexelList> _lists;
};

}  // namespace Tintora::Tools::Packager
