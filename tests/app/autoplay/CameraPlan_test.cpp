// The camera gesture the autoplay makes toward a segment it cannot tap yet: a segment far off
// while zoomed in is brought nearer by pinching in, one off the centre is dragged there (as far
// as one drag reaches), one at the centre that is too small is pinched out about the centre
// until its radius is a finger's, and one big enough at the centre needs nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/autoplay/CameraPlan.h"

namespace {

using Tintora::App::CameraGesture;
using Tintora::App::CameraMove;
using Tintora::App::CameraPlanLimits;
using Tintora::App::FieldView;
using Tintora::App::PlanCameraMove;
using Tintora::App::SpotOnScreen;
using Engine::Vector2;

constexpr float Reach = 20.0f;
// The play field between a top bar and the palette of a 1080 x 1920 screen.
constexpr Engine::Rect PlayArea{0.0f, 300.0f, 1080.0f, 1400.0f};
constexpr Vector2 Centre{540.0f, 1000.0f};

float Length(Vector2 v) { return std::hypot(v.x, v.y); }

struct PlanCase {
    std::string name;
    SpotOnScreen spot;
    float zoom;
    CameraGesture gesture;
    Vector2 drag;  // the finger's movement, for a drag
};

class CameraPlan : public ::testing::TestWithParam<PlanCase> {};

TEST_P(CameraPlan, TheNextGestureBringsTheSpotWithinReach) {
    const PlanCase& c = GetParam();
    const FieldView view{PlayArea, 1920.0f, c.zoom, 16.0f};
    const CameraMove move = PlanCameraMove(view, c.spot, Reach);
    ASSERT_EQ(move.gesture, c.gesture);
    switch (move.gesture) {
        case CameraGesture::Drag:
            EXPECT_NEAR(move.to.x - move.from.x, c.drag.x, 0.01f);
            EXPECT_NEAR(move.to.y - move.from.y, c.drag.y, 0.01f);
            EXPECT_TRUE(PlayArea.Contains(move.from) && PlayArea.Contains(move.to));
            break;
        case CameraGesture::PinchOut:
        case CameraGesture::PinchIn: {
            EXPECT_EQ(move.centre, Centre);
            const float start = Length(move.startOffset), end = Length(move.endOffset);
            EXPECT_EQ(end > start, move.gesture == CameraGesture::PinchOut);
            for (const Vector2 offset : {move.startOffset, move.endOffset}) {
                EXPECT_TRUE(PlayArea.Contains(Centre + offset) && PlayArea.Contains(Centre - offset)) << "fingers stay on the field";
            }
            break;
        }
        case CameraGesture::None: break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPlan,
    ::testing::Values(PlanCase{"BigEnoughAtTheCentre", {Centre, 30.0f}, 1.0f, CameraGesture::None, {}},
                      PlanCase{"TooSmallAtTheMostZoom", {Centre, 5.0f}, 16.0f, CameraGesture::None, {}},
                      PlanCase{"TooSmallAtTheCentre", {Centre, 5.0f}, 1.0f, CameraGesture::PinchOut, {}},
                      PlanCase{"OffTheCentre", {{840.0f, 1000.0f}, 30.0f}, 1.0f, CameraGesture::Drag, {-300.0f, 0.0f}},
                      PlanCase{"UnderThePalette", {{540.0f, 150.0f}, 5.0f}, 2.0f, CameraGesture::Drag, {0.0f, 850.0f}},
                      PlanCase{"FarOffOneDragAtATime", {{540.0f, 9000.0f}, 30.0f}, 1.0f, CameraGesture::Drag,
                               {0.0f, -CameraPlanLimits::DragReach * 1080.0f}},
                      PlanCase{"FarOffWhileZoomedIn", {{540.0f, 9000.0f}, 30.0f}, 8.0f, CameraGesture::PinchIn, {}}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// Moving each finger d pixels out scales the zoom by exp(4 d / screen height): a pinch planned
// for the zoom a small spot needs asks for that much, when the fingers have the room.
TEST(CameraPlanPinch, APinchOutIsAsLongAsTheZoomItNeeds) {
    const FieldView view{PlayArea, 1920.0f, 1.0f, 16.0f};
    const CameraMove move = PlanCameraMove(view, {Centre, 10.0f}, Reach);
    ASSERT_EQ(move.gesture, CameraGesture::PinchOut);
    const float travel = Length(move.endOffset) - Length(move.startOffset);
    EXPECT_NEAR(std::exp(4.0f * travel / 1920.0f), CameraPlanLimits::ZoomMargin * 2.0f, 0.01f);
}

}  // namespace
