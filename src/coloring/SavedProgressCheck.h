#pragma once
// Whether a picture's two progress files tell the same progress, segment by segment against the
// key texture. "progressmeta" lists the coloured segments; "progress.png" holds what the fill
// shader baked: every texel of a coloured segment in its palette colour (pure black stored as
// 1, 1, 1), every other texel 0. A save writes one file and then the other, so a save broken
// off between them (the game killed, a full disk) or a damaged file leaves them telling
// different progress; the colouring controller then makes them one again from this check.
//
// Each texel of the saved picture is read against the key texel the fill shader samples for it, as
// the key's segment key map gives it (the saved picture is key width x key width; its rows sample
// the key's rows at their centres).
// A segment counts as painted when every texel of it that the saved picture holds is in its
// colour. Listed segments that are not painted, segments painted only in part or in another
// colour, and paint over no segment mean the saved picture must be drawn again from the list;
// segments painted whole that the list lacks are coloured work the list lost.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "coloring/SegmentKeyMap.h"
#include "coloring/format/PatternMetaData.h"
#include "coloring/format/PatternProgressMetaData.h"
#include "engine/image/PixelRows.h"

namespace Tintora::Coloring {

struct SavedProgressCheck {
    // Flat indices of segments painted whole in the saved picture that the list lacks.
    std::vector<int32_t> paintedNotListed;
    // Listed segments the saved picture does not show painted whole.
    size_t listedNotPainted = 0;
    // Segments neither listed nor blank: painted in part or in another colour.
    size_t partlyPainted = 0;
    // Painted texels over no segment of the meta.
    size_t strayTexels = 0;

    bool Agrees() const {
        return paintedNotListed.empty() && listedNotPainted == 0 && partlyPainted == 0 && strayTexels == 0;
    }
    // Whether the saved picture must be drawn again from the (completed) list.
    bool PictureNeedsRedraw() const { return listedNotPainted > 0 || partlyPainted > 0 || strayTexels > 0; }
};

// What the saved picture holds of each segment (by flat index), and its paint over no segment:
// the reading of every texel, which needs only the pixels and the meta (the colouring
// controller does it on a worker thread while the picture opens).
struct SavedTexelTally {
    struct Segment {
        uint32_t sampled = 0;
        uint32_t inItsColor = 0;
        uint32_t blank = 0;
    };
    std::vector<Segment> segments;
    size_t strayTexels = 0;
};

// The meta must be inited; saved (its pixels or its runs) must be keys.Width() on a side (a saved
// picture of another size is not read: the tally is empty).
SavedTexelTally TallySavedTexels(const SegmentKeyMap& keys, Engine::PixelRows saved, const PatternMetaData& meta);
// The tally read against the list; the progress must be inited against the meta.
SavedProgressCheck CheckSavedProgress(const SavedTexelTally& tally, const PatternMetaData& meta,
                                      const PatternProgressMetaData& progress);
// Both at once. A saved picture of another size is not checked: it is drawn again whole.
SavedProgressCheck CheckSavedProgress(const SegmentKeyMap& keys, Engine::PixelRows saved, const PatternMetaData& meta,
                                      const PatternProgressMetaData& progress);

}  // namespace Tintora::Coloring
