// Cameras that turn and open in perspective: their points, rays and projection, and the Euler
// angles of a look direction.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/Physics.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/ViewRotation.h"

namespace RenderTests {
namespace {

using Engine::Vector3;

// The tolerance is absolute and applies to each component by itself, so a failure names the axis
// that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Clip-space x / w and y / w, and w.
Vector3 Projected(const Engine::Matrix4& m, Vector3 p) {
    // The point is taken as (x, y, z, 1), so column 3 adds the translation. Row 2, the depth, is
    // left out, and the z of the result carries w instead: its sign tells whether the point is in
    // front of the camera.
    const float x = m.At(0, 0) * p.x + m.At(0, 1) * p.y + m.At(0, 2) * p.z + m.At(0, 3);
    const float y = m.At(1, 0) * p.x + m.At(1, 1) * p.y + m.At(1, 2) * p.z + m.At(1, 3);
    const float w = m.At(3, 0) * p.x + m.At(3, 1) * p.y + m.At(3, 2) * p.z + m.At(3, 3);
    return {x / w, y / w, w};
}

TEST(ViewRotation, LookRotationPointsTheForwardAxisAndKeepsUpInItsPlane) {
    struct Case {
        Vector3 forward, up, euler;
    };
    // Angles are in degrees. A positive x angle looks down, so forward (0, -1, 1), which is not of
    // unit length, gives 45. In the last case forward stays on z while up lies along x, which
    // leaves a pure roll of -90.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 90, 0}},
        {{0, -1, 0}, {0, 0, 1}, {90, 0, 0}},
        {{0, -1, 1}, {0, 1, 0}, {45, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 0, -90}},
    };
    for (const Case& c : cases) {
        const Vector3 euler = Engine::LookRotationEuler(c.forward, c.up);
        ExpectNear(euler, c.euler, 1e-2f);
        ExpectNear(Engine::RotateByEuler(euler, {0, 0, 1}), Engine::Normalized(c.forward));
        // Up need not be perpendicular to forward, so just the sign is checked. For forward (0,
        // -1, 1) the turned up axis is about (0, 0.71, 0.71), whose dot with (0, 1, 0) is 0.71.
        EXPECT_GT(Engine::Dot(Engine::RotateByEuler(euler, {0, 1, 0}), c.up), 0.0f) << "up stays on up's side";
        ExpectNear(Engine::UnrotateByEuler(euler, Engine::RotateByEuler(euler, {1, 2, 3})), {1, 2, 3});
    }
    // A zero forward has no direction to normalise; the result must be zero angles and not NaN.
    ExpectNear(Engine::LookRotationEuler({0, 0, 0}, {0, 1, 0}), {0, 0, 0});
}

TEST_F(RenderTest, AnUnturnedOrthographicCameraProjectsAsItAlwaysHas) {
    Engine::Camera& camera = MakeCamera();
    camera.GameObject().GetTransform().position = {3, -2, -10};
    camera.SetOrthographicSize(5);
    const Engine::Matrix4 projection = camera.ViewProjection(200, 100);
    // The size is half the view's height, and 200 x 100 pixels make the aspect 2, so the view
    // reaches 5 units up and down and 10 to each side.
    const Engine::Matrix4 plain = Engine::Matrix4::Orthographic(3 - 10, 3 + 10, -2 - 5, -2 + 5);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(projection.m[i], plain.m[i], 1e-6f) << i;
}

TEST_F(RenderTest, APerspectiveCameraOpensByItsFieldOfViewFromItsPosition) {
    Engine::Camera& camera = MakeCamera();
    camera.SetOrthographic(false);
    camera.SetFieldOfView(90);
    camera.SetAspect(2);
    // 90 degrees: at distance d the view is 2d high and 4d wide.
    ExpectNear(camera.ScreenToWorldPoint({540, 960, 10}), {0, 0, 0});
    // The z of a screen point is its distance ahead of the camera. At 10 the half height is 10 *
    // tan(45) = 10 and the half width is 10 * 2 = 20.
    ExpectNear(camera.ScreenToWorldPoint({1080, 1920, 10}), {20, 10, 0});
    ExpectNear(camera.ScreenToWorldPoint({0, 0, 5}), {-10, -5, -5});
    const Engine::Matrix4 projection = camera.ViewProjection(1080, 1920);
    ExpectNear(Projected(projection, {20, 10, 0}), {1, 1, 10});
    // This point is 5 ahead of the camera at z -10, where the half height is 5, so y = -5 lands on
    // the lower edge at -1.
    ExpectNear(Projected(projection, {0, -5, -5}), {0, -1, 5});
    EXPECT_LT(Projected(projection, {0, 0, -20}).z, 0.0f) << "behind the camera";

    camera.SetEulerAngles({30, -40, 0});
    camera.GameObject().GetTransform().position = {1, 2, -3};
    for (const Vector3 world : {Vector3{0, 0, 0}, Vector3{4.5f, -6.25f, 2}, Vector3{-10, 5, 3}}) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        // A ray runs forward from the camera, so it could not reach a point beside or behind it.
        if (screen.z <= 0) continue;
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
        const Engine::Ray ray = camera.ScreenPointToRay(screen);
        ExpectNear(ray.origin, {1, 2, -3});
        EXPECT_NEAR(Engine::Length(ray.direction), 1.0f, 1e-5f);
        // The direction has unit length, so the straight distance from the camera leads back to
        // the point; the depth in screen.z would fall short off the axis.
        ExpectNear(ray.GetPoint(Engine::Length(world - ray.origin)), world);
    }
}

TEST_F(RenderTest, ARayFromATurnedPerspectiveCameraHitsTheQuadUnderThePoint) {
    Engine::Camera& camera = MakeCamera();
    camera.SetOrthographic(false);
    camera.GameObject().GetTransform().position = {2, 8, -6};
    // The direction is the board's position less the camera's, (2, 0, 0) - (2, 8, -6) = (0, -8,
    // 6). Its length of 10 is the hit distance expected below.
    camera.SetEulerAngles(Engine::LookRotationEuler(Vector3{0, -8, 6}, {0, 1, 0}));
    Engine::SceneObject& board = frames.Create("Board");
    board.GetTransform().position = {2, 0, 0};
    board.AddComponent<Engine::QuadCollider>().SetSize({1, 1});
    frames.Step();

    const Vector3 centre = camera.WorldToScreenPoint({2, 0, 0});
    EXPECT_NEAR(centre.x, 540, 0.5f);
    EXPECT_NEAR(centre.y, 960, 0.5f);
    Engine::RaycastHit hit;
    ASSERT_TRUE(Engine::Physics::Raycast(camera.ScreenPointToRay(centre), hit));
    EXPECT_EQ(hit.object.Get(), &board);
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
    // The board spans x 1.5 to 2.5, so a ray through x 3 passes half a unit beyond its edge.
    const Vector3 beside = camera.WorldToScreenPoint({3, 0, 0});
    EXPECT_FALSE(Engine::Physics::Raycast(camera.ScreenPointToRay(beside), hit)) << "one unit aside is past the edge";
}

}  // namespace
}  // namespace RenderTests
