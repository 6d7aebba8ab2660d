/*
 * Reads the saved picture texel by texel against the runs of the key map, counts for each segment
 * the texels that are blank or in its colour, then compares those counts with the progress list.
 * The tally needs no progress, so it can be made first and judged later. Both steps address a
 * segment by its index in SegmentsFlatList, so they must be given the same meta.
 */
#include "coloring/SavedProgressCheck.h"

#include <array>
#include <utility>

namespace Tintora::Coloring {
namespace {

// Keys are one byte of red and one of green.
constexpr int KeyValues = 256;
constexpr int32_t NoSegment = -1;

// The flat index of each key (red across, green up); NoSegment where the key names no segment.
std::vector<int32_t> FlatIndexByKey(const PatternMetaData& meta) {
    // One entry for each pair of key bytes, 65536 in all: red 3, green 2 lands at 2 * 256 + 3 =
    // 515. If two segments share a key, the later one takes the entry.
    std::vector<int32_t> byKey(static_cast<size_t>(KeyValues) * KeyValues, NoSegment);
    const auto flat = meta.SegmentsFlatList();
    for (size_t index = 0; index < flat.size(); ++index) {
        const int r = flat[index]->KeyR(), g = flat[index]->KeyG();
        // Keeps the write inside the table; no texel can carry such a key, so its segment ends
        // with nothing sampled.
        if (r < 0 || r >= KeyValues || g < 0 || g >= KeyValues) continue;
        byKey[static_cast<size_t>(g) * KeyValues + static_cast<size_t>(r)] = static_cast<int32_t>(index);
    }
    return byKey;
}

// The bytes the fill shader stores for each segment's colour.
std::vector<std::array<uint8_t, 3>> StoredColors(const PatternMetaData& meta) {
    const auto flat = meta.SegmentsFlatList();
    std::vector<std::array<uint8_t, 3>> stored(flat.size());
    for (size_t index = 0; index < flat.size(); ++index) {
        const Engine::Color32 color = meta.GetColorByIndex(flat[index]->ColorIndex());
        const bool black = color.r == 0 && color.g == 0 && color.b == 0;
        // Black is raised to 1, 1, 1 because an all-zero texel counts as blank in the tally.
        stored[index] = black ? std::array<uint8_t, 3>{1, 1, 1} : std::array<uint8_t, 3>{color.r, color.g, color.b};
    }
    return stored;
}

}  // namespace

SavedTexelTally TallySavedTexels(const SegmentKeyMap& keys, Engine::PixelRows saved, const PatternMetaData& meta) {
    SavedTexelTally tally;
    const int side = keys.Width();
    // An empty tally gives the comparison no segments to visit, so its result agrees; a caller has
    // to tell a size mismatch apart itself.
    if (keys.IsEmpty() || saved.IsEmpty() || saved.Width() != side || saved.Height() != side) return tally;
    const std::vector<int32_t> byKey = FlatIndexByKey(meta);
    const std::vector<std::array<uint8_t, 3>> colors = StoredColors(meta);
    tally.segments.resize(colors.size());
    const size_t savedBytes = static_cast<size_t>(Engine::BytesPerPixel(saved.Format()));
    const int64_t keyRows = keys.Height();

    // With side 4 and 2 key rows, saved rows 0 and 1 read key row 0 (2 / 8, 6 / 8) and rows 2 and
    // 3 read key row 1 (10 / 8, 14 / 8). The result stays below keyRows because 2y + 1 is less
    // than 2 * side.
    for (int y = 0; y < side; ++y) {
        // The key row at the centre of this saved row, as the shader samples it.
        const auto keyRow = static_cast<int>(((2 * int64_t{y} + 1) * keyRows) / (2 * int64_t{side}));
        const uint8_t* texel = saved.Row(y);
        int x = 0;
        for (const SegmentKeyMap::Run& run : keys.Row(keyRow)) {
            const int32_t flat = byKey[static_cast<size_t>(run.green) * KeyValues + run.red];
            const std::array<uint8_t, 3>* color = flat == NoSegment ? nullptr : &colors[static_cast<size_t>(flat)];
            SavedTexelTally::Segment* segment = flat == NoSegment ? nullptr : &tally.segments[static_cast<size_t>(flat)];
            // x and texel carry on from run to run; the runs of a row end at the width, so the
            // walk stays within the saved row.
            for (; x < run.end; ++x, texel += savedBytes) {
                const bool painted = (texel[0] | texel[1] | texel[2]) != 0;
                if (!segment) {
                    if (painted) ++tally.strayTexels;
                    continue;
                }
                // A texel in some other colour adds to sampled alone, which is how the comparison
                // later notices it.
                ++segment->sampled;
                if (!painted) {
                    ++segment->blank;
                } else if (texel[0] == (*color)[0] && texel[1] == (*color)[1] && texel[2] == (*color)[2]) {
                    ++segment->inItsColor;
                }
            }
        }
    }
    return tally;
}

SavedProgressCheck CheckSavedProgress(const SavedTexelTally& tally, const PatternMetaData& meta,
                                      const PatternProgressMetaData& progress) {
    SavedProgressCheck check;
    check.strayTexels = tally.strayTexels;
    const auto flat = meta.SegmentsFlatList();
    for (size_t index = 0; index < flat.size() && index < tally.segments.size(); ++index) {
        const SavedTexelTally::Segment& segment = tally.segments[index];
        // A segment the saved picture holds no texel of: the list alone tells.
        if (segment.sampled == 0) continue;
        const bool listed = progress.IsSegmentColored(*flat[index]);
        // One texel off is enough to fail: with 10 sampled and 9 in colour, a listed segment
        // counts as listedNotPainted and an unlisted one as partlyPainted.
        const bool painted = segment.inItsColor == segment.sampled;
        if (listed && !painted) {
            ++check.listedNotPainted;
        } else if (!listed && painted) {
            check.paintedNotListed.push_back(static_cast<int32_t>(index));
        } else if (!listed && segment.blank != segment.sampled) {
            ++check.partlyPainted;
        }
    }
    return check;
}

SavedProgressCheck CheckSavedProgress(const SegmentKeyMap& keys, Engine::PixelRows saved, const PatternMetaData& meta,
                                      const PatternProgressMetaData& progress) {
    return CheckSavedProgress(TallySavedTexels(keys, std::move(saved), meta), meta, progress);
}

}  // namespace Tintora::Coloring
