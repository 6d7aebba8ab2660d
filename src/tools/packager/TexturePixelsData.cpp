/*
 * Builds the texel grid from an image and keeps three parallel arrays in step while segments gain
 * texels, merge and change colour. A texel's membership is stored twice, as a link in its
 * segment's list and as a label, so a change of owner has to update both. CalculateBoundaries
 * follows the links, while CalculateAllBoundaries trusts the labels and therefore needs them
 * renumbered to list positions beforehand.
 */
#include "tools/packager/TexturePixelsData.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Tintora::Tools::Packager {

TexturePixelsData::TexturePixelsData(const Engine::Image& image)
    : _width(image.Width()), _height(image.Height()) {
    const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    _colors.resize(count);
    const int bytes = Engine::BytesPerPixel(image.Format());
    const uint8_t* source = image.Data();
    if (bytes == sizeof(Engine::Color32)) {
        // Texels of four 8-bit channels in red, green, blue, alpha order, as Color32 holds them.
        static_assert(sizeof(Engine::Color32) == 4);
        std::memcpy(_colors.data(), source, count * sizeof(Engine::Color32));
    } else {
        // Other formats are stepped through by their own texel size; the first three bytes become
        // the colour and alpha is set to opaque.
        for (size_t i = 0; i < count; ++i, source += bytes) _colors[i] = {source[0], source[1], source[2], uint8_t{255}};
    }
    _labels.assign(count, NoSegment);
    _next.assign(count, NoTexel);
}

// Labels are compared as plain numbers, so for an outline or unowned texel the neighbours with
// that same special label are kept.
TexturePixelsData::SideNeighbors TexturePixelsData::GetNeighborPixelsSameSegment(TexelIndex index) const {
    SideNeighbors neighbors = GetNeighborPixelsArray(index);
    const SegmentLabel own = Segment(index);
    for (TexelIndex& neighbor : neighbors) {
        if (neighbor != NoTexel && Segment(neighbor) != own) neighbor = NoTexel;
    }
    return neighbors;
}

int TexturePixelsData::GetNeighborPixelsSameSegmentCount(TexelIndex index) const {
    const SideNeighbors neighbors = GetNeighborPixelsSameSegment(index);
    return static_cast<int>(std::count_if(neighbors.begin(), neighbors.end(), [](TexelIndex t) { return t != NoTexel; }));
}

std::vector<TexelIndex> TexturePixelsData::GetNeighborPixelsByQuadBorders(TexelIndex centre, int d) const {
    std::vector<TexelIndex> ring;
    // Returning false keeps FindInRing going to the end of the ring. Away from the edges d = 1
    // yields 8 texels; around a corner texel it yields 3.
    FindInRing(centre, d, [&](TexelIndex texel) {
        ring.push_back(texel);
        return false;
    });
    return ring;
}

// The texel must not be on a list already: linking resets its next entry, which would cut the old
// list at that point.
void TexturePixelsData::AddPixel(RawSegmentData& segment, SegmentLabel label, TexelIndex texel) {
    LinkTexel(segment.pixels, texel);
    SetSegment(texel, label);
    SetColor(texel, segment.colorOrigin);
}

void TexturePixelsData::SpliceList(TexelList& target, TexelList& other) {
    // An empty list has no valid tail, so going on would overwrite the target's tail.
    if (other.count == 0) return;
    if (target.count == 0) {
        target.head = other.head;
    } else {
        // With target 3, 7 and other 9, 4, texel 7 now points to 9, the tail becomes 4 and the
        // count 4. The two lists must be different objects, or the list would be tied into a loop
        // and then emptied.
        _next[static_cast<size_t>(target.tail)] = other.head;
    }
    target.tail = other.tail;
    target.count += other.count;
    other.head = other.tail = NoTexel;
    other.count = 0;
}

void TexturePixelsData::Joint(RawSegmentData& target, SegmentLabel label, RawSegmentData& other) {
    // Relabelling comes before the splice, because the splice empties the list being walked here.
    ForEachTexel(other, [&](TexelIndex texel) {
        SetSegment(texel, label);
        SetColor(texel, target.colorOrigin);
    });
    SpliceList(target.pixels, other.pixels);
}

std::vector<TexelIndex> TexturePixelsData::GetPixelsList(const RawSegmentData& segment) const {
    std::vector<TexelIndex> texels;
    texels.reserve(static_cast<size_t>(segment.pixels.count));
    ForEachTexel(segment, [&](TexelIndex texel) { texels.push_back(texel); });
    return texels;
}

void TexturePixelsData::Recolor(RawSegmentData& segment, Engine::Color32 key) {
    // colorOrigin is left alone, so texels that AddPixel or Joint bring in later take that colour
    // and not the key.
    segment.colorKey = key;
    ForEachTexel(segment, [&](TexelIndex texel) { SetColor(texel, key); });
}

void TexturePixelsData::CalculateBoundaries(RawSegmentData& segment) const {
    bool first = true;
    ForEachTexel(segment, [&](TexelIndex texel) {
        const int x = GetCoordinateX(texel);
        const int y = GetCoordinateY(texel);
        // The first texel replaces the old box instead of widening it, so a segment that shrank
        // gets a tight one. Both ends are inclusive.
        if (first) {
            segment.xMin = segment.xMax = x;
            segment.yMin = segment.yMax = y;
            first = false;
            return;
        }
        segment.xMin = std::min(segment.xMin, x);
        segment.xMax = std::max(segment.xMax, x);
        segment.yMin = std::min(segment.yMin, y);
        segment.yMax = std::max(segment.yMax, y);
    });
}

void TexturePixelsData::CalculateAllBoundaries(std::vector<RawSegmentData>& segments) const {
    struct Box {
        int xMin = std::numeric_limits<int>::max();
        int xMax = std::numeric_limits<int>::min();
        int yMin = std::numeric_limits<int>::max();
        int yMax = std::numeric_limits<int>::min();
    };
    std::vector<Box> boxes(segments.size());
    // Row by row, one update per run of texels of one segment.
    for (int y = 0; y < _height; ++y) {
        const SegmentLabel* row = _labels.data() + static_cast<size_t>(y) * static_cast<size_t>(_width);
        for (int x = 0; x < _width;) {
            const SegmentLabel label = row[x];
            const int start = x;
            while (x < _width && row[x] == label) ++x;
            // Outline and unowned texels have negative labels and are skipped here. x already
            // stands past the run, so continue can't loop forever.
            if (label < 0 || static_cast<size_t>(label) >= boxes.size()) continue;
            Box& box = boxes[static_cast<size_t>(label)];
            box.xMin = std::min(box.xMin, start);
            // x is one past the run: labels 0 0 0 2 2 give segment 0 the columns 0 to 2 and
            // segment 2 the columns 3 to 4.
            box.xMax = std::max(box.xMax, x - 1);
            box.yMin = std::min(box.yMin, y);
            box.yMax = std::max(box.yMax, y);
        }
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        RawSegmentData& segment = segments[i];
        // An empty segment keeps its box, as CalculateBoundaries leaves it.
        if (segment.GetPixelCount() == 0) continue;
        // A segment with texels needs at least one of them labelled with its position i; otherwise
        // the extreme start values would be copied into its box.
        segment.xMin = boxes[i].xMin;
        segment.xMax = boxes[i].xMax;
        segment.yMin = boxes[i].yMin;
        segment.yMax = boxes[i].yMax;
    }
}

}  // namespace Tintora::Tools::Packager
