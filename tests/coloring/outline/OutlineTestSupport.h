#pragma once
// Helpers of the outline tests: an SVG document around a body, triangle areas and coverage.

#include <cmath>
#include <string>

#include "coloring/outline/Tessellation.h"

namespace OutlineTests {

using Tintora::Coloring::TessellatedGeometry;

inline std::string Svg(const std::string& body, const std::string& viewBox = "0 0 200 200") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\">" + body + "</svg>";
}

// A straight stroke of n points one unit apart: n - 1 quads of 4 vertices and no joins.
inline std::string StraightStroke(size_t points, float y = 0.0f) {
    std::string list;
    for (size_t i = 0; i < points; ++i) list += std::to_string(i) + "," + std::to_string(y) + " ";
    return "<polyline fill='none' stroke='black' points='" + list + "'/>";
}

inline double TriangleArea(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
}

inline double Area(const TessellatedGeometry& geometry) {
    double area = 0.0;
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        area += TriangleArea(geometry.vertices[geometry.indices[i]], geometry.vertices[geometry.indices[i + 1]],
                             geometry.vertices[geometry.indices[i + 2]]);
    }
    return area;
}

// Whether some triangle of the geometry holds the point (edges included).
inline bool Covers(const TessellatedGeometry& geometry, Engine::Vector2 p) {
    auto side = [](Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Engine::Vector2 a = geometry.vertices[geometry.indices[i]];
        const Engine::Vector2 b = geometry.vertices[geometry.indices[i + 1]];
        const Engine::Vector2 c = geometry.vertices[geometry.indices[i + 2]];
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

}  // namespace OutlineTests
