#pragma once
// The grid of a picture being prepared: one flat array per property (current colour, owning
// segment, next texel of the owner's list), no object per texel. Texel (x, y) is element
// x + y * width; row 0 is the bottom row.
//
// Segments own their texels through singly linked lists threaded through `next`, so a whole
// segment is appended to another in constant time; the owner of each texel is its label.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/image/Image.h"
#include "tools/packager/RawSegmentData.h"

namespace Tintora::Tools::Packager {

// The owner of a texel: a position in the packager's segment list, or one of these.
using SegmentLabel = int32_t;
inline constexpr SegmentLabel OutlineLabel = -1;
inline constexpr SegmentLabel NoSegment = -2;

class TexturePixelsData {
public:
    // Side neighbours in query order: right, up, left, down.
    enum Side : int { Right = 0, Up = 1, Left = 2, Down = 3 };
    using SideNeighbors = std::array<TexelIndex, 4>;

    // Every texel with the image's colour and no segment.
    explicit TexturePixelsData(const Engine::Image& image);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int32_t PixelsCount() const { return static_cast<int32_t>(_colors.size()); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }
    // NoTexel outside the image.
    TexelIndex GetPixelModel(int x, int y) const { return Contains(x, y) ? GetPos(x, y) : NoTexel; }
    TexelIndex GetPixelModel(int64_t index) const { return index >= 0 && index < PixelsCount() ? static_cast<TexelIndex>(index) : NoTexel; }
    TexelIndex GetPos(int x, int y) const { return x + y * _width; }
    int GetCoordinateX(TexelIndex index) const { return index % _width; }
    int GetCoordinateY(TexelIndex index) const { return index / _width; }

    Engine::Color32 Color(TexelIndex index) const { return _colors[static_cast<size_t>(index)]; }
    void SetColor(TexelIndex index, Engine::Color32 color) { _colors[static_cast<size_t>(index)] = color; }
    SegmentLabel Segment(TexelIndex index) const { return _labels[static_cast<size_t>(index)]; }
    void SetSegment(TexelIndex index, SegmentLabel label) { _labels[static_cast<size_t>(index)] = label; }
    TexelIndex Next(TexelIndex index) const { return _next[static_cast<size_t>(index)]; }

    // (x + 1, y), (x, y + 1), (x - 1, y), (x, y - 1); NoTexel where outside.
    SideNeighbors GetNeighborPixelsArray(TexelIndex index) const {
        const int x = GetCoordinateX(index);
        const int y = GetCoordinateY(index);
        return {x + 1 < _width ? index + 1 : NoTexel, y + 1 < _height ? index + _width : NoTexel,
                x > 0 ? index - 1 : NoTexel, y > 0 ? index - _width : NoTexel};
    }
    // The same, keeping only texels of the given texel's segment.
    SideNeighbors GetNeighborPixelsSameSegment(TexelIndex index) const;
    int GetNeighborPixelsSameSegmentCount(TexelIndex index) const;

    // The square ring at Chebyshev distance d around the centre, inside the image, in ring order:
    // rows from lower y to higher y, each from lower x to higher x (d = 0: the centre). Calls
    // visit(texel) for each until it returns true; returns that texel, or NoTexel.
    template <class Visit>
    TexelIndex FindInRing(TexelIndex centre, int d, Visit&& visit) const;
    // The ring as a list, for tests and tools.
    std::vector<TexelIndex> GetNeighborPixelsByQuadBorders(TexelIndex centre, int d) const;

    // Segment lists. AddPixel appends one texel: it takes the segment's label and colour.
    void AddPixel(RawSegmentData& segment, SegmentLabel label, TexelIndex texel);
    // Appends all of `other`'s texels in order (each takes the label and the target's colour)
    // and leaves `other` empty.
    void Joint(RawSegmentData& target, SegmentLabel label, RawSegmentData& other);
    // Appends `other`'s list without touching the texels (the caller relabels them); O(1).
    void SpliceList(TexelList& target, TexelList& other);
    // Threads a texel that is not in any list onto the end of the list.
    void LinkTexel(TexelList& list, TexelIndex texel) {
        _next[static_cast<size_t>(texel)] = NoTexel;
        if (list.count == 0) {
            list.head = texel;
        } else {
            _next[static_cast<size_t>(list.tail)] = texel;
        }
        list.tail = texel;
        ++list.count;
    }

    template <class Visit>
    void ForEachTexel(const TexelList& list, Visit&& visit) const;
    template <class Visit>
    void ForEachTexel(const RawSegmentData& segment, Visit&& visit) const {
        ForEachTexel(segment.pixels, visit);
    }
    std::vector<TexelIndex> GetPixelsList(const RawSegmentData& segment) const;

    // Sets the key as the segment's key and every owned texel's colour.
    void Recolor(RawSegmentData& segment, Engine::Color32 key);
    void CalculateBoundaries(RawSegmentData& segment) const;
    // CalculateBoundaries of every segment, where each texel is labelled with its segment's
    // position in the list: one pass over the grid instead of a walk through every list.
    void CalculateAllBoundaries(std::vector<RawSegmentData>& segments) const;

    // The current colour of every texel, in pixel-array order.
    const std::vector<Engine::Color32>& GetPixelMatrix() const { return _colors; }

private:
    int _width;
    int _height;
    std::vector<Engine::Color32> _colors;
    std::vector<SegmentLabel> _labels;
    std::vector<TexelIndex> _next;
};

template <class Visit>
TexelIndex TexturePixelsData::FindInRing(TexelIndex centre, int d, Visit&& visit) const {
    const int cx = GetCoordinateX(centre);
    const int cy = GetCoordinateY(centre);
    if (d == 0) return visit(centre) ? centre : NoTexel;
    for (int dy = -d; dy <= d; ++dy) {
        const int y = cy + dy;
        if (y < 0 || y >= _height) continue;
        const bool wholeRow = dy == -d || dy == d;
        const int step = wholeRow ? 1 : 2 * d;
        for (int dx = -d; dx <= d; dx += step) {
            const int x = cx + dx;
            if (x < 0 || x >= _width) continue;
            const TexelIndex texel = GetPos(x, y);
            if (visit(texel)) return texel;
        }
    }
    return NoTexel;
}

template <class Visit>
void TexturePixelsData::ForEachTexel(const TexelList& list, Visit&& visit) const {
    TexelIndex texel = list.head;
    for (int32_t i = 0; i < list.count; ++i) {
        visit(texel);
        texel = _next[static_cast<size_t>(texel)];
    }
}

}  // namespace Tintora::Tools::Packager
