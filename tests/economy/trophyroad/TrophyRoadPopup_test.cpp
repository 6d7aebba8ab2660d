// The trophy road's popup over real templates, opened with the lobby's button: the states its
// steps show, a take that grants once however quickly it is tapped and turns the step to taken,
// and the step ladder's take.

#include <gtest/gtest.h>

#include "economy/EconomyPopupsSupport.h"
#include "economy/steprewards/ProgressRewardsManager.h"
#include "economy/steprewards/StepLadderView.h"
#include "economy/trophyroad/TrophyRewardView.h"
#include "economy/trophyroad/TrophyRoadButton.h"
#include "economy/trophyroad/TrophyRoadPopup.h"
#include "economy/trophyroad/TrophyRoadRewardsManager.h"
#include "economy/trophyroad/TrophyRoadSupport.h"
#include "economy/trophyroad/TrophyStepView.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::TrophyRoadPopup;
using Look = Economy::TrophyRewardView::Look;

// The tests open the real popup through its button and tap its take buttons, then compare what the
// views show with the ledger's balance. Both the road and the ladder measure progress by the count
// of finished pictures, set to 2, so steps 1 and 2 are reached and step 3 is not. Configurations
// have to be written before their managers load, and the managers loaded before the popup opens.
// The popup needs a few frames to appear, while the result of a take is checked without stepping
// any.
class TrophyRoadPopupTest : public EconomyPopupsTest {
protected:
    // January's road of steps 1, 2 and 3 reached by finished pictures, and a ladder of steps 1
    // and 3 giving 100 and 300 coins; two pictures finished. The popup opened with the button.
    TrophyRoadPopup* Open() {
        StartEconomy(0, "{}", TrophyCurrencies);
        WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(1, {1, 2, 3}), "103"));
        WriteConfig("ProgressRewardsManager", R"({"RewardsSteps":[
            {"StepId":1,"Rewards":[{"currencyId":"Coins","count":100}]},
            {"StepId":3,"Rewards":[{"currencyId":"Coins","count":300}]}]})");
        LoadService<Economy::TrophyRoadRewardsManager>("TrophyRoadRewardsManager");
        LoadService<Economy::ProgressRewardsManager>("ProgressRewardsManager");
        ledger->SetCurrencyBalance(CURRENCY::ContentCompleted, 2, REASON::Cheat, "", PLACE::Project);
        Engine::SceneObject& object = CreateObject("TrophyButton");
        object.AddComponent<Engine::UI::Button>();
        auto& button = object.AddComponent<Economy::TrophyRoadButton>();
        World().Step();
        button.OnButtonClick();
        World().Step(2);
        return popups->GetCurrentPopup<TrophyRoadPopup>();
    }
    // Here step is an index into the popup's list, not a step number: index 0 is the road's step
    // 1. isVip picks between the step's two rewards.
    static Economy::TrophyRewardView& Reward(const TrophyRoadPopup& popup, size_t step, bool isVip) {
        return *popup.Steps()[step]->Reward(isVip);
    }
    static std::vector<Look> Looks(const TrophyRoadPopup& popup, bool isVip) {
        std::vector<Look> looks;
        for (size_t step = 0; step < popup.Steps().size(); ++step) looks.push_back(Reward(popup, step, isVip).CurrentLook());
        return looks;
    }
};

TEST_F(TrophyRoadPopupTest, ATakeGrantsOnceHoweverQuicklyTappedAndTheStepShowsTaken) {
    TrophyRoadPopup* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->Steps().size(), 3u);
    // Steps 1 and 2 are both reached, but one at a time is offered: step 2 stays Ready until step
    // 1 is taken, then turns to Take.
    EXPECT_EQ(Looks(*popup, false), (std::vector<Look>{Look::Take, Look::Ready, Look::NotReached}));
    EXPECT_EQ(Looks(*popup, true), (std::vector<Look>{Look::Locked, Look::Locked, Look::Locked}))
        << "the VIP rewards are kept for VIP players";

    Engine::UI::Button* take = Reward(*popup, 0, false)._takeButton.Get();
    Click(take);
    // Fires the handler directly in the same frame, so the second tap arrives even though the
    // first has already hidden the button. It must neither repeat step 1 nor fall through to step
    // 2, which is still at Take below.
    take->OnClick().Invoke();

    EXPECT_EQ(Coins(), 1);
    EXPECT_EQ(Looks(*popup, false), (std::vector<Look>{Look::Collected, Look::Take, Look::NotReached}));
    EXPECT_FALSE(take->GameObject().ActiveSelf());
    EXPECT_TRUE(Reward(*popup, 0, false)._collectedMark->ActiveSelf());
}

TEST_F(TrophyRoadPopupTest, TheLaddersTakeTakesItsReachedStepOnce) {
    TrophyRoadPopup* popup = Open();
    ASSERT_TRUE(popup);
    Economy::StepLadderView& ladder = *popup->_ladder;
    EXPECT_EQ(ladder.StepToTake(), 1);

    Click(ladder._takeButton.Get());
    // A second tap in the same frame, again straight to the handler. Step 1 gives 100 coins, so
    // 200 would mean a repeated grant and 400 that step 3 was taken as well.
    ladder._takeButton->OnClick().Invoke();

    EXPECT_EQ(Coins(), 100);
    // Zero stands for no step to take.
    EXPECT_EQ(ladder.StepToTake(), 0) << "step 3 is not reached with two pictures";
    EXPECT_FALSE(ladder._takeButton->GameObject().ActiveSelf());
    EXPECT_TRUE(ladder._bar->ActiveSelf());
    // With nothing to take, the bar replaces the button and shows the finished pictures against
    // the next step: 2 of the 3 needed.
    EXPECT_EQ(ladder._barText->text(), "2 / 3");
}

}  // namespace
}  // namespace Tintora::EconomyTests
