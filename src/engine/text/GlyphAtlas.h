#pragma once
// Pages of glyph pixels for the drawing side. Each page is an RGBA32 Image, white with the
// glyph coverage in alpha, filled by a shelf packer; when a page is full the next glyph starts a
// new page. Each page records the area changed since the drawing side last took it
// (DirtyRect / ClearDirty), so only that part is uploaded again.

#include <cstdint>
#include <vector>

#include "engine/Rect.h"
#include "engine/image/Image.h"

namespace Engine {

// Places rectangles on horizontal shelves, bottom to top.
class ShelfPacker final {
public:
    ShelfPacker(int width, int height) : _width(width), _height(height) {}

    // A free place for a width x height rectangle, or false when the area is full.
    bool Pack(int width, int height, RectInt& place);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int _width;
    int _height;
    int _nextShelfY = 0;
    std::vector<Shelf> _shelves;
};

struct AtlasPlace {
    int page = -1;
    RectInt rect;  // pixels of the page image, y-up like the Image

    bool IsValid() const { return page >= 0; }
};

class GlyphAtlas final {
public:
    static constexpr int DefaultPageSize = 1024;
    // Empty pixels kept around each glyph so that filtering never reads a neighbour.
    static constexpr int Padding = 1;

    explicit GlyphAtlas(int pageSize = DefaultPageSize);

    // Copies a coverage bitmap (top row first) into a free place; an invalid place, with an
    // error log, when it is larger than a page.
    AtlasPlace Add(int width, int height, const uint8_t* alphaTopRowFirst);

    int PageSize() const { return _pageSize; }
    int PageCount() const { return static_cast<int>(_pages.size()); }
    const Image& PageImage(int page) const { return _pages[page].image; }
    // Goes up by one with every change to the page.
    uint64_t PageVersion(int page) const { return _pages[page].version; }
    bool IsDirty(int page) const { return !_pages[page].dirty.IsEmpty(); }
    // The union of the areas changed since the last ClearDirty; empty when none.
    RectInt DirtyRect(int page) const { return _pages[page].dirty; }
    void ClearDirty(int page) { _pages[page].dirty = {}; }

    // The place in texture coordinates (0..1, v up), for quads.
    Rect UvRect(const AtlasPlace& place) const;

private:
    struct Page {
        Image image;
        ShelfPacker packer;
        RectInt dirty;
        uint64_t version = 0;
    };

    bool PlaceOnPage(Page& page, int width, int height, RectInt& place);
    void AddPage();

    int _pageSize;
    std::vector<Page> _pages;
};

}  // namespace Engine
