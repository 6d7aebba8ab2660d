// The camera components on a stepped loop with scripted input: boxes, fitting, aiming and the
// free debugging camera.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/QuadCollider.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/ViewRotation.h"
#include "engine/tween/TransformSpace.h"
#include "engine/ui/Text.h"
#include "presentation/components/CameraComponents.h"
#include "support/SteppedLoop.h"

namespace {

namespace P = Tintora::Presentation;
using Engine::Vector3;

constexpr double Tenth = 0.1;

// Checks each axis by itself, so a failure shows which one is off. The tolerance leaves room for
// float rounding in the rotations.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraComponents : public ::testing::Test {
protected:
    // Input comes from the script and the screen has a fixed size, so results don't depend on the
    // machine. The tests below reckon with its aspect, 1080 / 1920 = 0.5625, and its middle, {540,
    // 960}.
    CameraComponents() {
        frames.loop.UserInput().SetSource(&input);
        frames.loop.UserInput().SetScreenSize(1080, 1920);
    }

    // The default place, ten units back on z, is where the distance of 10 to a board at the origin
    // comes from.
    Engine::Camera& Camera(Vector3 position = {0, 0, -10}) {
        Engine::SceneObject& object = frames.Create("Camera");
        object.GetTransform().position = position;
        return object.AddComponent<Engine::Camera>();
    }
    // The position counts from the parent: {0, 3, 0} under a holder at {4, 0, 1} lies at {4, 3, 1}
    // in the world.
    Engine::QuadCollider& Board(Engine::SceneObject* parent, Vector3 position, Engine::Vector2 size) {
        Engine::SceneObject& object = frames.Create("Board", parent);
        object.GetTransform().position = position;
        auto& collider = object.AddComponent<Engine::QuadCollider>();
        collider.SetSize(size);
        return collider;
    }

    TestSupport::SteppedLoop frames;
    Engine::ScriptedInputSource input;
};

TEST_F(CameraComponents, BoundsHelperBoxesTheChildrenOnceAndAddsSizeAndShiftToWhatItRemembered) {
    Engine::SceneObject& holder = frames.Create("Holder");
    holder.GetTransform().position = {4, 0, 1};
    Board(&holder, {0, 3, 0}, {2, 2});
    auto& bounds = holder.AddComponent<P::BoundsHelper>();
    // The collider spans x 3..5 and y 2..4 at z 1, and calculated bounds always take in the origin.
    ExpectNear(bounds.aabb.size, {5, 4, 1});
    // The middle of a box from the origin to {5, 4, 1} would be {2.5, 2, 0.5}. The remembered
    // centre agrees with that in y alone; x and z are 4 and 1, where the holder and the board
    // stand.
    ExpectNear(bounds.aabb.center, {4, 2, 1});
    EXPECT_FLOAT_EQ(bounds.Width(), 5);
    EXPECT_FLOAT_EQ(bounds.Height(), 4);

    bounds._size = {1, 1, 0};
    bounds._centerShift = {0, 1, 0};
    // Runs twice because Setup must start from the remembered box: {5, 4, 1} plus {1, 1, 0} is {6,
    // 5, 1}, and {4, 2, 1} plus {0, 1, 0} is {4, 3, 1}. Adding to its own last result would give
    // {7, 6, 1} and {4, 4, 1} on the second pass.
    for (int i = 0; i < 2; ++i) {
        bounds.Setup();
        ExpectNear(bounds.aabb.size, {6, 5, 1});
        ExpectNear(bounds.aabb.center, {4, 3, 1});
    }

    bounds.Reset();
    bounds._autoBounds = false;
    holder.GetTransform().position = {-2, 7, 0};
    bounds.Setup();
    // This is the holder's position alone; the earlier shift of 1 in y is not in it.
    ExpectNear(bounds.aabb.center, {-2, 7, 0});
    // Without auto bounds the size stays as the last Setup left it.
    ExpectNear(bounds.aabb.size, {6, 5, 1});
}

TEST_F(CameraComponents, FitCameraToBoundsBacksOffFromTheBoxOrOnlyWidensTheView) {
    Engine::SceneObject& holder = frames.Create("Holder");
    Board(&holder, {0, 0, 0}, {2, 2});
    auto& bounds = holder.AddComponent<P::BoundsHelper>();

    Engine::Camera& camera = Camera();
    camera.SetOrthographic(false);
    auto& fit = camera.GameObject().AddComponent<P::FitCameraToBounds>();
    fit.Bounds = bounds;
    frames.Step();
    // Taken from where the camera stood before the fit moved it: it started at z -10 and ends near
    // -18.32, which is 1 + 10 / 0.577 back from the box.
    EXPECT_FLOAT_EQ(fit._distance, 10) << "measured from the camera to the box centre";
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 60);
    // Side 2 at 60 degrees: 1 + 2 * 10 / (2 tan 30).
    ExpectNear(Engine::WorldPosition(camera.GameObject()), {0, 0, -(1 + 10 / std::tan(0.5235988f))});

    // With this aspect the view angle becomes 60 * 0.5 / 0.5625, about 53.33 degrees. The distance
    // must still read 10, though the camera has moved since it was measured.
    fit._aspect = 0.5f;
    fit.FitToBounds();
    EXPECT_NEAR(camera.FieldOfView(), 60 * 0.5f / (1080.0f / 1920.0f), 1e-3f);
    EXPECT_FLOAT_EQ(fit._distance, 10) << "measured once";
}

TEST_F(CameraComponents, PerspectiveCameraSetupLooksAtItsTargetOrHoldsItsPitch) {
    Engine::SceneObject& target = frames.Create("Target");
    target.GetTransform().position = {0, 0, 10};
    Engine::Camera& camera = Camera();
    auto& setup = camera.GameObject().AddComponent<P::PerspectiveCameraSetup>();
    setup._lookTarget = target;
    struct Case {
        Vector3 shift;
        float pitch;
    };
    // The target is ten units ahead of the camera in z. From ten above, the camera looks down by
    // 45 degrees; from ten below it looks up by 45, which is stored as 315 and not as -45.
    for (const Case c : {Case{{0, 10, 0}, 45}, Case{{0, -10, 0}, 315}}) {
        setup._shiftPos = c.shift;
        frames.Step();
        ExpectNear(Engine::WorldPosition(camera.GameObject()), c.shift);
        ExpectNear(camera.Forward(), Engine::Normalized(Vector3{0, 0, 10} - c.shift));
        EXPECT_NEAR(setup._xAngle, c.pitch, 1e-3f);
    }
    // The camera still stands below its target, where looking at it would need a pitch of 315.
    // With the lock on, the pitch of 30 set by hand wins.
    setup._lockLookAt = true;
    setup._xAngle = 30;
    frames.Step();
    ExpectNear(camera.EulerAngles(), {30, 0, 0});
}

TEST_F(CameraComponents, LikeEditorCameraMovesByKeysDoubledWithShiftAndZoomsAlongItsView) {
    Engine::Camera& camera = Camera({0, 0, 0});
    camera.SetEulerAngles({0, 90, 0});
    camera.GameObject().AddComponent<P::LikeEditorCamera>();
    input.KeyDown(Engine::KeyCode::W);
    // Ten frames of a tenth make one second, so the 5 units checked below are also the speed per
    // second.
    frames.Step(10, Tenth);
    // Forward is +x after a yaw of 90.
    ExpectNear(Engine::WorldPosition(camera.GameObject()), {5, 0, 0});
    // W is still held while D goes down, yet x stays at 5. With a yaw of 90 the camera's right is
    // -z, and Shift turns 5 units a second into 10.
    input.KeyDown(Engine::KeyCode::LeftShift);
    input.KeyDown(Engine::KeyCode::D);
    frames.Step(10, Tenth);
    // D replaces W, twice as fast.
    ExpectNear(Engine::WorldPosition(camera.GameObject()), {5, 0, -10});
    // All keys are released before the wheel turns, so the step from x 5 to x 15 comes from the
    // wheel alone.
    input.KeyUp(Engine::KeyCode::W);
    input.KeyUp(Engine::KeyCode::D);
    input.KeyUp(Engine::KeyCode::LeftShift);
    input.Wheel({0, 1});
    frames.Step();
    // A wheel step is ZoomFactor along the view.
    ExpectNear(Engine::WorldPosition(camera.GameObject()), {15, 0, -10});
}

TEST_F(CameraComponents, LikeEditorCameraLooksAroundAndOrbitsWithinItsLimit) {
    Engine::Camera& camera = Camera();
    auto& free = camera.GameObject().AddComponent<P::LikeEditorCamera>();
    input.MouseDown({500, 500}, 1);
    input.NextFrame();
    // The drag is 20 pixels across and 10 down, a tenth of an axis unit per pixel. Each unit turns
    // the camera by 5 degrees: 2 gives a yaw of 10, and -1 raises the pitch to 5.
    input.MouseMove({520, 490});
    frames.Step(2);
    // 20 pixels right and 10 down are mouse axes 2 and -1.
    ExpectNear(camera.EulerAngles(), {5, 10, 0});
    input.MouseUp({520, 490}, 1);

    Engine::SceneObject& pivot = frames.Create("Pivot");
    pivot.GetTransform().position = {1, 2, 3};
    free.OrbitTarget = pivot;
    input.KeyDown(Engine::KeyCode::LeftAlt);
    input.MouseDown({520, 490}, 0);
    input.NextFrame();
    input.MouseMove({520, 480});
    frames.Step(3);
    // The orbit takes over the pitch of 5 left by looking around; ten more pixels down add 2,
    // which makes 7.
    EXPECT_NEAR(free.Pitch(), 5 + 1 * 100 * 0.02f, 1e-3f);
    // From {0, 0, -10} the pivot is about 13.19 away, so the 10 is not that gap: a target set by
    // hand is orbited at the component's own distance.
    EXPECT_NEAR(Engine::Length(Engine::WorldPosition(camera.GameObject()) - Vector3{1, 2, 3}), 10, 1e-3f);
    ExpectNear(camera.Forward(), Engine::Normalized(Vector3{1, 2, 3} - Engine::WorldPosition(camera.GameObject())));
    // Another 380 pixels down would add 76 degrees at the same rate and reach 83, far enough past
    // the limit to show the clamp.
    input.MouseMove({520, 100});
    frames.Step();
    EXPECT_FLOAT_EQ(free.Pitch(), 45) << "clamped to MaxYOrbitLimit";
}

TEST_F(CameraComponents, FPicksTheOrbitTargetUnderTheMouseAndTintsItRedForAFifthOfASecond) {
    Engine::Camera& camera = Camera();
    camera.SetOrthographic(false);
    auto& free = camera.GameObject().AddComponent<P::LikeEditorCamera>();
    Engine::QuadCollider& board = Board(nullptr, {0, 0, 0}, {2, 2});
    auto& renderer = board.GameObject().AddComponent<Engine::SpriteRenderer>();
    auto texture = std::make_shared<Engine::Texture2D>(2, 2, Engine::PixelFormat::RGBA32, false, "board");
    renderer.SetSprite(Engine::Sprite::FromTexture(texture, 1.0f));
    auto material = std::make_shared<Engine::Material>(nullptr, "Board");
    material->SetColor("_Color", Engine::Color::White());
    renderer.SetMaterial(material);

    // The middle of the screen looks straight along the camera's z axis, so the mouse is over the
    // board at the origin, ten units away.
    input.MouseMove({540, 960});
    input.NextFrame();
    input.KeyDown(Engine::KeyCode::F);
    frames.Step(2, Tenth);
    EXPECT_EQ(free.OrbitTarget.Get(), &board.GameObject());
    EXPECT_NEAR(free._distanceOrbit, 10, 1e-3f);
    // Read from the material the test gave to the renderer, so the tint must be written to that
    // object and not to a copy.
    EXPECT_EQ(material->GetColor("_Color"), P::LikeEditorCamera::TintColor);
    EXPECT_TRUE(free.IsTinting());
    // Five frames have now passed since the press, well over the fifth of a second, and the old
    // colour must be back.
    frames.Step(3, Tenth);
    EXPECT_EQ(material->GetColor("_Color"), Engine::Color::White());
    EXPECT_FALSE(free.IsTinting());

    // The corner of the screen is off the board. F is released for a frame so that the next
    // KeyDown counts as a new press.
    input.MouseMove({0, 0});
    input.KeyUp(Engine::KeyCode::F);
    input.NextFrame();
    input.KeyDown(Engine::KeyCode::F);
    frames.Step(3, Tenth);
    EXPECT_EQ(free.OrbitTarget.Get(), &board.GameObject()) << "a miss keeps the target";
    EXPECT_EQ(material->GetColor("_Color"), Engine::Color::White());
}

TEST_F(CameraComponents, TheHelpShowsFiveBoldLinesDownTheTopLeftCorner) {
    Engine::Camera& camera = Camera();
    camera.GameObject().AddComponent<P::LikeEditorCamera>().ShowGUIHelp = true;
    frames.Step();
    Engine::SceneObject* help = frames.loop.Scenes().FindObject("Camera Help");
    ASSERT_NE(help, nullptr);
    const std::vector<Engine::UI::Text*> lines = help->GetComponentsInChildren<Engine::UI::Text>();
    // Must hold before the loop, which uses the index of each text for HelpLines as well.
    ASSERT_EQ(lines.size(), std::size(P::LikeEditorCamera::HelpLines));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->GetText(), P::LikeEditorCamera::HelpLines[i]);
        EXPECT_EQ(lines[i]->Style(), Engine::FontStyle::Bold);
        const Engine::RectTransform& rect = lines[i]->GameObject().GetRectTransform();
        // Lines are 20 apart and start 10 below the top, so y runs -10, -30, -50 and on down. The
        // first line is 400 wide, the others 500.
        EXPECT_EQ(rect.anchoredPosition, (Engine::Vector2{10.0f, -10.0f - 20.0f * static_cast<float>(i)}));
        EXPECT_EQ(rect.sizeDelta, (Engine::Vector2{i == 0 ? 400.0f : 500.0f, 20.0f}));
    }
}

}  // namespace
