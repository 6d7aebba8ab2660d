/*
 * Presses reward bubbles through their buttons and checks what the player gets, first against the
 * real ads service on a scripted SDK, then against a test ads service that records its calls. The
 * first fixture follows an ad from the press to the ledger. The second sets readiness, rewards and
 * balances by hand to reach the free watch token, the press without an ad and the timer ring. A
 * bubble needs one frame after it is built before its press counts, so the tests that press pass a
 * frame first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "ads/bubbles/BubblesTestSupport.h"
#include "ads/views/AdsViewsTestSupport.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "engine/ui/Button.h"

namespace Tintora::AdsTests {
namespace {

using Outcome = Core::Platform::ScriptedAdsSdk::ShowOutcome;

// A bubble view of the place, shown, with its press counted on its events.
struct PressedBubble {
    Ads::AdsRewardBubble* view = nullptr;
    int successes = 0;
    int noAds = 0;

    void Press() const { view->GameObject().GetComponent<Engine::UI::Button>()->OnClick().Invoke(); }
    bool Shown() const { return view->GameObject().ActiveSelf(); }
};

// The handlers capture the counters by reference, so each PressedBubble sits in its own heap
// allocation: the vector may grow on a second call without moving the first one's counters. It is
// a template because CreateObject has to be reached through the fixture's own type, where a using
// declaration makes it public.
template <class Test>
PressedBubble& AddBubble(Test& test, std::vector<std::unique_ptr<PressedBubble>>& bubbles, PLACE place) {
    Engine::SceneObject& object = test.CreateObject(EnumToString(place));
    object.AddComponent<Engine::UI::Button>();
    auto& bubble = *bubbles.emplace_back(std::make_unique<PressedBubble>());
    bubble.view = &object.AddComponent<Ads::AdsRewardBubble>();
    bubble.view->Place = place;
    bubble.view->OnSuccess.Subscribe([&bubble] { ++bubble.successes; });
    bubble.view->OnNoAds.Subscribe([&bubble] { ++bubble.noAds; });
    return bubble;
}

class BubbleAd : public AdsTest {
public:
    using AdsTest::CreateObject;

protected:
    std::vector<std::unique_ptr<PressedBubble>> bubbles;
};

TEST_F(BubbleAd, APressedBubblesRewardIsGrantedOnceWhenItsAdIsWatchedToTheEndAndNeverOtherwise) {
    const std::string config = ConfigWith(R"("_adsPlacesRewarded":[{"Name":"BoosterCoinsMulty","Enabled":true,
        "RewardCurrency":[{"currencyId":"Coins","count":25}]}])");
    struct Case {
        Outcome outcome;
        int granted;
        bool hidden;
    };
    // The place grants 25 coins. A watched ad adds them and hides the bubble; one closed early or
    // failing to display adds 0 and leaves the bubble up for another press.
    const std::vector<Case> cases{{Outcome::Watched, 25, true}, {Outcome::Closed, 0, false}, {Outcome::DisplayFails, 0, false}};
    for (const Case& c : cases) {
        Launch(config);
        // Cleared only after Launch, which begins with a restart, so the counters outlive the run
        // whose handlers refer to them.
        bubbles.clear();
        PressedBubble& bubble = AddBubble(*this, bubbles, PLACE::BoosterCoinsMulty);
        PassFrames(1, FrameSeconds);  // its first frame binds its press
        const int coinsBefore = ledger->GetCurrency(CURRENCY::Coins);
        sdk->QueueShow(RewardedUnit, c.outcome);
        bubble.Press();
        Settle();
        Settle();  // the close that follows a watched ad grants nothing more
        const int outcome = static_cast<int>(c.outcome);
        EXPECT_EQ(ledger->GetCurrency(CURRENCY::Coins) - coinsBefore, c.granted) << "outcome " << outcome;
        EXPECT_EQ(bubble.successes, c.granted > 0 ? 1 : 0) << "outcome " << outcome;
        EXPECT_EQ(bubble.Shown(), !c.hidden) << "outcome " << outcome;
        // Holds for the failed display too: no outcome may leave the service believing an ad is
        // still on screen.
        EXPECT_FALSE(ads->IsAdsShowedNow());
    }
}

class BubblePress : public AdsViewsTest {
public:
    using AdsViewsTest::CreateObject;

protected:
    std::vector<std::unique_ptr<PressedBubble>> bubbles;
};

TEST_F(BubblePress, AFreeWatchTokenBuysThePlacesRewardInOneSaveWriteAndTheNextPressPlaysAnAd) {
    Launch();
    Ads::AdsFreeWatchController::SetEnableFreeWatch(true);
    SetBalance(CURRENCY::FreeWatch, 1);
    // Both places have an ad ready, so the first press shows that a token is preferred to an ad,
    // not that it replaces a missing one.
    ads->rewardedReady = {PLACE::BoosterCoinsMulty, PLACE::BoosterHintMulty};
    ads->rewards[PLACE::BoosterCoinsMulty] = {{"Coins", 25}};
    PressedBubble& first = AddBubble(*this, bubbles, PLACE::BoosterCoinsMulty);
    PressedBubble& second = AddBubble(*this, bubbles, PLACE::BoosterHintMulty);
    PassFrames(1, 0.02);
    // Counted after the setup and the first frame, so the difference holds just the press's own
    // writes.
    const int writesBefore = save->Writes();

    first.Press();
    EXPECT_EQ(Balance(CURRENCY::FreeWatch), 0);
    EXPECT_EQ(Balance(CURRENCY::Coins), 25);
    EXPECT_EQ(save->Writes() - writesBefore, 1) << "the spend and the grant reach the save together";
    EXPECT_EQ(first.successes, 1);
    EXPECT_FALSE(first.Shown());
    EXPECT_TRUE(ads->calls.empty()) << "no ad for a token";

    // The only token went on the first press, so this one has to ask for an ad. Its success waits
    // for CompleteRewarded.
    second.Press();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded BoosterHintMulty"}));
    EXPECT_EQ(second.successes, 0) << "not before the ad is watched";
    ads->CompleteRewarded(PLACE::BoosterHintMulty);
    EXPECT_EQ(second.successes, 1);
    EXPECT_FALSE(second.Shown());
}

// No place is put in rewardedReady, so the press finds no ad to play.
TEST_F(BubblePress, APressWithoutAnAdRaisesNoAdsAndLeavesTheBubble) {
    Launch();
    PressedBubble& bubble = AddBubble(*this, bubbles, PLACE::BoosterCoinsMulty);
    PassFrames(1, 0.02);
    bubble.Press();
    EXPECT_EQ(bubble.noAds, 1);
    EXPECT_TRUE(bubble.Shown());
    EXPECT_TRUE(ads->calls.empty());
    EXPECT_TRUE(log.Contains(Ads::AdsRewardBubble::NoAdWarning));
}

TEST_F(BubblePress, TheRingRunsDownOverTheShowTimeAndStaysFullWithoutOne) {
    struct Case {
        float showTime;
        std::vector<float> fills;  // after 0, 1, 2 and 5 seconds
    };
    // With a 4 s show time the ring loses a quarter each second: 0.75 after 1 s, 0.5 after 2 s,
    // and at 5 s it stops at 0 instead of going below. A show time of 0 must not empty it.
    const std::vector<Case> cases{{4.0f, {1.0f, 0.75f, 0.5f, 0.0f}}, {0.0f, {1.0f, 1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        Restart();
        Launch();
        Engine::SceneObject& object = CreateObject("Bubble");
        auto& view = object.AddComponent<Ads::AdsRewardBubble>();
        Engine::SceneObject& ring = object.CreateChild("Ring");
        view._timerImage = &ring.AddComponent<Engine::UI::Image>();
        Ads::BubbleData data;
        data.BubbleShowTime = c.showTime;
        view.UpdateConfig(data);
        // Read before a frame passes, which gives the value at 0 seconds.
        std::vector<float> fills{view._timerImage.Get()->FillAmount()};
        for (const int seconds : {1, 1, 3}) {
            // Four frames of 0.25 s make a second, and the waits of 1, 1 and 3 add up to 1, 2 and
            // 5 seconds. Quarters are exact in binary, so the fills can be compared for equality.
            PassFrames(seconds * 4, 0.25);
            fills.push_back(view._timerImage.Get()->FillAmount());
        }
        EXPECT_EQ(fills, c.fills) << "show time " << c.showTime;
    }
}

}  // namespace
}  // namespace Tintora::AdsTests
