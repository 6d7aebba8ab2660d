#pragma once
// The triangles of an ellipse inscribed in a rectangle: filled, the rectangle minus the ellipse,
// or a ring along its edge. Positions are in the rectangle's local space (origin at its pivot);
// the ellipse is centred in the rectangle wherever the pivot is.

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace Tintora::Presentation {

enum class CircleMode : uint8_t { FillInside = 0, FillOutside = 1, Edge = 2 };

struct CircleShape {
    int detail = 64;
    CircleMode mode = CircleMode::FillInside;
    float edgeThickness = 1.0f;
};

// What a rebuild measures, kept on the graphic.
struct CircleMeasures {
    float width = 1.0f;  // the radii: half the rectangle's width and height
    float height = 1.0f;
    float deltaWidth = 0.0f;  // the rectangle's centre from the pivot
    float deltaHeight = 0.0f;
    float deltaRadians = 0.0f;  // the angle of one step
};

struct CircleMesh {
    std::vector<Engine::Vector2> vertices;
    std::vector<int> triangles;  // three vertex indices each
    CircleMeasures measures;
};

void BuildCircleMesh(const CircleShape& shape, Engine::Rect rect, Engine::Vector2 pivot, CircleMesh& mesh);

}  // namespace Tintora::Presentation
