#pragma once
// Turns the shapes of a VectorScene into triangles: one geometry for each fill and one for each
// stroke, in drawing order (a shape's fill, then its stroke).
//
// Fills are cut into trapezoids by a sweep from top to bottom, split wherever a vertex lies or
// two edges cross, so any contours (holes, overlaps, self-crossings) fill by the shape's rule,
// non-zero or even-odd. Strokes are a quad per step with joins (miter within the miter limit,
// else bevel; round) and caps (butt, square, round); they may overlap themselves.
//
// The work is bounded: a scene whose triangles would need more than maxVertices vertices, or
// whose fills need more sweep work than maxSweepWork, is refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "coloring/outline/VectorScene.h"
#include "engine/Color.h"
#include "engine/Math.h"

namespace Tintora::Coloring {

struct TessellatedGeometry {
    // In the scene's user units, y down.
    std::vector<Engine::Vector2> vertices;
    std::vector<uint32_t> indices;
    Engine::Color color;

    size_t VertexCount() const { return vertices.size(); }
};

struct TessellationLimits {
    size_t maxVertices = 8000000;
    // Edges visited by the fill sweeps, summed over their bands.
    size_t maxSweepWork = 100000000;
};

struct TessellationResult {
    bool ok = false;
    std::string error;
    std::vector<TessellatedGeometry> geometries;
};

TessellationResult TessellateScene(const VectorScene& scene, const TessellationOptions& options,
                                   const TessellationLimits& limits = {});

}  // namespace Tintora::Coloring
