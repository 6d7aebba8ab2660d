/*
 * Packs glyph coverage bitmaps into square pages and tracks which part of each page changed. Add
 * tries the newest page only and opens another when that one has no room, so space left on earlier
 * pages stays unused. Every placed glyph widens its page's dirty rectangle and raises the page
 * version, which tells the drawing side what to upload.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Engine {

namespace {

// White at zero alpha, so filtering at a glyph's edge changes only the coverage and blends in no
// darker colour.
constexpr Color32 Transparent{255, 255, 255, 0};

RectInt Union(const RectInt& a, const RectInt& b) {
    // Merging an empty rectangle's zero corner would stretch the result to the page origin.
    if (a.IsEmpty()) return b;
    const int left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.XMax(), b.XMax()) - left, std::max(a.YMax(), b.YMax()) - bottom};
}

}  // namespace

bool ShelfPacker::Pack(int width, int height, RectInt& place) {
    if (width > _width || height > _height) return false;
    // The lowest shelf that wastes least height; a shelf much taller than the rectangle is
    // only used when no new shelf fits.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.height < height || _width - shelf.usedWidth < width) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    // A reused shelf may waste up to half the rectangle's height: for height 10 a shelf of 15 is
    // taken, while one of 16 gives way to a new shelf if that fits.
    const bool wasteful = best && best->height - height > height / 2;
    if ((!best || wasteful) && _height - _nextShelfY >= height) {
        _shelves.push_back({_nextShelfY, height, 0});
        _nextShelfY += height;
        best = &_shelves.back();
    }
    if (!best) return false;
    place = {best->usedWidth, best->y, width, height};
    best->usedWidth += width;
    return true;
}

GlyphAtlas::GlyphAtlas(int pageSize) : _pageSize(std::clamp(pageSize, 16, Image::MaxSide)) {}

void GlyphAtlas::AddPage() {
    _pages.push_back({Image(_pageSize, _pageSize, PixelFormat::RGBA32), ShelfPacker(_pageSize, _pageSize), {}, 0});
    Page& page = _pages.back();
    page.image.Fill(Transparent);
    // The whole page starts dirty so that its transparent background is uploaded too.
    page.dirty = {0, 0, _pageSize, _pageSize};
    page.version = 1;
}

bool GlyphAtlas::PlaceOnPage(Page& page, int width, int height, RectInt& place) {
    RectInt padded;
    if (!page.packer.Pack(width + 2 * Padding, height + 2 * Padding, padded)) return false;
    place = {padded.x + Padding, padded.y + Padding, width, height};
    return true;
}

AtlasPlace GlyphAtlas::Add(int width, int height, const uint8_t* alphaTopRowFirst) {
    if (width + 2 * Padding > _pageSize || height + 2 * Padding > _pageSize) {
        Log::Error("GlyphAtlas: a glyph of " + NumberText::FromInt64(width) + "x" + NumberText::FromInt64(height) +
                   " px does not fit a page of " + NumberText::FromInt64(_pageSize) + " px");
        return {};
    }
    AtlasPlace place;
    if (_pages.empty() || !PlaceOnPage(_pages.back(), width, height, place.rect)) {
        AddPage();
        // Cannot fail: the size check at the top guarantees that the padded glyph fits an empty
        // page.
        PlaceOnPage(_pages.back(), width, height, place.rect);
    }
    place.page = PageCount() - 1;
    Page& page = _pages.back();
    for (int row = 0; row < height; ++row) {
        // The input starts at the top row while image rows count upward, so row 0 lands at y +
        // height - 1. Only alpha is written below.
        uint8_t* pixel = page.image.Row(place.rect.y + height - 1 - row) + static_cast<size_t>(place.rect.x) * 4;
        const uint8_t* alpha = alphaTopRowFirst + static_cast<size_t>(row) * width;
        for (int column = 0; column < width; ++column, pixel += 4) pixel[3] = alpha[column];
    }
    page.dirty = Union(page.dirty, place.rect);
    ++page.version;
    return place;
}

Rect GlyphAtlas::UvRect(const AtlasPlace& place) const {
    const auto size = static_cast<float>(_pageSize);
    return {static_cast<float>(place.rect.x) / size, static_cast<float>(place.rect.y) / size,
            static_cast<float>(place.rect.width) / size, static_cast<float>(place.rect.height) / size};
}

}  // namespace Engine
