// The splash overlay: created at start-up by its service, shown and hidden through its
// animator's triggers, and a splash that can't be created.

#include <gtest/gtest.h>

#include "PopupsTestSupport.h"
#include "core/loading/SplashScreenService.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/LoadingViews.h"

using namespace UiTests;
using Tintora::Loading::SplashScreenService;

namespace {

// Past the hide (0.8 s) or the show (0.3 s) at 0.02 s a frame.
constexpr int PastHide = 45;
constexpr int PastShow = 20;

class Splash : public PopupsTest {
protected:
    SplashScreenService& StartSplash() {
        RegisterSplashScreenPrefab(frames.loop.PrefabRegistry());
        auto& service = frames.Create("SplashScreenService").AddComponent<SplashScreenService>();
        service.ShowOnStart = true;
        // Created on the second frame, shown on the third; its animator reads the trigger on the fourth.
        frames.Step(4);
        return service;
    }
    static bool Drawn(const SplashScreenService& service) {
        const Engine::SceneObject& view = service.GetView()->GameObject();
        return view.GetComponent<Engine::UI::Canvas>()->Enabled() &&
               view.GetComponent<Engine::UI::CanvasGroup>()->Alpha() == 1.0f;
    }
    static std::string_view State(const SplashScreenService& service) {
        return service.GetView()->GetAnimator()->CurrentStateName();
    }
};

}  // namespace

TEST_F(Splash, TheSplashIsCreatedShownAndThenHiddenAndShownByItsTriggers) {
    SplashScreenService& service = StartSplash();
    ASSERT_TRUE(service.IsLoaded());
    ASSERT_TRUE(service.GetView());
    EXPECT_TRUE(service.GetView()->GameObject().IsChildOf(service.GameObject()));
    EXPECT_TRUE(Drawn(service)) << "up from its first frame";

    service.Hide();
    frames.Step();
    EXPECT_EQ(State(service), "Hide");
    frames.Step(PastHide);
    EXPECT_EQ(State(service), "Hidden");
    EXPECT_FALSE(service.GetView()->GameObject().GetComponent<Engine::UI::Canvas>()->Enabled());

    // A second hide while hidden is spent there, not on the next show.
    service.Hide();
    frames.Step();
    service.Show();
    frames.Step(PastShow);
    EXPECT_EQ(State(service), "Shown");
    frames.Step(PastHide);
    EXPECT_TRUE(Drawn(service));

    service.Hide();
    frames.Step(3);
    service.ShowInstantly();
    frames.Step();
    EXPECT_TRUE(Drawn(service)) << "a show in the middle of the hide";
}

TEST_F(Splash, ASplashThatCantBeCreatedIsLoggedAndLeavesTheServiceNotLoaded) {
    frames.loop.PrefabRegistry().SetFailureForTests(SplashScreenService::SplashScreenAddress, true);
    SplashScreenService& service = StartSplash();
    EXPECT_FALSE(service.IsLoaded());
    EXPECT_EQ(service.GetView(), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("SplashScreenService: can't create the splash screen: "));
    service.Show();
    service.Hide();
    service.ShowInstantly();
}
