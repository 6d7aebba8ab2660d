// The game run with --mock-ads, headless on a stepped 60 Hz clock: the mock ads service answers
// the game's ad requests with its fake full-screen ad, whose close button the player presses
// once it appears. The run writes a screenshot of the fake ad under screenshots/.

#include <gtest/gtest.h>

#include <string>

#include "HeadlessGameTest.h"
#include "ads/mock/MockAdsUI.h"
#include "app/GameApp.h"
#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Find.h"
#include "engine/Loop.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"

namespace AppTests {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
// The lobby is up by this frame.
constexpr int AskFrame = 150;
// Five seconds and a little more of game time after the ask: the close button is up.
constexpr int PressFrame = AskFrame + 320;
constexpr int LastFrame = PressFrame + 10;

class MockAdsRun final : public Engine::IFramePhaseHandler {
public:
    int Run(Tintora::App::AppOptions options) {
        return Tintora::App::RunGame(options, clock, [this](Engine::Loop& loop) {
            loop.UserInput().SetSource(&input);
            loop.Hooks().Add(Engine::FramePhase::Destroy, this);
        });
    }

    void OnFramePhase(Engine::FramePhase) override {
        ++frames;
        clock.AdvanceSeconds(FrameSeconds);
        auto* ads = Tintora::Core::ServiceLocator::Get<Tintora::Ads::IAdsManager>(true);
        if (frames == AskFrame && ads) {
            network = ads->AdsPlatformName();
            ads->ShowRewarded(Tintora::PLACE::Shop, "", [this] { ++successes; }, [this] { ++failures; });
        }
        if (frames == PressFrame - 1) {
            EXPECT_TRUE(Engine::SaveScreenshotPng(Shot("mock_rewarded_ad.png")).ok);
            if (auto* screen = Engine::FindObjectOfType<Tintora::Ads::MockAdsUI>()) {
                closeShown = screen->_closeButton->GameObject().ActiveInHierarchy();
                const Engine::Vector2 at = Engine::UI::WorldRect(screen->_closeButton->GameObject()).Center();
                input.MouseDown(at);
                input.NextFrame();
                input.MouseUp(at);
                input.NextFrame();
            }
        }
        if (frames == LastFrame && ads) adShowing = ads->IsAdsShowedNow();
    }

    Engine::SteppedClock clock;
    Engine::ScriptedInputSource input;
    int frames = 0;
    std::string network;
    bool closeShown = false;
    bool adShowing = true;
    int successes = 0;
    int failures = 0;
};

class MockAdsGame : public HeadlessGameTest {};

TEST_F(MockAdsGame, ARewardedAdShowsAsAFakeAdThatThePlayerClosesOnceItsButtonIsUp) {
    auto options = Headless(LastFrame);
    options.mockAds = true;
    MockAdsRun run;
    ASSERT_EQ(run.Run(options), 0);
    EXPECT_EQ(run.network, "Mock");
    EXPECT_TRUE(run.closeShown);
    EXPECT_EQ(run.successes, 1);
    EXPECT_EQ(run.failures, 0);
    EXPECT_FALSE(run.adShowing);
}

}  // namespace
}  // namespace AppTests
