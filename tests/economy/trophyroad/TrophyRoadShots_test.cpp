// The trophy road drawn in a real GL window: a road of eight steps with three pictures finished,
// the first step's common reward taken and the next one to take, the VIP rewards locked, and the
// step ladder's card; written to screenshots/ for people to look at.

#include <gtest/gtest.h>

#include "economy/EconomyShotSupport.h"
#include "economy/steprewards/ProgressRewardsManager.h"
#include "economy/trophyroad/TrophyRewardView.h"
#include "economy/trophyroad/TrophyRoadPopup.h"
#include "economy/trophyroad/TrophyRoadRewardsManager.h"
#include "economy/trophyroad/TrophyRoadSupport.h"
#include "economy/trophyroad/TrophyStepView.h"

namespace Tintora::EconomyTests {
namespace {

using Look = Economy::TrophyRewardView::Look;

class TrophyRoadShots : public EconomyShotTest {};

TEST_F(TrophyRoadShots, TheRoadWithItsFirstStepTaken) {
    Clock().SetUtcNowTicks(TicksOf(2026, 4, 12));
    StartEconomy(0, "{}", TrophyCurrencies);
    if (!OpenGl()) GTEST_SKIP() << "no OpenGL ES 3 context on the SDL offscreen video driver";
    Translate({{"TrophyRoadTitle", "Trophy road"},
               {"TrophySeasonEnds", "Season ends {0}"},
               {"TrophyPictures", "Pictures finished: {0}"},
               {"TrophyColumnPictures", "Pictures"},
               {"TrophyColumnReward", "Reward"},
               {"TrophyColumnVip", "VIP"},
               {"TrophyTake", "Take"},
               {"TrophyReady", "Ready"},
               {"TrophyVipOnly", "VIP"},
               {"StepRewardsTitle", "Step rewards"},
               {"StepRewardReady", "The reward of step {0} is ready"},
               {"StepRewardNext", "Next reward at step {0}"}});
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(4, {1, 2, 3, 5, 8, 12, 16, 20}), "103"));
    WriteConfig("ProgressRewardsManager", R"({"RewardsSteps":[
        {"StepId":3,"Rewards":[{"currencyId":"Hint","count":2}]},
        {"StepId":6,"Rewards":[{"currencyId":"Coins","count":50},{"currencyId":"Hint","count":1}]}]})");
    LoadService<Economy::TrophyRoadRewardsManager>("TrophyRoadRewardsManager");
    LoadService<Economy::ProgressRewardsManager>("ProgressRewardsManager");
    ledger->SetCurrencyBalance(CURRENCY::ContentCompleted, 3, REASON::Cheat, "", PLACE::Project);
    popups->ShowPopupAsync(POPUP::PopupTrophyRoad, UI::PopupShow::STACK).Forget();
    World().Step();
    auto* popup = popups->GetCurrentPopup<Economy::TrophyRoadPopup>();
    ASSERT_TRUE(popup);
    Click(popup->Steps()[0]->Reward(false)->_takeButton.Get());
    Shoot("trophy_road");

    EXPECT_EQ(popup->Steps()[0]->Reward(false)->CurrentLook(), Look::Collected);
    EXPECT_EQ(popup->Steps()[1]->Reward(false)->CurrentLook(), Look::Take);
    EXPECT_EQ(popup->_seasonEndText->text(), "Season ends 30 April");
}

}  // namespace
}  // namespace Tintora::EconomyTests
