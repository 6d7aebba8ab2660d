/*
 * Holds float and integer rectangles as an origin plus a size, working out the far edges on each
 * call, with containment and overlap tests that leave the far edges out.
 */
#pragma once
// Axis-aligned rectangles, y-up: (x, y) is the bottom-left corner.

#include <algorithm>

#include "engine/Math.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The left and bottom edges belong to the rectangle and the right and top ones do not, so a
    // point on the border between two neighbours is in just one.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    // Touching edges do not count: spans of x 0 to 4 and 4 to 8 do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The overlap of two rectangles; empty (zero size) when they do not overlap.
    constexpr RectInt Intersect(const RectInt& o) const {
        // For {0, 0, 4, 4} and {2, 1, 6, 2}: left 2, bottom 1, right 4, top 3, hence {2, 1, 2, 2}.
        const int left = std::max(x, o.x), bottom = std::max(y, o.y);
        const int right = std::min(XMax(), o.XMax()), top = std::min(YMax(), o.YMax());
        if (right <= left || top <= bottom) return {left, bottom, 0, 0};
        return {left, bottom, right - left, top - bottom};
    }
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;
};

}  // namespace Engine
