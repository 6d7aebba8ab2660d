#include "tools/packager/SmallSegments.h"

#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {
namespace {

// The first texel, by radius, then by the segment's texel order, then by ring order, whose
// segment is a big one other than the outline and the small segment itself.
SegmentLabel FindJoinTarget(const TexturePixelsData& pixels, const std::vector<RawSegmentData>& segments,
                            const RawSegmentData& small, SegmentLabel smallLabel) {
    for (int radius = 1; radius <= JoinRingRadiusMax; ++radius) {
        SegmentLabel target = NoSegment;
        TexelIndex texel = small.pixels.head;
        for (int32_t i = 0; i < small.pixels.count && target == NoSegment; ++i, texel = pixels.Next(texel)) {
            pixels.FindInRing(texel, radius, [&](TexelIndex ringTexel) {
                const SegmentLabel owner = pixels.Segment(ringTexel);
                if (owner < 0 || owner == smallLabel) return false;
                if (!IsJoinTarget(segments[static_cast<size_t>(owner)].GetPixelCount())) return false;
                target = owner;
                return true;
            });
        }
        if (target != NoSegment) return target;
    }
    return NoSegment;
}

}  // namespace

void JoinSmallSegments(TexturePixelsData& pixels, std::vector<RawSegmentData>& segments, RawSegmentData& outline,
                       SmallSegmentOptions options) {
    std::vector<bool> removed(segments.size(), false);
    for (size_t i = segments.size(); i-- > 0;) {
        RawSegmentData& small = segments[i];
        if (!IsSmallSegment(small.GetPixelCount())) continue;
        const auto label = static_cast<SegmentLabel>(i);
        if (options.joinIntoNeighbour) {
            const SegmentLabel target = FindJoinTarget(pixels, segments, small, label);
            if (target != NoSegment) {
                pixels.Joint(segments[static_cast<size_t>(target)], target, small);
                removed[i] = true;
                continue;
            }
        }
        if (options.unjoinedBecomeOutline) {
            pixels.Joint(outline, OutlineLabel, small);
            removed[i] = true;
        }
    }
    // Close the gaps left by the removed segments, then relabel the texels of those that moved
    // in one pass over the grid.
    std::vector<SegmentLabel> newLabel(segments.size(), NoSegment);
    size_t kept = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (removed[i]) continue;
        if (kept != i) segments[kept] = segments[i];
        newLabel[i] = static_cast<SegmentLabel>(kept);
        ++kept;
    }
    if (kept != segments.size()) {
        for (TexelIndex texel = 0; texel < pixels.PixelsCount(); ++texel) {
            const SegmentLabel label = pixels.Segment(texel);
            if (label >= 0) pixels.SetSegment(texel, newLabel[static_cast<size_t>(label)]);
        }
    }
    segments.resize(kept);
}

}  // namespace Tintora::Tools::Packager
