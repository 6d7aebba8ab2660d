// The play field's camera: taps at the tap distance, pan, pinch, the wheel, programmatic zoom and
// move, the border clamp and the orientation reset.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "coloring/ColoringTestSupport.h"
#include "coloring/camera/CameraController.h"
#include "coloring/camera/CameraControllerEventsZone.h"
#include "coloring/camera/CameraHelpers.h"
#include "coloring/camera/CameraZoomBehaviors.h"
#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "support/SteppedLoop.h"

namespace ColoringTests {
namespace {

using Engine::Vector2;
using Tintora::Coloring::CameraController;
using Tintora::Core::ServiceLocator;

// A portrait phone: 1080 x 1920 pixels, start size 9, so one pixel is 18 / 1920 world units.
constexpr float StartSize = 9.0f;
constexpr float WorldPerPixel = 2.0f * StartSize / 1920.0f;
constexpr Vector2 Centre{540.0f, 960.0f};

class CameraControl : public ::testing::Test {
protected:
    CameraControl() {
        Engine::SceneObject& cameraObject = frames.Create("FieldCamera");
        cameraObject.SetTag(std::string(Engine::Camera::MainCameraTag));
        cameraObject.GetTransform().position = {0.0f, 0.0f, -10.0f};
        camera = &cameraObject.AddComponent<Engine::Camera>();
        frames.loop.UserInput().SetSource(&input);
        frames.loop.UserInput().SetScreenSize(1080, 1920);
    }

    void MakeController(const std::function<void(CameraController&)>& configure = {}) {
        controller = &frames.Create("CameraController").AddComponent<CameraController>();
        controller->_camera = camera;
        if (configure) configure(*controller);
        controller->TapEvent().Subscribe([this](Vector2 at) { taps.push_back(at); });
        controller->ZoomEvent().Subscribe([this](float zoom) { zooms.push_back(zoom); });
        controller->MoveEvent().Subscribe([this](Vector2 at) { moves.push_back(at); });
        frames.Step(2);  // Start, then the set-up routine one frame later
    }

    void Down(int id, Vector2 at) { Pointer(id, at, &CameraController::OnPointerDown); }
    void Drag(int id, Vector2 at) { Pointer(id, at, &CameraController::OnDrag); }
    void Up(int id, Vector2 at) { Pointer(id, at, &CameraController::OnPointerUp); }
    void Pointer(int id, Vector2 at, void (CameraController::*handler)(Engine::UI::PointerEventData&)) {
        Engine::UI::PointerEventData data;
        data.pointerId = id;
        data.position = at;
        (controller->*handler)(data);
    }

    Engine::Vector3 CameraPosition() const { return camera->GameObject().GetTransform().position; }
    void PlaceCamera(float x, float y) { camera->GameObject().GetTransform().position = {x, y, -10.0f}; }
    // Long enough for any zoom or move animation to end.
    void Settle() { frames.Step(30); }

    TestSupport::SteppedLoop frames;
    Engine::ScriptedInputSource input;
    Engine::Camera* camera = nullptr;
    CameraController* controller = nullptr;
    std::vector<Vector2> taps;
    std::vector<float> zooms;
    std::vector<Vector2> moves;
    Engine::LogCapture log;
};

TEST_F(CameraControl, BindsItselfAndStartsAtTheStartSizeAndHomeOfTheOrientation) {
    MakeController();
    EXPECT_EQ(ServiceLocator::Get<CameraController>(), controller);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), StartSize);
    EXPECT_TRUE(CameraPosition() == Engine::Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_FLOAT_EQ(controller->GetEndZoom(), 1.0f);
    EXPECT_TRUE(zooms.empty());
    EXPECT_TRUE(moves.empty());
}

struct TapCase {
    const char* name;
    Vector2 lastDrag;  // where the finger was last reported, from the press at the centre
    Vector2 release;
    bool tap;
};

class CameraTap : public CameraControl, public ::testing::WithParamInterface<TapCase> {};

TEST_P(CameraTap, IsAReleaseWhoseLastReportedPositionLiesCloserThanTheTapDistance) {
    MakeController();
    const TapCase& c = GetParam();
    Down(0, Centre);
    if (c.lastDrag != Vector2{}) Drag(0, Centre + c.lastDrag);
    Up(0, Centre + c.release);
    if (c.tap) {
        ASSERT_EQ(taps.size(), 1u);
        EXPECT_EQ(taps[0], Centre);  // at the press, not at the release
    } else {
        EXPECT_TRUE(taps.empty());
    }
    EXPECT_EQ(controller->TouchesCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Distances, CameraTap,
                         ::testing::Values(TapCase{"NoDrag", {}, {}, true},
                                           TapCase{"ReleaseFarWithoutDrag", {}, {300.0f, 0.0f}, true},
                                           TapCase{"NinePixels", {9.0f, 0.0f}, {9.0f, 0.0f}, true},
                                           TapCase{"NinePixelsDiagonal", {6.0f, 6.7f}, {6.0f, 6.7f}, true},
                                           TapCase{"TenPixels", {10.0f, 0.0f}, {10.0f, 0.0f}, false},
                                           TapCase{"TenPixelsUp", {0.0f, 10.0f}, {0.0f, 10.0f}, false},
                                           TapCase{"DraggedFarAndBack", {3.0f, 0.0f}, {200.0f, 0.0f}, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CameraControl, ThreeFingersNeitherZoomNorPanNorTapAndTheLastOneToLiftTapsNeither) {
    MakeController();
    const Vector2 a{300.0f, 900.0f}, b{540.0f, 900.0f}, c{780.0f, 900.0f};
    Down(0, a);
    Down(1, b);
    Down(2, c);
    Drag(0, a + Vector2{-120.0f, 40.0f});
    Drag(1, b + Vector2{0.0f, 150.0f});
    Drag(2, c + Vector2{120.0f, -40.0f});
    EXPECT_TRUE(zooms.empty());
    EXPECT_TRUE(moves.empty());
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), StartSize);
    EXPECT_TRUE(CameraPosition() == Engine::Vector3(0.0f, 0.0f, -10.0f));
    Up(0, a);
    Up(2, c);
    EXPECT_TRUE(taps.empty());
    // The one finger left has not moved since the others lifted, but it ends a gesture of three.
    Up(1, b + Vector2{0.0f, 150.0f});
    EXPECT_TRUE(taps.empty());
}

// Whatever finger of a gesture of two or three lifts last, and however little it moved, the
// gesture ends in no tap; the next press of one finger taps again.
TEST_F(CameraControl, AGestureOfMoreThanOneFingerNeverEndsInATapAndTheNextOneFingerPressDoes) {
    MakeController();
    const Vector2 at[] = {{300.0f, 900.0f}, {540.0f, 700.0f}, {780.0f, 900.0f}};
    for (int fingers : {2, 3}) {
        for (int last = 0; last < fingers; ++last) {
            SCOPED_TRACE(std::to_string(fingers) + " fingers, finger " + std::to_string(last) + " lifted last");
            taps.clear();
            for (int finger = 0; finger < fingers; ++finger) Down(finger, at[finger]);
            for (int finger = 0; finger < fingers; ++finger) {
                if (finger != last) Up(finger, at[finger]);
            }
            Up(last, at[last]);
            EXPECT_TRUE(taps.empty());
            Down(0, Centre);
            Up(0, Centre);
            ASSERT_EQ(taps.size(), 1u);
            EXPECT_EQ(taps[0], Centre);
        }
    }
}

TEST_F(CameraControl, OneFingerPansOneToOneAndTheCentreGlidesBackInsideTheBorderAfterTheGesture) {
    MakeController();
    Down(0, Centre);
    Drag(0, Centre + Vector2{-100.0f, 0.0f});
    EXPECT_NEAR(CameraPosition().x, 100.0f * WorldPerPixel, 1e-5);
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().x, 100.0f * WorldPerPixel, 1e-5);
    // 1000 pixels more: the centre leaves [-4, 4] during the gesture.
    Drag(0, Centre + Vector2{-1100.0f, 0.0f});
    EXPECT_NEAR(CameraPosition().x, 1100.0f * WorldPerPixel, 1e-4);
    Up(0, Centre + Vector2{-1100.0f, 0.0f});
    EXPECT_GT(CameraPosition().x, 4.0f);  // animated, not at once
    frames.Step();
    EXPECT_GT(CameraPosition().x, 4.0f);
    Settle();
    EXPECT_FLOAT_EQ(CameraPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(moves.back().x, 4.0f);
    EXPECT_FLOAT_EQ(CameraPosition().z, -10.0f);
    EXPECT_TRUE(taps.empty());
}

TEST_F(CameraControl, LiftingOneOfTwoFingersStopsTheGlideAndRestartsPanFromTheOtherFinger) {
    MakeController();
    const Vector2 a = Centre;
    Down(0, a);
    Drag(0, a + Vector2{-1000.0f, 0.0f});
    const float outside = CameraPosition().x;
    ASSERT_GT(outside, 4.0f);
    const Vector2 b{800.0f, 300.0f};
    Down(1, b);
    Up(1, b);  // the glide this release starts is stopped by the remaining finger
    Settle();
    EXPECT_FLOAT_EQ(CameraPosition().x, outside);
    // The pan goes on from the remaining finger's current position.
    Drag(0, a + Vector2{-1003.0f, 0.0f});
    EXPECT_NEAR(CameraPosition().x, outside + 3.0f * WorldPerPixel, 1e-4);
    // Less than 10 pixels since the other finger lifted, but the gesture had two: no tap.
    Drag(0, a + Vector2{-1005.0f, 0.0f});
    Up(0, a + Vector2{-1005.0f, 0.0f});
    EXPECT_TRUE(taps.empty());
    Settle();
    EXPECT_FLOAT_EQ(CameraPosition().x, 4.0f);
}

TEST_F(CameraControl, SpreadingTwoFingersShrinksTheSizeByTheirWorldDistanceAndPansWithTheirCentre) {
    MakeController();
    // World x of the fingers at size 9: -0.9375 and 0.9375 (1.875 apart, centred on the camera).
    Down(0, {440.0f, 960.0f});
    Down(1, {640.0f, 960.0f});
    // The first finger moves to world x -1.875: 2.8125 apart, centre -0.46875.
    Drag(0, {340.0f, 960.0f});
    EXPECT_NEAR(camera->OrthographicSize(), 9.0f + (1.875f - 2.8125f), 1e-4);
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_NEAR(zooms[0], 9.0f / 8.0625f, 1e-4);
    // The zoom about the centre keeps it in place (the camera goes to -0.46875 + 0.46875 x
    // 8.0625 / 9), then the camera follows the centre by +0.46875.
    EXPECT_NEAR(CameraPosition().x, 0.46875f * 8.0625f / 9.0f, 1e-4);
    EXPECT_TRUE(moves.empty());  // the pinch moves the camera itself, not through a move
}

struct ZoomCase {
    const char* name;
    float requested;
    float size;  // the orthographic size it ends at
};

class CameraToZoom : public CameraControl, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraToZoom, EndsInsideTheAllowedRangeAtItsEnds) {
    MakeController();
    const ZoomCase& c = GetParam();
    for (bool animated : {false, true}) {
        controller->ToZoom(1.0f, false);
        int done = 0;
        controller->ToZoom(c.requested, animated, [&done] { ++done; });
        if (animated) {
            EXPECT_EQ(done, 0);
            Settle();
        }
        EXPECT_EQ(done, 1);
        EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4) << (animated ? "animated" : "at once");
        EXPECT_NEAR(controller->GetEndZoom(), StartSize / c.size, 1e-4);
        EXPECT_NEAR(zooms.back(), StartSize / c.size, 1e-4);
    }
}

// The range at size 9: 9 / 16 (zoom 16) to 9 / 0.5 (zoom 0.5).
INSTANTIATE_TEST_SUITE_P(Ends, CameraToZoom,
                         ::testing::Values(ZoomCase{"Zero", 0.0f, 18.0f}, ZoomCase{"MinZoom", 0.5f, 18.0f},
                                           ZoomCase{"BelowMin", 0.25f, 18.0f}, ZoomCase{"Inside", 4.0f, 2.25f},
                                           ZoomCase{"MaxZoom", 16.0f, 0.5625f},
                                           ZoomCase{"PastMax", 17.0f, 0.5625f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CameraControl, ASecondToZoomStopsTheFirstWhoseCallbackNeverRuns) {
    MakeController();
    int first = 0, second = 0;
    controller->ToZoom(4.0f, true, [&first] { ++first; });
    frames.Step(3);
    controller->ToZoom(2.0f, true, [&second] { ++second; });
    Settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(controller->GetEndZoom(), 2.0f, 1e-4);
}

TEST_F(CameraControl, AProgrammaticZoomKeepsTheOriginInPlaceAndNeverLeavesTheCentreOutsideTheBorder) {
    MakeController();
    PlaceCamera(3.5f, -1.0f);
    const Engine::Vector3 originBefore = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    controller->ToZoom(2.0f, false);
    const Engine::Vector3 originAfter = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(originAfter.x, originBefore.x, 1e-2);
    EXPECT_NEAR(originAfter.y, originBefore.y, 1e-2);
    EXPECT_NEAR(CameraPosition().x, 1.75f, 1e-4);
    // Zooming out about it pushes the centre away, past the border: clamped at once.
    controller->ToZoom(1.0f, false);
    PlaceCamera(3.5f, -1.0f);
    controller->ToZoom(0.5f, false);
    EXPECT_FLOAT_EQ(CameraPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(CameraPosition().y, -2.0f);
    EXPECT_FLOAT_EQ(moves.back().x, 4.0f);
    // Animated: clamped at every step.
    controller->ToZoom(4.0f, false);
    PlaceCamera(3.9f, 0.0f);
    controller->ToZoom(0.5f, true);
    for (int i = 0; i < 20; ++i) {
        frames.Step();
        EXPECT_LE(CameraPosition().x, 4.0f);
    }
}

TEST_F(CameraControl, BlockMoveStopsProgrammaticMovesAndTheClampWhileBlockTouchMoveStopsOnlyTheFinger) {
    MakeController();
    controller->BlockTouchMove(true);
    Down(0, Centre);
    Drag(0, Centre + Vector2{-200.0f, 0.0f});
    EXPECT_FLOAT_EQ(CameraPosition().x, 0.0f);
    Up(0, Centre + Vector2{-200.0f, 0.0f});
    Settle();
    controller->ToPosition({2.0f, 1.0f}, false);
    EXPECT_FLOAT_EQ(CameraPosition().x, 2.0f);

    controller->BlockTouchMove(false);
    controller->BlockMove(true);
    controller->ToPosition({-1.0f, 0.0f}, false);
    controller->ToPosition({-2.0f, 0.0f}, true);
    Settle();
    EXPECT_FLOAT_EQ(CameraPosition().x, 2.0f);
    PlaceCamera(3.0f, 0.0f);
    controller->ToZoom(0.5f, false);  // the clamp goes through the move: blocked too
    EXPECT_FLOAT_EQ(CameraPosition().x, 6.0f);
}

TEST_F(CameraControl, BlockControlKeepsTheFingerFromPanningButNotFromTapping) {
    MakeController();
    controller->BlockControl();
    Down(0, Centre);
    Drag(0, Centre + Vector2{-300.0f, 0.0f});
    Up(0, Centre + Vector2{-300.0f, 0.0f});
    Down(0, Centre);
    Up(0, Centre);
    EXPECT_FLOAT_EQ(CameraPosition().x, 0.0f);
    EXPECT_EQ(taps.size(), 1u);
    controller->UnblockControl();
    Down(0, Centre);
    Drag(0, Centre + Vector2{-300.0f, 0.0f});
    EXPECT_GT(CameraPosition().x, 0.0f);
}

TEST_F(CameraControl, ADragOfAnUnknownPointerIsLoggedAndAReleaseOfOneIsStillReported) {
    MakeController();
    int ends = 0;
    controller->TouchEndEvent().Subscribe([&ends](Vector2) { ++ends; });
    Drag(5, Centre);
    EXPECT_TRUE(log.Contains("Fail refresh touch with id = 5"));
    Up(7, Centre);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(controller->TouchesCount(), 0);
}

TEST_F(CameraControl, ARotationResetsSizeAndHomeWithoutEventsAndTheZoomRestartsWithTheNewRange) {
    frames.Create("ScreenUtility").AddComponent<Tintora::Core::ScreenUtility>();
    frames.Step();
    MakeController([](CameraController& c) { c._zeroPosPort = {1.0f, 2.0f}; });
    controller->ToZoom(4.0f, false);
    PlaceCamera(-3.0f, 3.0f);
    zooms.clear();
    moves.clear();
    frames.loop.Render().SetDevice(std::make_shared<Engine::NullRenderDevice>(1920, 1080));
    frames.Step();
    // The landscape start size 6 at the landscape home, at once and without events.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f);
    EXPECT_TRUE(CameraPosition() == Engine::Vector3(1.0f, 2.0f, -10.0f));
    EXPECT_TRUE(zooms.empty());
    EXPECT_TRUE(moves.empty());
    Settle();  // the screen utility notices the new size; the set-up runs again
    EXPECT_FLOAT_EQ(controller->GetEndZoom(), 1.0f);
    controller->ToZoom(0.0f, false);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 6.0f / 0.5f);
}

// A part of the screen lower than the screen: 1032 x 800 pixels, its centre 200 pixels above the
// screen's. The picture (8 units) fills its height at 100 pixels a unit, size 9.6, with the camera
// 2 units below the picture's centre; the border moves down with it, by less as the camera zooms in.
const Tintora::Coloring::CameraFit LowPart{{24.0f, 760.0f, 1032.0f, 800.0f}, {-4.0f, -4.0f, 8.0f, 8.0f}};
constexpr float LowPartSize = 9.6f;
constexpr Vector2 LowPartHome{0.0f, -2.0f};

class CameraFitFollow : public CameraControl, public ::testing::WithParamInterface<bool> {};

TEST_P(CameraFitFollow, ACameraAtItsStartViewGoesToTheNewOneWithItsRangeAndBorder) {
    const bool animated = GetParam();
    MakeController();
    moves.clear();
    controller->SetFit(LowPart, animated);
    if (animated) {
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), StartSize) << "it glides";
        Settle();
    }
    EXPECT_NEAR(camera->OrthographicSize(), LowPartSize, 1e-4);
    EXPECT_NEAR(CameraPosition().x, LowPartHome.x, 1e-4);
    EXPECT_NEAR(CameraPosition().y, LowPartHome.y, 1e-4);
    ASSERT_FALSE(moves.empty()) << "the camera's followers learn of the move";
    EXPECT_NEAR(moves.back().y, LowPartHome.y, 1e-4);
    EXPECT_NEAR(controller->GetEndZoom(), 1.0f, 1e-4);
    EXPECT_TRUE(controller->IsAtStartView());
    // The border, 4 units each way around the home position.
    PlaceCamera(0.0f, -5.5f);
    controller->ToZoom(1.0f, false);
    EXPECT_FLOAT_EQ(CameraPosition().y, -5.5f);
    PlaceCamera(0.0f, 3.0f);
    controller->ToZoom(1.0f, false);
    EXPECT_FLOAT_EQ(CameraPosition().y, 2.0f);
    // Zoomed in twice, the part's centre stands half as far from the screen's in the world.
    controller->ToZoom(2.0f, false);
    PlaceCamera(0.0f, 3.5f);
    controller->ToZoom(2.0f, false);
    EXPECT_NEAR(CameraPosition().y, 3.0f, 1e-4);
    // The range of the new start size.
    controller->ToZoom(100.0f, false);
    EXPECT_NEAR(camera->OrthographicSize(), LowPartSize / controller->MaxZoom(), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Ways, CameraFitFollow, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Gliding" : "AtOnce"; });

struct OffStartCase {
    const char* name;
    std::function<void(CameraControl&)> leave;  // takes the camera off its start view
    float size;                                 // where it then stands
    Vector2 position;
};

class CameraFitOffStart : public CameraControl, public ::testing::WithParamInterface<OffStartCase> {
public:
    void ZoomIn() {
        controller->ToZoom(4.0f, false);
        PlaceCamera(1.0f, 1.0f);
    }
    void FingerDown() { Down(0, Centre); }
};

TEST_P(CameraFitOffStart, KeepsTheViewThePlayerGaveItAndTheNextZoomOutGoesToTheNewStartView) {
    const OffStartCase& c = GetParam();
    MakeController();
    c.leave(*this);
    controller->SetFit(LowPart, true);
    Settle();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.size);
    EXPECT_FLOAT_EQ(CameraPosition().x, c.position.x);
    EXPECT_FLOAT_EQ(CameraPosition().y, c.position.y);
    EXPECT_NEAR(controller->GetEndZoom(), LowPartSize / c.size, 1e-4) << "the zoom counts from the new start size";
    if (controller->TouchesCount() > 0) Up(0, Centre);
    controller->CheckZoomOut(0.0f);
    Settle();
    EXPECT_NEAR(camera->OrthographicSize(), LowPartSize, 1e-4);
    EXPECT_NEAR(CameraPosition().y, LowPartHome.y, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Views, CameraFitOffStart,
    ::testing::Values(OffStartCase{"ZoomedIn", [](CameraControl& t) { static_cast<CameraFitOffStart&>(t).ZoomIn(); },
                                   StartSize / 4.0f, {1.0f, 1.0f}},
                      OffStartCase{"FingerDown", [](CameraControl& t) { static_cast<CameraFitOffStart&>(t).FingerDown(); },
                                   StartSize, {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<OffStartCase>& info) { return std::string(info.param.name); });

TEST_F(CameraControl, AFitGivenBeforeTheSetUpPlacesTheCameraAtOnceAndAFitWithoutASizeIsRefused) {
    controller = &frames.Create("CameraController").AddComponent<CameraController>();
    controller->_camera = camera;
    frames.Step();  // started; the behaviours are set up a frame later
    controller->SetFit(LowPart, true);
    EXPECT_NEAR(camera->OrthographicSize(), LowPartSize, 1e-4);
    frames.Step();
    controller->ToZoom(100.0f, false);
    EXPECT_NEAR(camera->OrthographicSize(), LowPartSize / controller->MaxZoom(), 1e-4);

    controller->SetFit({{0.0f, 0.0f, 0.0f, 0.0f}, LowPart.world}, false);
    EXPECT_TRUE(log.Contains("CameraController: a fit without a size is not taken"));
    EXPECT_TRUE(controller->Fit() == LowPart);
}

TEST_F(CameraControl, TheWheelZoomsAboutThePointerAndSnapsBackWhenItStopsBelowTheMinimum) {
    MakeController([](CameraController& c) {
        c.isUseOutZoom = true;
        c._minOutZoom = 0.25f;
    });
    const Vector2 pointer{810.0f, 960.0f};  // world x 2.53125 at size 9
    input.MouseMove(pointer);
    input.Wheel({0.0f, 10.0f});
    input.NextFrame();
    frames.Step();
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_NEAR(camera->OrthographicSize(), 9.0f - 10.0f * 0.1f, 1e-4);
    // The world point under the pointer stays where it is: 2.53125 + (0 - 2.53125) x 8 / 9.
    EXPECT_NEAR(CameraPosition().x, 2.53125f / 9.0f, 1e-4);
    frames.Step();  // the wheel stopped above the minimum: nothing snaps
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f, 1e-4);

    // Out past zoom 0.5, which only the gesture may reach: back to the start view when it stops.
    input.Wheel({0.0f, -110.0f});
    input.NextFrame();
    frames.Step();
    EXPECT_NEAR(camera->OrthographicSize(), 19.0f, 1e-4);
    Settle();
    EXPECT_NEAR(camera->OrthographicSize(), StartSize, 1e-4);
    EXPECT_NEAR(CameraPosition().x, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(controller->GetEndZoom(), 1.0f);
}

TEST_F(CameraControl, TheWheelDoesNothingWhileAPopupIsOpen) {
    auto& popups = frames.Create("Popups").AddComponent<FakePopups>();
    popups.openCount = 1;
    ServiceLocator::Bind<Tintora::UI::IPopupsManager>(&popups);
    MakeController();
    input.MouseMove(Centre);
    input.Wheel({0.0f, 10.0f});
    input.NextFrame();
    frames.Step(2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), StartSize);
    EXPECT_TRUE(zooms.empty());
}

// The desktop's way in: the mouse is one finger through the UI's event system, and Left Shift
// with the mouse down plays a second finger mirrored around the screen's centre.
class CameraThroughInput : public CameraControl {
protected:
    CameraThroughInput() {
        Engine::SceneObject& canvas = frames.Create("Canvas");
        canvas.AddComponent<Engine::UI::Canvas>();
        canvas.AddComponent<Engine::UI::GraphicRaycaster>();
        Engine::SceneObject& zone = canvas.CreateChild("CameraZone");
        Engine::RectTransform& rect = zone.GetRectTransform();
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        zone.AddComponent<Engine::UI::Graphic>();
        events = &zone.AddComponent<Tintora::Coloring::CameraControllerEventsZone>();
        MakeController();
        events->_cameraController = controller;
    }
    // Press, one move per frame, release.
    void MouseDrag(Vector2 from, std::vector<Vector2> path) {
        input.MouseDown(from);
        input.NextFrame();
        for (Vector2 to : path) {
            input.MouseMove(to);
            input.NextFrame();
        }
        input.MouseUp(path.empty() ? from : path.back());
        input.NextFrame();
        frames.Step(static_cast<int>(path.size()) + 3);
    }

    Tintora::Coloring::CameraControllerEventsZone* events = nullptr;
};

TEST_F(CameraThroughInput, AMouseDragPansAndEveryPixelOfItCountsForTheTap) {
    MouseDrag(Centre, {Centre + Vector2{4.0f, 0.0f}, Centre + Vector2{9.0f, 0.0f}});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], Centre);
    MouseDrag(Centre, {Centre + Vector2{4.0f, 0.0f}, Centre + Vector2{10.0f, 0.0f}});
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_NEAR(CameraPosition().x, -19.0f * WorldPerPixel, 1e-4);
}

TEST_F(CameraThroughInput, LeftShiftWithTheMouseDownPinches) {
    input.KeyDown(Engine::KeyCode::LeftShift);
    // The mirrored finger goes down at (440, 960) and moves out as the mouse does.
    MouseDrag({640.0f, 960.0f}, {{690.0f, 960.0f}, {740.0f, 960.0f}});
    EXPECT_LT(camera->OrthographicSize(), StartSize);
    EXPECT_FALSE(zooms.empty());
}

}  // namespace
}  // namespace ColoringTests
