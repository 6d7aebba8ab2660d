// The reward popups: the outcome of collecting and of watching an ad by what the caller granted,
// the grid's rows, a free-watch token in place of an ad, and the bonus popup the reward-grant
// path shows for what it credited.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/contracts/AdsFreeWatchController.h"
#include "economy/EconomyPopupsSupport.h"
#include "economy/rewardpopups/BonusGetRewardPopup.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "economy/rewardpopups/RewardView.h"
#include "economy/rewardpopups/RewardsContainer.h"
#include "support/FakeAdsManager.h"
#include "ui/iconsfly/IconsFlyService.h"
#include "ui/rewards/RewardGrantService.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::BonusGetRewardPopup;
using Economy::OpenRewardPopup;
using Economy::OpenRewardPopupData;

// Frames enough for the popup's and the chest's animations, and for a flight and the close after it.
constexpr int SettleFrames = 40;
constexpr int FlightFrames = 300;

// Shared steps for the reward popup tests. Start comes first, because ads is null until then;
// ShowReward and OpenChest then bring a popup to the state where its collect and ad buttons can be
// pressed.
class RewardPopupsTest : public EconomyPopupsTest {
protected:
    // The services and the icon flight layer are in place before a popup is shown. The ads pointer
    // is taken anew on each call, so a loop that calls Restart must call Start again before using
    // it.
    void Start(int coinsBalance = 0) {
        StartEconomy(coinsBalance);
        ads = &CreateService<Ads::FakeAdsManager>("Ads");
        CreateService<UI::RewardGrantService>("RewardGrantService");
        UI::BuildIconsFlyLayer(World().Create("IconsFly"));
        World().Step();
    }

    // The popup opens asynchronously, so the frames are stepped before it is looked up. Callers
    // assert the pointer before using it.
    OpenRewardPopup* ShowReward(OpenRewardPopupData data) {
        popups->ShowPopupAsyncWithParams(POPUP::OpenReward, UI::PopupShow::STACK, UI::PopupArgs{std::any(data)})
            .Forget();
        World().Step(SettleFrames);
        return popups->GetCurrentPopup<OpenRewardPopup>();
    }

    // With canCollect true the popup treats the coins as already granted by the caller and
    // collecting adds nothing; with false, any granting is left to the popup. A multiplier of 0
    // offers no ad.
    static OpenRewardPopupData CoinsReward(int coins, bool canCollect, int multiplier) {
        OpenRewardPopupData data;
        data.RewardsData.CurrencyRewards = {{"Coins", coins}};
        data.CanCollectReward = canCollect;
        data.AdsMultiplier = multiplier;
        return data;
    }

    // A failed ASSERT here returns from this helper only; the calling test carries on.
    void OpenChest(OpenRewardPopup& popup) {
        Click(popup.openBtn.Get());
        World().Step(SettleFrames);
        ASSERT_TRUE(popup.rewardsObject->ActiveSelf()) << "the opened chest shows its rewards";
    }

    // Also true for a popup that was never shown, so tests first assert that it opened.
    bool Closed(POPUP id) const { return !popups->IsPopupShowing(id); }

    Ads::FakeAdsManager* ads = nullptr;
};

// The outcome table of the reward popup, for a chest of 50 coins.
TEST_F(RewardPopupsTest, CollectingAndWatchingAnAdGiveWhatTheCallerHasNotGranted) {
    enum class Press { Collect, Ad };
    struct Case {
        const char* name;
        bool canCollect;
        int multiplier;
        Press press;
        int grantedByPopup;
        const char* cellShows;
    };
    // The balance starts at 0 and the caller's 50 is never really credited, so grantedByPopup is
    // the popup's own share. At x2 the total is 100: the popup adds 50 when the caller granted 50,
    // otherwise all 100. At x3 the cell stays at +50, and those 50 are added only if not yet
    // granted. Collecting an ungranted reward without the ad gives 0.
    const Case cases[] = {
        {"granted, collect", true, 0, Press::Collect, 0, "+50"},
        {"granted, ad x2", true, 2, Press::Ad, 50, "+100"},
        {"granted, ad x3", true, 3, Press::Ad, 0, "+50"},
        {"not granted, collect", false, 2, Press::Collect, 0, "+50"},
        {"not granted, ad x2", false, 2, Press::Ad, 100, "+100"},
        {"not granted, ad x3", false, 3, Press::Ad, 50, "+50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own start, because the coins are counted from 0 and the list of ad
        // calls must hold exactly one entry.
        Restart();
        Start(0);
        ads->SetRewardedReady(PLACE::OpenReward, true);
        OpenRewardPopup* popup = ShowReward(CoinsReward(50, c.canCollect, c.multiplier));
        ASSERT_TRUE(popup);
        // The ad is ready in every case, so here the multiplier alone decides the offer.
        EXPECT_EQ(popup->AdsOffered(), c.multiplier > 0);
        OpenChest(*popup);
        ASSERT_EQ(popup->RewardViews().size(), 1u);
        Economy::RewardView& cell = *popup->RewardViews()[0];
        if (c.press == Press::Ad) {
            Click(popup->adsBtn.Get());
            // The fake ad stays pending until FinishRewarded, which lets the request be checked
            // before its outcome is given.
            ASSERT_EQ(ads->ShowRewardedCalls(), std::vector<PLACE>{PLACE::OpenReward});
            ads->FinishRewarded(true);
            World().Step(SettleFrames);
            // The cell has to be read before the flight frames run, since the popup is closed
            // after them.
            EXPECT_EQ(cell._universalText->text(), c.cellShows);
            // Only the doubled reward waits for a second press; at x3 the popup closes by itself.
            if (c.multiplier == 2) {
                // Doubled: the collect button now claims, and the icons fly when it is pressed.
                EXPECT_EQ(popup->collectBtnText->text(), "Core_feature_kit/TapToClaim");
                EXPECT_FALSE(Closed(POPUP::OpenReward));
                Click(popup->collectBtn.Get());
            }
        } else {
            Click(popup->collectBtn.Get());
        }
        World().Step(FlightFrames);
        EXPECT_EQ(Coins(), c.grantedByPopup);
        EXPECT_TRUE(Closed(POPUP::OpenReward));
    }
}

// A chest whose data asks for an interstitial on close gets one at the close's place when it is
// collected, and none once the player watched a rewarded ad in it.
TEST_F(RewardPopupsTest, AChestThatAsksForAnInterstitialOnCloseGetsOneUnlessAnAdWasWatchedInIt) {
    struct Case {
        const char* name;
        bool askInterstitial;
        bool watchAd;
        std::vector<PLACE> interstitials;
    };
    const Case cases[] = {
        {"collected", true, false, {PLACE::OpenRewardClose}},
        {"ad watched", true, true, {}},
        {"not asked", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Start(0);
        ads->SetRewardedReady(PLACE::OpenReward, true);
        // With a multiplier of 3 the popup closes without another press after the ad, so both
        // branches need a single click.
        OpenRewardPopupData data = CoinsReward(50, true, 3);
        data.ShowInterstitialOnClose = c.askInterstitial;
        OpenRewardPopup* popup = ShowReward(data);
        ASSERT_TRUE(popup);
        OpenChest(*popup);
        if (c.watchAd) {
            Click(popup->adsBtn.Get());
            ads->FinishRewarded(true);
        } else {
            Click(popup->collectBtn.Get());
        }
        // No frame has been stepped since the press, so a call found here would have come before
        // the close.
        EXPECT_TRUE(ads->ShowInterstitialCalls().empty()) << "not before the popup closes";
        World().Step(FlightFrames);
        ASSERT_TRUE(Closed(POPUP::OpenReward));
        EXPECT_EQ(ads->ShowInterstitialCalls(), c.interstitials);
    }
}

TEST_F(RewardPopupsTest, AFailedAdGivesNothingAndOffersTheAdAgainWhileOneIsReady) {
    Start(0);
    ads->SetRewardedReady(PLACE::OpenReward, true);
    OpenRewardPopup* popup = ShowReward(CoinsReward(50, false, 2));
    ASSERT_TRUE(popup);
    OpenChest(*popup);
    // The label matches the outcome: collecting an ungranted reward while the ad is offered
    // forfeits it.
    EXPECT_EQ(popup->collectBtnText->text(), "Core_feature_kit/TapToLose");
    Click(popup->adsBtn.Get());
    ads->FinishRewarded(false);
    World().Step();
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(popup->adsBtn->GameObject().ActiveSelf());
    EXPECT_FALSE(Closed(POPUP::OpenReward));
}

TEST_F(RewardPopupsTest, WithoutAReadyAdTheAdButtonHidesAndAnUngrantedRewardIsGivenAnyway) {
    Start(0);
    // No rewarded placement was marked ready, which is what sets up the missing ad.
    OpenRewardPopup* popup = ShowReward(CoinsReward(30, false, 2));
    ASSERT_TRUE(popup);
    // Not collectable: the ad button shows even without a ready ad.
    EXPECT_TRUE(popup->AdsOffered());
    OpenChest(*popup);
    Click(popup->adsBtn.Get());
    // Checked without stepping a frame: the button hides within the click itself.
    EXPECT_FALSE(popup->adsBtn->GameObject().ActiveSelf());
    World().Step(FlightFrames);
    // The base 30 is given, not the doubled 60, since no ad was watched.
    EXPECT_EQ(Coins(), 30);
    EXPECT_TRUE(Closed(POPUP::OpenReward));
}

TEST_F(RewardPopupsTest, FiveLinesMakeTwoRowsOfThreeAndTwo) {
    Start(0);
    OpenRewardPopupData data;
    data.RewardsData.CurrencyRewards = {{"Coins", 1}, {"Hint", 2}, {"Coins", 3}, {"Hint", 4}, {"Coins", 5}};
    OpenRewardPopup* popup = ShowReward(data);
    ASSERT_TRUE(popup);
    // The chest is still closed here; the rows are built before it opens.
    const auto& rows = popup->rewardsContainer->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ChildCount(), 3u);
    EXPECT_EQ(rows[1]->ChildCount(), 2u);
    ASSERT_EQ(popup->RewardViews().size(), 5u);
    // Views keep the order of the data across rows, so index 4 is the second cell of the second
    // row.
    EXPECT_EQ(popup->RewardViews()[4]->_universalText->text(), "+5");
    EXPECT_EQ(popup->RewardViews()[1]->IconPath(), "CurrencyBig/Hint");
}

TEST_F(RewardPopupsTest, AFreeWatchTokenStandsInForTheAd) {
    Start(0);
    Ads::AdsFreeWatchController::SetEnableFreeWatch(true);
    ledger->SetCurrencyBalance(CURRENCY::FreeWatch, 1, REASON::Cheat, "", PLACE::Project);
    // An ad is ready as well, so the empty call list below shows that the token was preferred to
    // it.
    ads->SetRewardedReady(PLACE::OpenReward, true);
    OpenRewardPopup* popup = ShowReward(CoinsReward(40, false, 3));
    ASSERT_TRUE(popup);
    OpenChest(*popup);
    Click(popup->adsBtn.Get());
    // The switch is static and would carry over into later tests. The click has already spent the
    // token by now.
    Ads::AdsFreeWatchController::SetEnableFreeWatch(false);
    EXPECT_TRUE(ads->ShowRewardedCalls().empty());
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::FreeWatch), 0);
    EXPECT_EQ(Coins(), 40);
}

TEST_F(RewardPopupsTest, TheGrantPathsBonusPopupShowsTheCreditedLinesOpenAndItsAdDoublesThem) {
    Start(0);
    // The popup asks for ads under its own placement, not under the DailyBonus placement of the
    // request.
    ads->SetRewardedReady(PLACE::BonusGetPopup, true);
    Economy::RewardGrantRequest request({{"Coins", 25}}, REASON::HourlyBonus, PLACE::DailyBonus, "day3");
    request.showPopup = true;
    ASSERT_EQ(Core::ServiceLocator::Get<Economy::IRewardGrant>()->Grant(request), 1);
    World().Step(SettleFrames);
    auto* popup = popups->GetCurrentPopup<BonusGetRewardPopup>();
    ASSERT_TRUE(popup);
    // The grant credits its 25 before any button is pressed, so the popup's ad only has to add
    // another 25 to reach 50.
    EXPECT_EQ(Coins(), 25);
    EXPECT_TRUE(popup->rewardsObject->ActiveSelf()) << "the bonus popup opens its chest at once";
    Click(popup->adsBtn.Get());
    EXPECT_EQ(ads->ShowRewardedCalls(), std::vector<PLACE>{PLACE::BonusGetPopup});
    ads->FinishRewarded(true);
    World().Step(SettleFrames);
    // The extra coins are there before collect is pressed; that press is made to close the popup.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(popup->RewardViews()[0]->_universalText->text(), "+50");
    Click(popup->collectBtn.Get());
    World().Step(FlightFrames);
    EXPECT_TRUE(Closed(POPUP::BonusGetPopup));
}

}  // namespace
}  // namespace Tintora::EconomyTests
