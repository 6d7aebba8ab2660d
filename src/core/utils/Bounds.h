#pragma once
// An axis-aligned box in world space, given by its centre and size.

#include <algorithm>

#include "engine/Math.h"

namespace Tintora::Core::Utils {

struct Bounds {
    Engine::Vector3 center;
    Engine::Vector3 size;

    static constexpr Bounds FromMinMax(Engine::Vector3 min, Engine::Vector3 max) {
        return {(min + max) * 0.5f, max - min};
    }
    constexpr Engine::Vector3 Extents() const { return size * 0.5f; }
    constexpr Engine::Vector3 Min() const { return center - Extents(); }
    constexpr Engine::Vector3 Max() const { return center + Extents(); }

    // Grows the box to take in the point.
    constexpr void Encapsulate(Engine::Vector3 point) {
        const Engine::Vector3 low = Min(), high = Max();
        *this = FromMinMax({std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)},
                           {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)});
    }
    // Grows the box to take in the other one.
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    constexpr bool Contains(Engine::Vector3 point) const {
        const Engine::Vector3 low = Min(), high = Max();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
               point.z <= high.z;
    }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace Tintora::Core::Utils
