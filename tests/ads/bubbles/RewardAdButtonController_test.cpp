#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/bubbles/BubblesTestSupport.h"
#include "ads/build/RewardBubblePrefabs.h"
#include "engine/Prefabs.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/layout/OptionalTemplate.h"

namespace Tintora::AdsTests {
namespace {

using Shows = std::vector<std::string>;

const std::vector<BubbleSpec> TwoBubbles{{.name = "CoinsBubble", .place = PLACE::BoosterCoinsMulty},
                                         {.name = "HintBubble", .place = PLACE::BoosterHintMulty}};

// The screen whose view the bubble on screen is.
std::string ScreenOfShownBubble(const Ads::RewardBubbleService& service) {
    const Ads::Bubble* bubble = service.CurrentBubble();
    const Ads::RewardBubble* view = bubble ? bubble->bubbleObject.Get() : nullptr;
    return view ? view->GameObject().Parent()->Name() : std::string();
}

TEST_F(BubbleRun, EachShowOfAScreenStartsItsOwnCycleAndAScreenHiddenLateLeavesTheNextOnesAlone) {
    Start(BubbleConfig(TwoBubbles), TwoBubbles);
    const BubbleScreen& lobby = screen;
    const BubbleScreen field = BuildBubbleScreen(CreateObject("Field"), TwoBubbles);
    lobby.Open();
    EXPECT_EQ(ShowsOver(5.0), Shows{"CoinsBubble"});
    EXPECT_EQ(ScreenOfShownBubble(*service), "Screen");

    // The field opens before the lobby hides, as screens change: the field keeps its cycle.
    field.Open();
    EXPECT_FALSE(lobby.View("CoinsBubble")->GameObject().ActiveSelf()) << "the lobby's bubble went with its cycle";
    lobby.Close();
    EXPECT_EQ(ShowsOver(5.0), Shows{"CoinsBubble"});
    EXPECT_EQ(ScreenOfShownBubble(*service), "Field");

    // The field goes: its cycle ends; the lobby shown again has a cycle of its own.
    field.Close();
    EXPECT_EQ(service->CurrentController(), nullptr);
    EXPECT_TRUE(ShowsOver(20.0).empty());
    lobby.Open();
    EXPECT_EQ(ShowsOver(5.0), Shows{"CoinsBubble"});
    EXPECT_EQ(ScreenOfShownBubble(*service), "Screen");

    // A screen destroyed with a bubble on it ends the cycle too.
    Engine::DestroyImmediate(*lobby.root);
    EXPECT_EQ(service->CurrentBubble(), nullptr);
    EXPECT_TRUE(ShowsOver(20.0).empty());
}

TEST_F(BubbleRun, ACompletedPictureHidesEveryBubbleAtOnceAndEndsTheCycle) {
    Start(BubbleConfig(TwoBubbles), TwoBubbles);
    screen.Open();
    ShowsOver(5.0);
    ASSERT_TRUE(screen.View("CoinsBubble")->GameObject().ActiveSelf());
    screen.controller->DisableBubbles();
    EXPECT_FALSE(screen.View("CoinsBubble")->GameObject().ActiveSelf());
    EXPECT_TRUE(service->GetRewardBubbles().empty());
    EXPECT_TRUE(ShowsOver(20.0).empty());
}

TEST_F(BubbleRun, AViewMissingFromTheScreenIsLeftOutWithAnError) {
    const std::vector<BubbleSpec> config{{.name = "CoinsBubble"}, {.name = "Elsewhere"}};
    Start(BubbleConfig(config), {TwoBubbles[0]});
    screen.Open();
    EXPECT_TRUE(log.Contains(std::string(Ads::RewardAdButtonController::MissingViewError) + "Elsewhere"));
    EXPECT_EQ(service->GetRewardBubbles().size(), 1u);
    EXPECT_EQ(ShowsOver(10.0), (Shows{"CoinsBubble", "CoinsBubble"}));
}

// The game's bubbles float in and out with tweens; a screen that goes takes them along.
TEST_F(BubbleRun, TheGamesBubbleFloatsInAndOutAndItsScreenGoingStopsItsTweensAndItsCycle) {
    Ads::RegisterRewardBubblePrefabs(RunLoop().PrefabRegistry());
    Start(BubbleConfig(TwoBubbles), TwoBubbles);
    Engine::SceneObject& lobby = CreateObject("Lobby");
    ASSERT_NE(UI::OptionalTemplate(RunLoop().PrefabRegistry(), Ads::LobbyBubblesAddress, lobby), nullptr);
    Engine::TweenManager& tweens = *Engine::Tweens::ManagerOf(lobby);

    ShowsOver(5.0);
    const Ads::Bubble* shown = service->CurrentBubble();
    ASSERT_NE(shown, nullptr);
    const Engine::Ref<Ads::RewardBubble> view = shown->bubbleObject;
    EXPECT_GT(tweens.ActiveCount(), 0u) << "it floats in";
    ShowsOver(1.0);
    EXPECT_EQ(tweens.ActiveCount(), 0u) << "and rests";
    ShowsOver(2.0);  // its show time runs out
    EXPECT_GT(tweens.ActiveCount(), 0u) << "it floats out";
    ShowsOver(1.0);
    EXPECT_FALSE(view->GameObject().ActiveSelf()) << "and is gone";

    ShowsOver(1.0);  // the gap: the next one comes
    ASSERT_NE(service->CurrentBubble(), nullptr);
    EXPECT_GT(tweens.ActiveCount(), 0u);
    lobby.SetActive(false);
    PassFrames(1, Step);  // the tweens of objects gone from the scene end at their next step
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_EQ(service->CurrentController(), nullptr);
    EXPECT_TRUE(ShowsOver(20.0).empty());
}

}  // namespace
}  // namespace Tintora::AdsTests
