/*
 * Checks that the background keeps the camera's view inside its move zone and fits its decor to
 * the screen's orientation. The fixture builds a camera, a zone and a fake controller; MakeDecor
 * wires a background to them, and tests then raise the controller's move and zoom events and read
 * the camera's position back. The background learns its zone and view size only at its first
 * resize, two frames after it is made, so most tests step two frames before they raise anything.
 * The expected positions follow from half the view's size, kept away from each zone edge.
 */
#include <gtest/gtest.h>

#include "../FakeCameraController.h"
#include "coloring/decor/ColoringBackgroundDecor.h"
#include "core/screen/ScreenUtility.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "support/SteppedLoop.h"

using namespace Tintora::Coloring;
using ColoringTests::FakeCameraController;

namespace {

// A portrait screen of 1000 x 2000 and a camera of orthographic size 10: the view is 10 units
// wide (aspect 0.5) and 20 high. The zone runs from x 20 to 28 and from y -50 to 50.
class DecorTest : public ::testing::Test {
protected:
    // The zone's left edge in world units. Positions are written as offsets from it, so an
    // expected `Left + 5` reads as half the view's width from the edge.
    static constexpr float Left = 20.0f;

    DecorTest() {
        frames.loop.Render().GetScreen().SetSize(1000, 2000);
        frames.Create("ScreenUtility").AddComponent<Tintora::Core::ScreenUtility>();
        Engine::SceneObject& cameraObject = frames.Create("Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(10.0f);
        // The middle of the zone, 4 units from either side. The view reaches 5 units each way, so
        // it already passes both edges here.
        cameraObject.GetTransform().position = {Left + 4.0f, 0.0f, -10.0f};
        controller = &frames.Create("CameraController").AddComponent<FakeCameraController>();
        controller->camera = camera;
        zone = &frames.Create("MoveZone");
        // With this pivot the zone's position is the middle of its left side: it extends 8 units
        // to the right, and 50 up and 50 down.
        zone->GetRectTransform().pivot = {0.0f, 0.5f};
        zone->GetRectTransform().sizeDelta = {8.0f, 100.0f};
        zone->GetTransform().position = {Left, 0.0f, 0.0f};
        decorObject = &frames.Create("Decor");
        // Gives the objects a frame before a background exists, so the frames a test counts begin
        // at MakeDecor.
        frames.Step();
    }

    // The holder stays inactive until the references and sizes are set, so the background first
    // becomes active with all of them in place.
    ColoringBackgroundDecor& MakeDecor() {
        Engine::SceneObject& holder = frames.Create("Background");
        holder.SetActive(false);
        auto& decor = holder.AddComponent<ColoringBackgroundDecor>();
        decor._cameraController = controller;
        decor._cameraMoveZone = zone;
        decor._decorRect = decorObject;
        decor._decorSizeVertical = {1200.0f, 1000.0f};
        decor._decorScaleVertical = 0.01f;
        decor._decorSizeHorizontal = {1000.0f, 1200.0f};
        decor._decorScaleHorizontal = 0.02f;
        holder.SetActive(true);
        return decor;
    }

    float CameraX() const { return camera->GameObject().GetTransform().position.x; }

    TestSupport::SteppedLoop frames;
    Engine::Camera* camera = nullptr;
    FakeCameraController* controller = nullptr;
    Engine::SceneObject* zone = nullptr;
    Engine::SceneObject* decorObject = nullptr;
};

// A view 10 wide cannot fit a zone 8 wide, so InZone stays false and each correction mends one
// edge only. A centre of 30 puts the right edge at 35, past 28, and goes to 28 - 5 = 23. A centre
// of 24 passes both edges, 19 and 29, and the left one wins: 20 + 5 = 25.
TEST_F(DecorTest, AViewWiderThanTheZoneIsClampedByThePositionItCameFrom) {
    ColoringBackgroundDecor& decor = MakeDecor();
    frames.Step(2);
    EXPECT_EQ(decor.ScreenSize(), (Engine::Vector2{5.0f, 10.0f}));
    // The first test after the resize: left edge + 4 goes to left edge + 5.
    EXPECT_FLOAT_EQ(CameraX(), Left + 5.0f);
    EXPECT_FLOAT_EQ(camera->GameObject().GetTransform().position.z, -10.0f);
    controller->move.Raise({Left + 10.0f, 0.0f});
    EXPECT_FLOAT_EQ(CameraX(), Left + 3.0f);
    EXPECT_FALSE(decor.InZone());
    controller->move.Raise({Left + 4.0f, 0.0f});
    EXPECT_FLOAT_EQ(CameraX(), Left + 5.0f);
}

TEST_F(DecorTest, AViewInsideTheZoneStaysAndEdgesPastItComeBack) {
    zone->GetRectTransform().sizeDelta = {30.0f, 40.0f};  // x 20..50, y -20..20
    ColoringBackgroundDecor& decor = MakeDecor();
    frames.Step(2);
    camera->GameObject().GetTransform().position = {Left + 10.0f, 3.0f, -10.0f};
    controller->move.Raise({Left + 10.0f, 3.0f});
    EXPECT_TRUE(decor.InZone());
    EXPECT_EQ(camera->GameObject().GetTransform().position, (Engine::Vector3{Left + 10.0f, 3.0f, -10.0f}));
    // Half the view is 5 by 10, so the centre may lie from 25 to 45 and from -10 to 10. The raised
    // point (48, -15) is brought to (45, -10), each axis on its own. The camera still stood at
    // (30, 3), so it is the event's position that is corrected.
    controller->move.Raise({Left + 28.0f, -15.0f});
    EXPECT_FALSE(decor.InZone());
    EXPECT_EQ(camera->GameObject().GetTransform().position, (Engine::Vector3{Left + 25.0f, -10.0f, -10.0f}));
    // Zooming out widens the view: the test runs again with the new size.
    camera->SetOrthographicSize(14.0f);
    // The size is read from the camera, so it must be set before the event. Half the view becomes
    // 7 by 14, the centre's range 27 to 43 and -6 to 6, and (45, -10) moves to (43, -6).
    controller->zoom.Raise(0.7f);
    EXPECT_EQ(decor.ScreenSize(), (Engine::Vector2{7.0f, 14.0f}));
    EXPECT_EQ(camera->GameObject().GetTransform().position, (Engine::Vector3{Left + 23.0f, -6.0f, -10.0f}));
}

// Before its first resize the zone is unknown: a move then is left alone.
TEST_F(DecorTest, MovesBeforeTheFirstResizeAreLeftAlone) {
    // No Step follows, unlike in the other tests. With the zone known, a centre at 120 would have
    // been pulled back to 23; the camera stays at 24 instead.
    MakeDecor();
    controller->move.Raise({Left + 100.0f, 0.0f});
    EXPECT_FLOAT_EQ(CameraX(), Left + 4.0f);
}

TEST_F(DecorTest, TheDecorFollowsTheOrientationTwoFramesAfterAChange) {
    MakeDecor();
    frames.Step(2);
    // On each axis this is the larger of the configured 1200 x 1000 and the screen's 1000 x 2000.
    // Landscape gives 2000 x 1200 below in the same way.
    EXPECT_EQ(decorObject->GetRectTransform().sizeDelta, (Engine::Vector2{1200.0f, 2000.0f}));
    EXPECT_FLOAT_EQ(decorObject->GetTransform().scale.x, 0.01f);
    bool changed = false;
    Tintora::Core::ScreenUtility::SubscribeToScreenChangeEvent([&] { changed = true; });
    frames.loop.Render().GetScreen().SetSize(2000, 1000);
    // How many frames pass before the change is noticed is left open, up to ten. The two frames
    // are counted from the event and not from the new screen size.
    for (int i = 0; i < 10 && !changed; ++i) frames.Step();
    ASSERT_TRUE(changed);
    frames.Step();
    // One frame after the event the old size must still stand, which pins the delay to exactly
    // two.
    EXPECT_EQ(decorObject->GetRectTransform().sizeDelta, (Engine::Vector2{1200.0f, 2000.0f}));
    frames.Step();
    EXPECT_EQ(decorObject->GetRectTransform().sizeDelta, (Engine::Vector2{2000.0f, 1200.0f}));
    EXPECT_FLOAT_EQ(decorObject->GetTransform().scale.x, 0.02f);
}

}  // namespace
