// The screen change watcher on the stepped clock: a size change, a rotation, nothing changing,
// stopped game time and the watcher's destruction.

#include "core/screen/OrientationChange.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"
#include "support/SteppedLoop.h"

using Tintora::TintoraDL::OrientationChange;

namespace {

// Well past the watcher's 0.05 s between looks.
constexpr int FramesForSeveralLooks = 20;

class ScreenChangeWatch : public ::testing::Test {
protected:
    ScreenChangeWatch() { screen().SetSize(1080, 1920); }

    Engine::Screen& screen() { return world.loop.Render().GetScreen(); }
    OrientationChange& StartWatcher() {
        auto& watcher = world.Create("Numbers").AddComponent<OrientationChange>();
        watcher.Init([this] { ++changes; });
        world.Step();
        return watcher;
    }

    TestSupport::SteppedLoop world;
    int changes = 0;
};

struct ScreenCase {
    const char* name;
    int width;
    int height;
    int calls;
};

class ScreenChangeByCase : public ScreenChangeWatch, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenChangeByCase, CallsOnceForAChangeSeenInOneLookAndNeverForNone) {
    StartWatcher();
    world.Step(FramesForSeveralLooks);
    EXPECT_EQ(changes, 0) << "the screen seen at the start is no change";
    screen().SetSize(GetParam().width, GetParam().height);
    world.Step(FramesForSeveralLooks);
    EXPECT_EQ(changes, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenChangeByCase,
                         ::testing::Values(ScreenCase{"Unchanged", 1080, 1920, 0},
                                           // A resized window or a split screen: still portrait.
                                           ScreenCase{"ResizedOnly", 1080, 1600, 1},
                                           // A rotation changes the size and the orientation at once.
                                           ScreenCase{"Rotated", 1920, 1080, 1}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

TEST_F(ScreenChangeWatch, LooksEveryTwentiethOfASecondOfGameTimeOnly) {
    StartWatcher();
    screen().SetSize(1920, 1080);
    world.Step(2);  // 0.04 s after the start: not looked yet
    EXPECT_EQ(changes, 0);
    world.Step();
    EXPECT_EQ(changes, 1);

    world.loop.FrameTime().SetTimeScale(0.0);
    screen().SetSize(1080, 1920);
    world.Step(FramesForSeveralLooks);
    EXPECT_EQ(changes, 1) << "no look while game time stands still";
    world.loop.FrameTime().SetTimeScale(1.0);
    world.Step(3);
    EXPECT_EQ(changes, 2);
}

TEST_F(ScreenChangeWatch, ADestroyedWatcherCallsNoMoreWhileItsObjectLivesOn) {
    OrientationChange& watcher = StartWatcher();
    Engine::SceneObject& object = watcher.GameObject();
    Engine::DestroyImmediate(watcher);
    EXPECT_EQ(object.GetComponent<OrientationChange>(), nullptr);
    screen().SetSize(1920, 1080);
    world.Step(FramesForSeveralLooks);
    EXPECT_EQ(changes, 0);
}

}  // namespace
