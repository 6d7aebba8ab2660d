#pragma once
// Places rectangles on atlas pages with a max-rects packer (best short side fit). The result
// depends only on the input sizes and the settings, so the same sprites always land in the
// same places. Each page is the smallest power-of-two shape that takes what it holds, cut down to
// the rows and columns its rectangles reach (in steps of the smallest page side), so a page just
// too full for the next smaller shape does not carry an empty half into the game's memory.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Rect.h"

namespace Tintora::Atlas {

struct PackSize {
    int width = 0;
    int height = 0;
};

struct PackSettings {
    static constexpr int DefaultMaxPageSize = 2048;
    static constexpr int DefaultPadding = 2;
    static constexpr int MinPageSize = 64;

    int maxPageSize = DefaultMaxPageSize;  // a power of two, the limit of both sides
    int padding = DefaultPadding;          // empty pixels between rectangles and along page edges
};

struct PackedRect {
    int page = -1;
    Engine::RectInt rect;  // page pixels, y-up
};

struct PackPage {
    int width = 0;
    int height = 0;
};

struct PackResult {
    bool ok = false;
    std::vector<PackedRect> places;  // one per input size, in input order
    std::vector<PackPage> pages;
    std::string error;
};

// One empty area that rectangles are placed into, keeping the free space as the list of
// largest empty rectangles.
class MaxRectsBin final {
public:
    MaxRectsBin(int width, int height);

    // The bottom-left corner chosen for a width x height rectangle, or nothing when it fits
    // nowhere.
    std::optional<Engine::RectInt> Insert(int width, int height);

private:
    void SplitFreeAround(const Engine::RectInt& used);
    void RemoveContainedFree();

    std::vector<Engine::RectInt> _free;
};

// Fails, placing nothing, when a size is not positive or does not fit on the largest page.
PackResult PackRects(std::span<const PackSize> sizes, const PackSettings& settings);

// The largest rectangle that fits on one page with these settings.
PackSize LargestPackable(const PackSettings& settings);

}  // namespace Tintora::Atlas
