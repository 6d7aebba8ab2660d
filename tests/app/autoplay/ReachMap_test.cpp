// Where a press reaches the play field: the surface behind the controls takes presses, a button
// over it does not let them through, and a cell found blocked just before a tap stays blocked
// until the map starts over.

#include <gtest/gtest.h>

#include "app/autoplay/ReachMap.h"
#include "app/autoplay/ScreenReach.h"
#include "coloring/camera/CameraControllerEventsZone.h"
#include "engine/Loop.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "support/SteppedLoop.h"
#include "ui/UiBuild.h"

namespace {

using Engine::Vector2;
using Tintora::App::ReachMap;

TEST(ReachMap, PressesReachTheFieldExceptUnderAControl) {
    Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    TestSupport::SteppedLoop frames;
    frames.loop.Ui().SetScreen({{1080.0f, 1920.0f}});
    Engine::SceneObject& canvas = frames.Create("Canvas");
    Tintora::UI::Build::RootCanvas(canvas, 0);
    Engine::SceneObject& field = Tintora::UI::Build::Filling(canvas, "Field");
    field.AddComponent<Engine::UI::Image>();
    field.AddComponent<Tintora::Coloring::CameraControllerEventsZone>();
    Engine::SceneObject& button = Tintora::UI::Build::Placed(canvas, "Zoom", {1.0f, 1.0f}, {-100.0f, -100.0f}, {200.0f, 200.0f});
    button.AddComponent<Engine::UI::Image>();
    frames.Step();
    const Engine::UI::EventSystem& events = frames.loop.Ui().Events();

    ReachMap map;
    map.Reset({0.0f, 0.0f, 1080.0f, 1920.0f});
    EXPECT_TRUE(map.Reaches(events, {540.0f, 960.0f}));
    const Engine::Rect zoom = Tintora::App::ScreenRectOf(button);
    EXPECT_FALSE(map.Reaches(events, zoom.Center())) << "under the button";
    EXPECT_TRUE(map.Reaches(events, {zoom.x - 2.0f * ReachMap::CellPixels, zoom.Center().y})) << "beside it";
    EXPECT_FALSE(map.Reaches(events, {540.0f, 2000.0f})) << "outside the area";
    EXPECT_TRUE(Tintora::App::ReachesField(events, {540.0f, 960.0f}));

    map.Block({540.0f, 960.0f});
    EXPECT_FALSE(map.Reaches(events, {540.0f, 960.0f}));
    EXPECT_TRUE(map.Reaches(events, {540.0f, 960.0f + 2.0f * ReachMap::CellPixels})) << "its neighbours are not";
    map.Reset({0.0f, 0.0f, 1080.0f, 1920.0f});
    EXPECT_TRUE(map.Reaches(events, {540.0f, 960.0f}));
}

}  // namespace
