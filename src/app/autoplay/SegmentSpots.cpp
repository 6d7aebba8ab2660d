/*
 * Gives each segment a tap point and a free radius, falling back to a search of the key image
 * where the number place fails. FindSegmentSpots fills every spot from its number place and marks
 * those whose key texel is not their own. Only if some are marked does FindInnerTexels unpack the
 * key runs, build a distance map and overwrite the marked spots in a single scan. Spots, marks and
 * best distances all share the flat segment index.
 */
#include "app/autoplay/SegmentSpots.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "coloring/format/ColoringConstants.h"

namespace Tintora::App {
namespace {

using Coloring::PatternMetaData;
using Coloring::SegmentModel;

constexpr uint16_t NoKey = 0;

// Red and green of a key as one number; NoKey for a key of no segment.
uint16_t KeyOf(uint8_t red, uint8_t green) {
    if (red < Coloring::ColoringConstants::RedMin) return NoKey;
    // Red fills the high byte and green the low one: red 200 with green 7 gives 51207.
    // FindInnerTexels splits the number the same way.
    return static_cast<uint16_t>(red << 8 | green);
}

uint16_t KeyOf(const SegmentModel& segment) { return static_cast<uint16_t>(segment.KeyR() << 8 | segment.KeyG()); }

bool NumberPlaceIsInside(const SegmentModel& segment, const Coloring::SegmentKeyMap& keys) {
    const int x = static_cast<int>(segment.NumberPlace().x), y = static_cast<int>(segment.NumberPlace().y);
    // Tested before KeyAt, so the key map is asked only for texels it has.
    if (x < 0 || y < 0 || x >= keys.Width() || y >= keys.Height()) return false;
    const Engine::Color32 key = keys.KeyAt(x, y);
    return KeyOf(key.r, key.g) == KeyOf(segment);
}

// Per texel: 0 outside every segment, else the distance in whole texels (diagonal steps count
// one) to the nearest texel of another key or the image's edge, at least 1.
std::vector<uint16_t> EdgeDistances(const std::vector<uint16_t>& keyOf, int width, int height) {
    constexpr uint16_t Far = std::numeric_limits<uint16_t>::max();
    std::vector<uint16_t> distance(keyOf.size(), Far);
    // A neighbour's distance plus one, where the neighbour has the same key; 1 across an edge.
    auto relax = [&](int x, int y, int nx, int ny) {
        const size_t here = static_cast<size_t>(y) * width + x;
        uint16_t through = 1;
        if (nx >= 0 && ny >= 0 && nx < width && ny < height) {
            const size_t there = static_cast<size_t>(ny) * width + nx;
            // Capping at Far - 1 before adding one keeps the sum within 16 bits. Without it a
            // neighbour still at Far would wrap to 0 and look like background.
            if (keyOf[there] == keyOf[here]) through = static_cast<uint16_t>(std::min<int>(distance[there], Far - 1) + 1);
        }
        distance[here] = std::min(distance[here], through);
    };
    // This sweep carries distances from the left and from the row below; the next runs backwards
    // and carries them from the right and from above. Both are needed: in a 5 by 5 image of one
    // key the top row's middle texel is 3 after the first sweep and 1 after the second, while the
    // image's centre stays at 3.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            relax(x, y, x - 1, y), relax(x, y, x - 1, y - 1), relax(x, y, x, y - 1), relax(x, y, x + 1, y - 1);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            relax(x, y, x + 1, y), relax(x, y, x + 1, y + 1), relax(x, y, x, y + 1), relax(x, y, x - 1, y + 1);
        }
    }
    for (size_t i = 0; i < keyOf.size(); ++i) {
        // The sweeps measure background like any other key. Zero marks it, so the scan in
        // FindInnerTexels skips it before looking up a segment.
        if (keyOf[i] == NoKey) distance[i] = 0;
    }
    return distance;
}

// The key of every texel, row by row from the bottom.
std::vector<uint16_t> KeysOfTexels(const Coloring::SegmentKeyMap& keys) {
    std::vector<uint16_t> keyOf(static_cast<size_t>(keys.Width()) * keys.Height());
    auto texel = keyOf.begin();
    for (int y = 0; y < keys.Height(); ++y) {
        int x = 0;
        for (const Coloring::SegmentKeyMap::Run& run : keys.Row(y)) {
            // The fill resumes where the last run stopped, so the runs must cover each row to its
            // full width; a row that ended early would shift all texels after it.
            texel = std::fill_n(texel, run.end - x, KeyOf(run.red, run.green));
            x = run.end;
        }
    }
    return keyOf;
}

// For the segments marked, the texel farthest inside each.
void FindInnerTexels(const PatternMetaData& meta, const Coloring::SegmentKeyMap& keys, const std::vector<bool>& wanted,
                     std::vector<SegmentSpot>& spots) {
    const int width = keys.Width();
    const std::vector<uint16_t> keyOf = KeysOfTexels(keys);
    const std::vector<uint16_t> distance = EdgeDistances(keyOf, width, keys.Height());
    std::vector<uint16_t> best(spots.size(), 0);
    for (int y = 0; y < keys.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            const uint16_t d = distance[at];
            if (d == 0) continue;
            const int flat = meta.FlatIndexOf((keyOf[at] >> 8) - Coloring::ColoringConstants::RedMin, keyOf[at] & 0xFF);
            // The strict comparison keeps the first of equally deep texels, which is the lowest
            // and then the leftmost.
            if (flat < 0 || !wanted[static_cast<size_t>(flat)] || d <= best[static_cast<size_t>(flat)]) continue;
            best[static_cast<size_t>(flat)] = d;
            // Half a texel is taken off because the distance counts the texel itself. In the 5 by
            // 5 case the centre has distance 3 and radius 2.5, just what separates its midpoint
            // from the edge.
            spots[static_cast<size_t>(flat)] = {{x + 0.5f, y + 0.5f}, std::max(0.5f, d - 0.5f)};
        }
    }
}

}  // namespace

SegmentSpots FindSegmentSpots(const PatternMetaData& meta, const Coloring::SegmentKeyMap& keys) {
    SegmentSpots found;
    const auto segments = meta.SegmentsFlatList();
    found.spots.resize(segments.size());
    std::vector<bool> outside(segments.size(), false);
    for (size_t i = 0; i < segments.size(); ++i) {
        const SegmentModel& segment = *segments[i];
        const Engine::Vector2 place = segment.NumberPlace();
        // Adding half moves the point from the texel's corner to its centre, matching the spots
        // FindInnerTexels writes.
        found.spots[i] = {{place.x + 0.5f, place.y + 0.5f},
                          std::max(0.5f, static_cast<float>(segment.GetNumberRadius()))};
        // An empty key map offers nothing to check against, so each number place is kept and moved
        // stays 0.
        if (keys.IsEmpty() || NumberPlaceIsInside(segment, keys)) continue;
        outside[i] = true;
        ++found.moved;
    }
    if (found.moved > 0) FindInnerTexels(meta, keys, outside, found.spots);
    return found;
}

}  // namespace Tintora::App
