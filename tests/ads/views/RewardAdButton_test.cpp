/*
 * Exercises the rewarded ad button: its cool-down clock, reward label, click handling, hiding
 * without ads and blink cycle. The fixture builds a complete button and activates it after the
 * test's own setup, while ScriptedAds supplies cool-downs, rewards and readiness. Frames move time
 * forward, and results come from labels, active flags, events, recorded ad calls and the analytics
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/views/AdsViewsTestSupport.h"
#include "ads/views/RewardAdButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/text/UniversalText.h"

namespace Tintora::AdsTests {
namespace {

using Ads::RewardAdButton;

class RewardButton : public AdsViewsTest {
protected:
    // Adds the Text before the UniversalText, whose GetTextUI the tests use to read the string
    // back.
    UI::UniversalText& AddLabel(Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject& child = parent.CreateChild(name);
        child.AddComponent<Engine::UI::Text>();
        return child.AddComponent<UI::UniversalText>();
    }
    // A button of the place with a reward label, a clock label and a timer object.
    RewardAdButton& AddButton(PLACE place, const std::function<void(RewardAdButton&)>& setup = {}) {
        Engine::SceneObject& object = InactiveObject("RewardButton");
        object.AddComponent<Engine::UI::Button>();
        auto& button = object.AddComponent<RewardAdButton>();
        button.Place = place;
        button.RewardTextField = &AddLabel(object, "Reward");
        Engine::SceneObject& timer = object.CreateChild("Timer");
        button.TimerObject = &timer;
        button.TimerTextField = &AddLabel(timer, "Clock");
        // Setup runs after the standard fields, so it can override them, and before activation, so
        // the button starts with the final values.
        if (setup) setup(button);
        object.SetActive(true);
        PassFrames(1, 0.0);
        return button;
    }
    static std::string Text(const Engine::Ref<UI::UniversalText>& label) { return label.Get()->GetTextUI()->GetText(); }
};

TEST(RewardAdButtonClock, ShowsHoursMinutesAndSecondsOfTheSpanWithoutItsDays) {
    struct Case {
        Engine::TimeSpan left;
        const char* shown;
    };
    // 7509 s gives 2 h, 5 min and 9 s. 25 h is one day and one hour, and since days are left out
    // it shows as "01:00:00".
    const std::vector<Case> cases{
        {Engine::TimeSpan::FromSeconds(10), "00:00:10"},
        {Engine::TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 9), "02:05:09"},
        {Engine::TimeSpan::FromSeconds(25 * 3600), "01:00:00"},
        {Engine::TimeSpan(0), "00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(RewardAdButton::FormatClock(c.left), c.shown) << c.shown;
}

TEST_F(RewardButton, TheCoolDownClockCountsOncePerRealSecondAndHidesWhenItEnds) {
    Launch();
    // The end is a fixed moment on the clock and not a duration, so the time left falls by itself
    // as frames pass.
    ads->cooldownEnds[PLACE::Album] = Engine::DateTime::UtcNow().AddSeconds(10.0);
    RewardAdButton& button = AddButton(PLACE::Album);
    EXPECT_TRUE(button.TimerObject.Get()->ActiveSelf());
    PassFrames(1, 0.0);
    EXPECT_EQ(Text(button.TimerTextField), "00:00:10");
    PassFrames(3, 0.25);  // less than a second: the label is not read again
    EXPECT_EQ(Text(button.TimerTextField), "00:00:10");
    // The fourth quarter completes one second, and the label moves from 10 to 9.
    PassFrames(1, 0.25);
    EXPECT_EQ(Text(button.TimerTextField), "00:00:09");
    // 10 s more make 11 s in all, past the end of the cool-down, so the clock must have stopped
    // and hidden its timer object.
    PassFrames(40, 0.25);
    EXPECT_FALSE(button.ClockRunning());
    EXPECT_FALSE(button.TimerObject.Get()->ActiveSelf());
}

TEST_F(RewardButton, TheRewardLabelShowsThePlacesFirstRewardAsConfigured) {
    struct Case {
        bool count;
        bool name;
        std::string custom;
        std::vector<Economy::CurrencyReward> rewards;
        std::string label;
    };
    // Only the first reward counts, so Hint is absent from the first row. A name without a count
    // keeps its leading space, as in " Hint". With no currency reward the place's reward string
    // "x2" fills in for the count, but not when both switches are off.
    const std::vector<Case> cases{
        {true, true, "WatchAd", {{"Coins", 50}, {"Hint", 3}}, "+50 Coins WatchAd"},
        {true, false, "", {{"Hint", 3}}, "3"},
        {false, true, "", {{"Hint", 3}}, " Hint"},
        {true, false, "", {}, "x2"},
        {false, false, "", {}, ""},
    };
    Launch();
    ads->rewardStrings[PLACE::Album] = "x2";
    for (const Case& c : cases) {
        ads->rewards[PLACE::Album] = c.rewards;
        // The setup is run inside AddButton, so capturing the row by reference is fine. Each row
        // gets a new button with its own label.
        RewardAdButton& button = AddButton(PLACE::Album, [&](RewardAdButton& b) {
            b.RewardCountFromConfig = c.count;
            b.RewardNameFromConfig = c.name;
            b.RewardCustomText = c.custom;
        });
        EXPECT_EQ(Text(button.RewardTextField), c.label) << c.label;
    }
}

TEST_F(RewardButton, AClickPlaysAReadyAdAndReportsItOrRaisesNoAdsWithItsWarning) {
    Launch();
    RewardAdButton& button = AddButton(PLACE::Album);
    int noAds = 0;
    int success = 0;
    button.OnNoAds.Subscribe([&] { ++noAds; });
    button.OnSuccess.Subscribe([&] { ++success; });
    // Compares the whole journal, which Launch emptied: showing the button reports exactly one
    // event.
    EXPECT_EQ(journal, (std::vector<std::string>{"tn_ads_rewarded_button_showed 0 pr_placement=Album"}));

    button.GetButton()->OnClick().Invoke();
    EXPECT_EQ(noAds, 1);
    EXPECT_TRUE(log.Contains(RewardAdButton::NoAdWarning));
    EXPECT_TRUE(ads->calls.empty());

    ads->rewardedReady.insert(PLACE::Album);
    button.GetButton()->OnClick().Invoke();
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowRewarded Album"}));
    EXPECT_EQ(journal.back(), "tn_ads_rewarded_button_click 0 pr_ad_network=undefined pr_placement=Album");
    // Completion arrives both as the callback and as the event, yet OnSuccess has to be raised
    // just once.
    ads->CompleteRewarded(PLACE::Album);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(noAds, 1);
}

TEST_F(RewardButton, HiddenWithoutAdsItShowsOnlyWhileAnAdIsReady) {
    Launch();
    RewardAdButton& hidden = AddButton(PLACE::Album, [](RewardAdButton& b) { b.HideButtonWithoutAds = true; });
    EXPECT_FALSE(hidden.GameObject().ActiveSelf());
    ads->rewardedReady.insert(PLACE::Album);
    // Filling the ready set raises no event, so setting the place again, even the same one, is
    // what makes the button look again. This works while its object is inactive.
    hidden.SetPlace(PLACE::Album);
    EXPECT_TRUE(hidden.GameObject().ActiveSelf());
}

// Hidden 3 s, then shown 5 s while an ad is ready, hidden 10 s, and so on; each show is reported.
TEST_F(RewardButton, TheBlinkCycleRunsOnRealTime) {
    Launch();
    ads->rewardedReady.insert(PLACE::Album);
    // The cycle is hidden from 0 to 3 s, shown to 8 s, hidden to 18 s and shown to 23 s. The
    // button's object is inactive for part of it, so the timing cannot depend on that object's own
    // updates.
    RewardAdButton& button = AddButton(PLACE::Album, [](RewardAdButton& b) {
        b._activeDelaySecondsHide = 3.0f;
        b._activeOnlySecondsShow = 5.0f;
        b._activeOnlySecondsHide = 10.0f;
    });
    Engine::SceneObject& object = button.GameObject();
    // Moves on by the given seconds from the present moment, not to an absolute time; the totals
    // stand beside the calls. The cast cuts off fractions, so pass whole tenths of a second.
    const auto activeAt = [&](double seconds) {
        PassFrames(static_cast<int>(seconds * 10), 0.1);
        return object.ActiveSelf();
    };
    EXPECT_FALSE(activeAt(2.5));
    EXPECT_TRUE(activeAt(1.0));   // 3.5 s
    EXPECT_TRUE(activeAt(4.0));   // 7.5 s
    EXPECT_FALSE(activeAt(1.0));  // 8.5 s
    EXPECT_FALSE(activeAt(9.0));  // 17.5 s
    EXPECT_TRUE(activeAt(1.0));   // 18.5 s
    // Two shows are expected by 18.5 s, those at 3 s and at 18 s.
    size_t showed = 0;
    for (const std::string& line : journal) showed += line.starts_with("tn_ads_rewarded_button_showed") ? 1 : 0;
    EXPECT_EQ(showed, 2u);
    ads->rewardedReady.clear();
    EXPECT_FALSE(activeAt(20.0));  // the next show finds no ad
}

}  // namespace
}  // namespace Tintora::AdsTests
