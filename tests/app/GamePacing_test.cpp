// The game's frame pacing on a stepped clock: a run without a frame count waits through its
// sleeper between frames at 60 frames a second; a run bounded by --frames never waits; an
// autoplay run, headless too, keeps to 60 frames a second, so that its frame cap is a player's.

#include "HeadlessGameTest.h"
#include "app/GameApp.h"
#include "app/autoplay/AutoplayDriver.h"
#include "engine/FramePhases.h"
#include "engine/Log.h"
#include "engine/text/NumberText.h"
#include "support/SteppedSleeper.h"

using namespace Tintora::App;

namespace AppTests {
namespace {

class FrameCounter final : public Engine::IFramePhaseHandler {
public:
    void OnFramePhase(Engine::FramePhase) override { ++frames; }
    int64_t frames = 0;
};

class GamePacing : public HeadlessGameTest {
protected:
    TestSupport::SteppedSleeper sleeper{clock};
};

TEST_F(GamePacing, ARunWithoutAFrameCountKeepsToSixtyFramesASecond) {
    Engine::LogCapture log;
    FrameCounter counter;
    const int exitCode = RunGame(
        Headless(0), clock, [&counter](Engine::Loop& loop) { loop.Hooks().Add(Engine::FramePhase::Destroy, &counter); },
        &sleeper);
    const int64_t frames = counter.frames;

    ASSERT_EQ(exitCode, 0);
    ASSERT_GT(frames, 1);
    EXPECT_TRUE(log.Contains("GameApp: quit after " + Engine::NumberText::FromInt64(frames) + " frames"));
    // The frames take no time on this clock, so each wait is a whole frame.
    ASSERT_EQ(sleeper.sleeps.size(), static_cast<size_t>(frames - 1));
    for (double sleep : sleeper.sleeps) EXPECT_NEAR(sleep, 1.0 / 60.0, 1e-9);
    EXPECT_NEAR(clock.MonotonicSeconds(), static_cast<double>(frames - 1) / 60.0, 1e-6);
}

TEST_F(GamePacing, AnAutoplayRunKeepsToSixtyFramesASecondAlsoHeadless) {
    constexpr long FrameCap = 30;
    Tintora::App::AppOptions options = Headless(FrameCap);
    options.autoplay = true;
    options.autoplayPicture = "vehicle_sailboat";
    ASSERT_EQ(RunGame(options, clock, {}, &sleeper), Tintora::App::ExitCodeAutoplayUnfinished);
    ASSERT_GE(sleeper.sleeps.size(), static_cast<size_t>(FrameCap - 1));
    for (double sleep : sleeper.sleeps) EXPECT_NEAR(sleep, 1.0 / 60.0, 1e-9);
}

TEST_F(GamePacing, ARunOfSomeFramesRunsThemBackToBack) {
    ASSERT_EQ(RunGame(Headless(20), clock, {}, &sleeper), 0);
    EXPECT_TRUE(sleeper.sleeps.empty());
    EXPECT_EQ(clock.MonotonicSeconds(), 0.0);
}

}  // namespace
}  // namespace AppTests
