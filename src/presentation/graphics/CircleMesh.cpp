/*
 * Turns an ellipse description into vertices and index triples. BuildCircleMesh measures the
 * rectangle, empties the old lists and hands over to one of three builders, which append to the
 * mesh and set the step angle. Each builder relies on the lists being empty, because its triangles
 * use fixed indices counted from 0.
 */
#include "presentation/graphics/CircleMesh.h"

#include <cmath>
#include <numbers>

namespace Tintora::Presentation {
namespace {

constexpr float FullTurn = 2.0f * std::numbers::pi_v<float>;
constexpr int Quarters = 4;

struct Ellipse {
    const CircleMeasures& m;
    Engine::Vector2 At(float angle, float rx, float ry) const {
        return {m.deltaWidth + rx * std::cos(angle), m.deltaHeight + ry * std::sin(angle)};
    }
    Engine::Vector2 At(float angle) const { return At(angle, m.width, m.height); }
};

void AddTriangle(CircleMesh& mesh, int a, int b, int c) {
    mesh.triangles.push_back(a);
    mesh.triangles.push_back(b);
    mesh.triangles.push_back(c);
}

// Vertex 0 is the centre and vertex i + 1 the rim point at step i, so each turn joins the new
// point to the one before it. Detail 4 gives (2,1,0), (3,2,0), (4,3,0) and the closing (1,4,0).
// Detail 1 leaves only a triangle without area.
void FillInside(int detail, CircleMesh& mesh) {
    CircleMeasures& m = mesh.measures;
    m.deltaRadians = FullTurn / static_cast<float>(detail);
    const Ellipse ellipse{m};
    mesh.vertices.push_back({m.deltaWidth, m.deltaHeight});
    mesh.vertices.push_back(ellipse.At(0.0f));
    for (int i = 1; i < detail; ++i) {
        mesh.vertices.push_back(ellipse.At(static_cast<float>(i) * m.deltaRadians));
        AddTriangle(mesh, i + 1, i, 0);
    }
    AddTriangle(mesh, 1, detail < 2 ? 1 : detail, 0);
}

// Each quarter is a fan from its corner of the rectangle over its quarter of the ellipse.
void FillOutside(int detail, CircleMesh& mesh) {
    CircleMeasures& m = mesh.measures;
    // Rounds up so that every quarter has the same whole number of steps: detail 10 gives 3 per
    // quarter, 12 in all.
    const int perQuarter = (detail + 3) / Quarters;
    m.deltaRadians = FullTurn / static_cast<float>(Quarters * perQuarter);
    const Ellipse ellipse{m};
    const Engine::Vector2 c{m.deltaWidth, m.deltaHeight};
    // The corners run counter-clockwise from the top right, as the angles do, so a quarter's
    // number is also the vertex index of its corner.
    mesh.vertices.push_back({c.x + m.width, c.y + m.height});
    mesh.vertices.push_back({c.x - m.width, c.y + m.height});
    mesh.vertices.push_back({c.x - m.width, c.y - m.height});
    mesh.vertices.push_back({c.x + m.width, c.y - m.height});
    for (int quarter = 0; quarter < Quarters; ++quarter) {
        // Each quarter starts with its own copy of the boundary point, so added - 1 is a rim point
        // even for its first triangle. Without it the very first triangle would take corner 3
        // instead.
        mesh.vertices.push_back(ellipse.At(static_cast<float>(quarter * perQuarter) * m.deltaRadians));
        for (int i = perQuarter * quarter + 1; i <= perQuarter * (quarter + 1); ++i) {
            mesh.vertices.push_back(ellipse.At(static_cast<float>(i) * m.deltaRadians));
            const int added = static_cast<int>(mesh.vertices.size()) - 1;
            AddTriangle(mesh, quarter, added - 1, added);
        }
    }
}

// No clamping: a thickness past the radii puts the inner points beyond the centre.
void Edge(int detail, float thickness, CircleMesh& mesh) {
    CircleMeasures& m = mesh.measures;
    m.deltaRadians = FullTurn / static_cast<float>(detail);
    const Ellipse ellipse{m};
    const float innerX = m.width - thickness;
    const float innerY = m.height - thickness;
    // Vertices come in pairs, outer at 2 * i and inner at 2 * i + 1, and two triangles fill the
    // strip between neighbouring pairs.
    mesh.vertices.push_back(ellipse.At(0.0f));
    mesh.vertices.push_back(ellipse.At(0.0f, innerX, innerY));
    for (int i = 1; i < detail; ++i) {
        const float angle = static_cast<float>(i) * m.deltaRadians;
        mesh.vertices.push_back(ellipse.At(angle));
        mesh.vertices.push_back(ellipse.At(angle, innerX, innerY));
        AddTriangle(mesh, 2 * i, 2 * i - 2, 2 * i - 1);
        AddTriangle(mesh, 2 * i, 2 * i - 1, 2 * i + 1);
    }
    // The vertex count, so n - 2 and n - 1 are the last pair, which is joined back to the first.
    // Detail 3 gives n = 6 and the triangles (0,4,5) and (0,5,1).
    const int n = detail < 2 ? 2 : 2 * detail;
    AddTriangle(mesh, 0, n - 2, n - 1);
    AddTriangle(mesh, 0, n - 1, 1);
}

}  // namespace

void BuildCircleMesh(const CircleShape& shape, Engine::Rect rect, Engine::Vector2 pivot, CircleMesh& mesh) {
    CircleMeasures& m = mesh.measures;
    m.width = rect.width * 0.5f;
    m.height = rect.height * 0.5f;
    // A 100 x 40 rectangle with its pivot at (0, 0) has its centre at (50, 20); a central pivot
    // gives (0, 0).
    m.deltaWidth = rect.width * (0.5f - pivot.x);
    m.deltaHeight = rect.height * (0.5f - pivot.y);
    mesh.vertices.clear();
    mesh.triangles.clear();
    // A detail below 1 would divide by zero; one step is the least an ellipse is drawn with.
    const int detail = shape.detail < 1 ? 1 : shape.detail;
    switch (shape.mode) {
        case CircleMode::FillInside: FillInside(detail, mesh); break;
        case CircleMode::FillOutside: FillOutside(detail, mesh); break;
        case CircleMode::Edge: Edge(detail, shape.edgeThickness, mesh); break;
    }
}

}  // namespace Tintora::Presentation
