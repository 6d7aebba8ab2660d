// The mock ads service: fake interstitial and rewarded ads that name their place, a close button
// that appears after the delay of game time, rewarded ads that fail when told to, one fake ad
// at a time with the requests made meanwhile ending at once, and a failing fake ad that still ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mock/MockAdsService.h"
#include "ads/mock/MockAdsUI.h"
#include "ads/mock/MockAdsUIPrefab.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/SteppedLoop.h"

namespace Tintora::AdsTests {
namespace {

using Ads::MockAdsService;
using Ads::MockAdsUI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Address of a template that the fixture registers itself; its screen is the ordinary one with
// failure switched on.
constexpr const char* FailingTemplate = "Tests/FailingMockAdsUI";

// Callbacks and service events are written to one list, so the tests can check their order
// relative to each other and not only that each of them came.
class MockAds : public ::testing::Test {
protected:
    MockAds() {
        auto& prefabs = frames.loop.PrefabRegistry();
        Ads::RegisterMockAdsUIPrefab(prefabs);
        // The flag is set while the template is being made, before the screen lives through its
        // first frame, so the failure needs nothing from the test afterwards.
        prefabs.Register(FailingTemplate, [](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = Ads::BuildMockAdsUI(parent);
            root.GetComponent<MockAdsUI>()->simulateFailure = true;
            return root;
        });
        ads._mockAdsUITemplate = Ads::MockAdsUIAddress;
        Core::ServiceLocator::BindServicesFromComponent(ads);
        ads.Load();
        ads.InterstitialShowed().Subscribe([this] { events.push_back("InterstitialShowed"); });
        ads.InterstitialClosed().Subscribe([this] { events.push_back("InterstitialClosed"); });
        ads.RewardStarted().Subscribe([this](PLACE place) { events.push_back("RewardStarted " + EnumToString(place)); });
        // The custom text follows a space even when it has no characters, so such a reward is
        // noted as "RewardCompleted Shop " with the space at the end.
        ads.RewardCompleted().Subscribe([this](PLACE place, std::string custom) {
            events.push_back("RewardCompleted " + EnumToString(place) + " " + custom);
        });
        ads.RewardErrorShowed().Subscribe([this](PLACE place) { events.push_back("RewardErrorShowed " + EnumToString(place)); });
    }
    // The fake ad on screen; null when none.
    MockAdsUI* Screen() { return ads.GameObject().GetComponentInChildren<MockAdsUI>(false); }
    // The text is captured by value because the service may call back many frames later, when the
    // argument of this call is long gone.
    std::function<void()> Note(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    // Game seconds pass in frames of a tenth of a second.
    void Pass(double seconds) { frames.Step(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }

    // Members are made in this order: the loop has to exist before the service object is created
    // in it, and the log capture is in place before the constructor body calls Load, whose message
    // a test looks for.
    Engine::RunContext run;
    TestSupport::SteppedLoop frames;
    Engine::LogCapture log;
    MockAdsService& ads = frames.Create("MockAdsService").AddComponent<MockAdsService>();
    std::vector<std::string> events;
};

TEST_F(MockAds, AFakeInterstitialNamesItsPlaceAndOffersItsCloseButtonOnlyAfterTheDelay) {
    EXPECT_TRUE(log.Contains("MockAdsService: Loaded"));
    ASSERT_TRUE(ads.IsAnyInterstitialReady(PLACE::Progress, true));
    ads.ShowInterstitial(PLACE::Progress, Note("onShowed"), Note("onClosed"));
    MockAdsUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_label->GetText(), "Interstitial ads, place:Progress");
    // No frame has passed yet: the callback and then the event come within the request itself.
    EXPECT_THAT(events, ElementsAre("onShowed", "InterstitialShowed"));
    EXPECT_TRUE(ads.IsAdsShowedNow());

    // 4.8 seconds are 48 frames and the next 0.4 are 4 more, so the button has to appear between
    // 4.8 and 5.2 seconds. The margin on both sides keeps the test clear of rounding in the summed
    // frame times.
    Pass(4.8);
    EXPECT_FALSE(screen->_closeButton->GameObject().ActiveSelf());
    Pass(0.4);
    ASSERT_TRUE(screen->_closeButton->GameObject().ActiveSelf());
    screen->_closeButton->OnClick().Invoke();
    EXPECT_THAT(events, ElementsAre("onShowed", "InterstitialShowed", "onClosed", "InterstitialClosed"));
    EXPECT_FALSE(ads.IsAdsShowedNow());
    // The click ends the ad for callers at once, but the screen object is only looked for after
    // one more frame, when its removal is done.
    frames.Step();
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(MockAds, AClosedFakeRewardedAdCallsBackBeforeItsEventAndPaysNothing) {
    ads.ShowRewarded(PLACE::Shop, "bonus", Note("onSuccess"), Note("onFailure"));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->_label->GetText(), "Rewards ads, place:Shop");
    Pass(5.2);
    // The close handler is called directly, without the button. Closing counts as watching to the
    // end, so the success callback runs and the failure one doesn't.
    Screen()->OnCloseAdsClick();
    EXPECT_THAT(events, ElementsAre("RewardStarted Shop", "onSuccess", "RewardCompleted Shop bonus"));
    EXPECT_THAT(ads.GetAdsPlaceRewardCurrency(PLACE::Shop), IsEmpty());
    EXPECT_EQ(ads.GetAdsPlaceRewardInt(PLACE::Shop), 0);
    EXPECT_EQ(ads.AdsPlatformName(), "Mock");
}

TEST_F(MockAds, FailingRewardedAdsDisappearAfterTheDelayAndTheNextRequestShowsAgain) {
    // Set after Load, so the service has to look at the switch when an ad is requested or running,
    // not only while loading.
    ads._simulateFailureAds = true;
    ads.ShowRewarded(PLACE::Shop, "", Note("onSuccess"), Note("onFailure"));
    // Nobody presses close here: the failing ad ends by itself within these 5.2 seconds.
    Pass(5.2);
    EXPECT_THAT(events, ElementsAre("RewardStarted Shop", "onFailure", "RewardErrorShowed Shop"));
    EXPECT_FALSE(ads.IsAdsShowedNow());
    EXPECT_EQ(Screen(), nullptr);

    events.clear();
    // The switch is still on, yet this ad starts normally, since a failure shows only after the
    // delay. It also proves that the failed ad no longer blocks new ones.
    ads.ShowRewarded(PLACE::Album, "", Note("onSuccess"), Note("onFailure"));
    EXPECT_THAT(events, ElementsAre("RewardStarted Album"));
    EXPECT_NE(Screen(), nullptr);
}

TEST_F(MockAds, ARequestWhileAFakeAdIsUpEndsAtOnceWithItsFailureOrCloseCallback) {
    ads.ShowRewarded(PLACE::Shop, "", Note("first success"), Note("first failure"));
    ads.ShowRewarded(PLACE::Album, "", Note("second success"), Note("second failure"));
    ads.ShowInterstitial(PLACE::Progress, Note("third showed"), Note("third closed"));
    // The refused requests get their own callback and nothing else: no RewardStarted or
    // RewardErrorShowed for Album, and neither onShowed nor the interstitial events for Progress.
    EXPECT_THAT(events, ElementsAre("RewardStarted Shop", "second failure", "third closed"));

    Pass(5.2);
    Screen()->OnCloseAdsClick();
    // The refused requests didn't replace the callbacks of the ad on screen: closing it still
    // reports to the first caller.
    EXPECT_THAT(events, ElementsAre("RewardStarted Shop", "second failure", "third closed", "first success",
                                    "RewardCompleted Shop "));
}

TEST_F(MockAds, AFakeInterstitialWhoseTemplateFailsStillEndsAsClosed) {
    // The failure comes from the screen this time, not from the service's switch. An interstitial
    // has no failure callback, so its caller hears of the end through onClosed, without a press.
    ads._mockAdsUITemplate = FailingTemplate;
    ads.ShowInterstitial(PLACE::Progress, Note("onShowed"), Note("onClosed"));
    Pass(5.2);
    EXPECT_THAT(events, ElementsAre("onShowed", "InterstitialShowed", "onClosed", "InterstitialClosed"));
    EXPECT_FALSE(ads.IsAdsShowedNow());
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(MockAds, ATemplateThatCannotBeMadeEndsTheRequestAtOnce) {
    ads._mockAdsUITemplate = "Ads/Missing";
    ads.ShowInterstitial(PLACE::Progress, Note("onShowed"), Note("onClosed"));
    ads.ShowRewarded(PLACE::Shop, "", Note("onSuccess"), Note("onFailure"));
    EXPECT_THAT(events, ElementsAre("onClosed", "onFailure"));
    // A service stuck as busy after the first request would also answer the second with onFailure,
    // so this check is what shows that the failed attempt left no ad marked as showing.
    EXPECT_FALSE(ads.IsAdsShowedNow());
    EXPECT_TRUE(log.ContainsSubstring("MockAdsService: the fake ad screen Ads/Missing can't be made"));
}

}  // namespace
}  // namespace Tintora::AdsTests
