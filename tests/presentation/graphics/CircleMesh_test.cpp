/*
 * Builds circle meshes in each fill mode and checks their vertex and triangle counts, the
 * positions of chosen points and the step angle. BuildCircleMesh gets the detail, mode and
 * thickness together with a rectangle and a pivot, and writes its result into the mesh passed to
 * it. The checks rely on the order of the vertices, so a change in that order shows up here even
 * if the shape stays the same.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "presentation/graphics/CircleMesh.h"

namespace {

using Tintora::Presentation::BuildCircleMesh;
using Tintora::Presentation::CircleMesh;
using Tintora::Presentation::CircleMode;

constexpr Engine::Rect Square{-50.0f, -50.0f, 100.0f, 100.0f};
constexpr Engine::Vector2 Centre{0.5f, 0.5f};

struct CountCase {
    CircleMode mode;
    int detail;
    size_t vertices;
    size_t triangles;
    float stepsAround;  // full turn over the step angle
};

TEST(CircleMesh, VertexAndTriangleCountsFollowTheModeAndDetail) {
    // Filling inside takes one centre point plus one point a step. Filling outside rounds the
    // detail up to a multiple of four: 10 becomes 12, giving 4 corners and 4 points in each of 4
    // quarters, as neighbouring quarters don't share their end points. An edge has an outer and an
    // inner point a step, and two triangles between steps.
    const CountCase cases[] = {
        {CircleMode::FillInside, 64, 65, 64, 64.0f},
        {CircleMode::FillInside, 1, 2, 1, 1.0f},
        {CircleMode::FillOutside, 64, 4 + 4 * 17, 64, 64.0f},
        {CircleMode::FillOutside, 10, 4 + 4 * 4, 12, 12.0f},
        {CircleMode::Edge, 64, 128, 128, 64.0f},
        {CircleMode::Edge, 1, 2, 2, 1.0f},
    };
    for (const CountCase& c : cases) {
        CircleMesh mesh;
        BuildCircleMesh({c.detail, c.mode, 1.0f}, Square, Centre, mesh);
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << static_cast<int>(c.mode) << " " << c.detail;
        EXPECT_EQ(mesh.triangles.size(), 3 * c.triangles) << static_cast<int>(c.mode) << " " << c.detail;
        EXPECT_NEAR(2.0f * 3.14159265f / mesh.measures.deltaRadians, c.stepsAround, 1e-3f);
        for (int index : mesh.triangles) EXPECT_LT(static_cast<size_t>(index), mesh.vertices.size());
    }
}

TEST(CircleMesh, APivotAtACornerStillCentresTheEllipseInItsRectangle) {
    CircleMesh mesh;
    // The rectangle spans 0 to 200 by 0 to 100, so its middle is (100, 50) although the pivot is
    // at the corner. With 8 steps of 45 degrees, vertex 0 is the centre, vertex 1 angle 0 and
    // vertex 3 a quarter turn.
    BuildCircleMesh({8, CircleMode::FillInside, 1.0f}, {0.0f, 0.0f, 200.0f, 100.0f}, {0.0f, 0.0f}, mesh);
    EXPECT_EQ(mesh.vertices[0], (Engine::Vector2{100.0f, 50.0f}));
    EXPECT_FLOAT_EQ(mesh.vertices[1].x, 200.0f) << "angle 0 on the right edge";
    EXPECT_FLOAT_EQ(mesh.vertices[1].y, 50.0f);
    EXPECT_NEAR(mesh.vertices[3].y, 100.0f, 1e-4f) << "a quarter turn on the top edge";
}

TEST(CircleMesh, AnEdgeThickerThanTheRadiiPutsItsInnerPointsPastTheCentre) {
    CircleMesh mesh;
    BuildCircleMesh({4, CircleMode::Edge, 80.0f}, Square, Centre, mesh);
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, 50.0f);
    // Outer and inner points alternate. The radius is 50 and the thickness 80, so the inner point
    // lands at 50 - 80 = -30, on the far side of the centre.
    EXPECT_FLOAT_EQ(mesh.vertices[1].x, -30.0f) << "no clamping";
}

}  // namespace
