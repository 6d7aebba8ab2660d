// The daily-bonus week popup over real templates: the rewards that move past a missed day, the
// greyed seventh day, the single and the doubled claim, the close after a claim, and the lobby
// button that opens the daily or the VIP week.

#include <gtest/gtest.h>

#include "economy/EconomyPopupsSupport.h"
#include "economy/dailybonus/DailyBonusPopup.h"
#include "economy/dailybonus/DailyBonusService.h"
#include "economy/dailybonus/DailyBonusSupport.h"
#include "economy/dailybonus/DailyRewardButton.h"
#include "economy/dailybonus/DailyRewardView.h"
#include "support/FakeAdsManager.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::DailyBonusPopup;
using Economy::DailyRewardView;

class DailyBonusPopupTest : public EconomyPopupsTest {
protected:
    // A new run on the date with coins on, the week popup open on the daily line.
    DailyBonusPopup* OpenOn(int year, int month, int day) {
        // Restart begins the new run, and the clock is set before the service loads and the popup
        // opens, so both see the date the test names.
        Restart();
        Clock().SetUtcNowTicks(NoonOf(year, month, day));
        StartEconomy(0);
        WriteConfig("DailyBonusService", DailyConfig(DailyLine("daily", false) + "," + DailyLine("daily_vip", true)));
        LoadService<Economy::DailyBonusService>("DailyBonusService");
        // The show call is not awaited. The world step after it lets the popup open before
        // GetCurrentPopup looks for it.
        popups->ShowPopupAsync(POPUP::DailyBonusPopup, UI::PopupShow::STACK).Forget();
        World().Step();
        return popups->GetCurrentPopup<DailyBonusPopup>();
    }
    // Clicks _doubleButtonClaim, which pays the single reward; _doubleButton is the one that asks
    // for an ad. Returns void because ASSERT_TRUE can only be used in a void function.
    void ClaimOn(int year, int month, int day) {
        DailyBonusPopup* popup = OpenOn(year, month, day);
        ASSERT_TRUE(popup);
        Click(popup->_doubleButtonClaim.Get());
    }
    int Hints() const { return ledger->GetCurrency(CURRENCY::Hint); }
    // Gives 0 both for a cell without a model and for a model without a Hint line, so a test that
    // must tell them apart checks ShownModel itself.
    static int ShownHints(const DailyRewardView& cell) {
        if (!cell.ShownModel()) return 0;
        for (const auto& reward : cell.ShownModel()->currencyRewards.rewards) {
            if (reward.currencyId == "Hint") return reward.count;
        }
        return 0;
    }
};

TEST_F(DailyBonusPopupTest, AfterAMissedDayTodayShowsAndGrantsTheNextRewardsOfTheSetAndTheSeventhIsGreyed) {
    ClaimOn(2026, 3, 10);
    EXPECT_EQ(Coins(), 10);
    ClaimOn(2026, 3, 11);
    ASSERT_EQ(Hints(), 1 + 2);

    DailyBonusPopup* popup = OpenOn(2026, 3, 13);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->_days.size(), 7u);
    // The 12th was not played, so index 2 is the missed day and the 13th is index 3. The rewards
    // move along by one: index 3 shows the 3 hints that index 2 would have had.
    const DailyRewardView& missed = *popup->_days[2];
    EXPECT_TRUE(missed._daySkip->ActiveSelf());
    EXPECT_FALSE(missed.ShownModel().has_value()) << "a missed day shows no rewards";
    EXPECT_FALSE(missed._rewardViews[0]->GameObject().ActiveSelf());
    EXPECT_TRUE(popup->_days[3]->_today->ActiveSelf());
    EXPECT_EQ(ShownHints(*popup->_days[3]), 3) << "today shows the rewards of the set's third day";
    const DailyRewardView& seventh = *popup->_days[6];
    // With one day lost, index 6 holds the set's sixth rewards, 6 hints instead of 7, and is
    // marked as skipped before its date comes.
    EXPECT_TRUE(seventh.BonusModel()->IsSkipDay);
    EXPECT_EQ(ShownHints(seventh), 6) << "the set's last rewards no longer fit the week";
    EXPECT_EQ(seventh._rewardViews[0]->_countText->MaterialOverride(), seventh._grayMat);

    Click(popup->_doubleButtonClaim.Get());
    // The claim pays the moved reward: 3 hints on top of the 3 held, not the 4 that the config
    // lists for index 3.
    EXPECT_EQ(Hints(), 1 + 2 + 3);
    EXPECT_FALSE(popup->_doubleButtonClaim->GameObject().ActiveSelf()) << "one claim a day";
}

struct AdsClaimCase {
    const char* name;
    bool adReady;
    int coins;
    int hints;
};

class DailyBonusAdsClaim : public DailyBonusPopupTest, public ::testing::WithParamInterface<AdsClaimCase> {};

// Day 0 is worth 10 coins and 1 hint. A watched ad pays 20 and 2; when no ad is ready the player
// still gets the single reward.
TEST_P(DailyBonusAdsClaim, DoublesOnlyForAWatchedAd) {
    DailyBonusPopup* popup = OpenOn(2026, 3, 10);
    ASSERT_TRUE(popup);
    // Created after the popup is open, so the popup cannot have picked up the ads service while
    // opening.
    auto& ads = CreateService<Ads::FakeAdsManager>("Ads");
    ads.SetRewardedReady(PLACE::DailyBonus, GetParam().adReady);

    Click(popup->_doubleButton.Get());
    ads.FinishRewarded(true);

    EXPECT_EQ(Coins(), GetParam().coins);
    EXPECT_EQ(Hints(), GetParam().hints);
    // The ad is requested once in both cases, even when none is ready.
    EXPECT_EQ(ads.ShowRewardedCalls(), std::vector<PLACE>{PLACE::DailyBonus});
}

INSTANTIATE_TEST_SUITE_P(Ads, DailyBonusAdsClaim,
                         ::testing::Values(AdsClaimCase{"Watched", true, 20, 2}, AdsClaimCase{"Failed", false, 10, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyBonusPopupTest, ClosesHalfASecondAfterTheClaim) {
    DailyBonusPopup* popup = OpenOn(2026, 3, 10);
    ASSERT_TRUE(popup);
    Click(popup->_doubleButtonClaim.Get());
    // Twenty frames of 0.02 s make 0.4 s, short of the half second. The next twenty bring it to
    // 0.8 s, past it.
    PassFrames(20, 0.02);
    EXPECT_TRUE(popups->GetCurrentPopup<DailyBonusPopup>());
    PassFrames(20, 0.02);
    EXPECT_FALSE(popups->GetCurrentPopup<DailyBonusPopup>());
}

TEST_F(DailyBonusPopupTest, TheButtonOpensTheVipWeekForAVipPlayerElseTheDailyWeek) {
    // Used here for its setup, the running economy and the loaded service; the popup it opens is
    // closed again so that the button starts from an empty screen.
    OpenOn(2026, 3, 10);
    popups->CloseAllPopups();
    World().Step();
    Engine::SceneObject& object = CreateObject("DailyButton");
    object.AddComponent<Engine::UI::Button>();
    auto& button = object.AddComponent<Economy::DailyRewardButton>();
    World().Step();

    button.OnButtonClick();
    World().Step(2);
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::DailyBonusPopup));
    popups->CloseAllPopups();
    World().Step();

    // A VIP balance of 1 is enough to switch the same button, without a restart, to the other
    // popup.
    ledger->SetCurrencyBalance(CURRENCY::Vip, 1, REASON::Cheat, "", PLACE::Project);
    button.OnButtonClick();
    World().Step(2);
    EXPECT_TRUE(popups->IsPopupShowing(POPUP::VipDailyBonusPopup));
}

}  // namespace
}  // namespace Tintora::EconomyTests
