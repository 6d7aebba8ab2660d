// The step ladder of steps 5, 10 and 20: where a progress value stands between the steps, a take
// of a higher step that collects the lower ones, the refused takes, and a take's grant and record
// reaching the save in one write.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/steprewards/ProgressRewardsManager.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::ProgressRewardsManager;
using State = Economy::IProgressRewardsManager::STEP_REWARD_STATE;
using ::testing::Contains;
using ::testing::HasSubstr;

class StepLadderTest : public EconomyTest {
protected:
    StepLadderTest() {
        WriteConfig("CurrencyService", R"({"CurrencyTypes":[{"UniqueID":"Coins","DefaultValue":0},
            {"UniqueID":"Hint","DefaultValue":0}]})");
        // Step n gives n coins; step 10 also a hint.
        WriteConfig("ProgressRewardsManager", R"({"RewardsSteps":[
            {"StepId":5,"Rewards":[{"currencyId":"Coins","count":5}]},
            {"StepId":10,"Rewards":[{"currencyId":"Coins","count":10},{"currencyId":"Hint","count":1}]},
            {"StepId":20,"Rewards":[{"currencyId":"Coins","count":20}]}]})");
        Launch();
    }

    // A new run: the ledger and the ladder loaded over the stored save.
    void Launch() {
        Restart();
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        ladder = &LoadService<ProgressRewardsManager>("ProgressRewardsManager");
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }

    Economy::CurrencyService* ledger = nullptr;
    ProgressRewardsManager* ladder = nullptr;
};

struct ProgressCase {
    int step;
    int last;
    int next;
};

TEST_F(StepLadderTest, AProgressValueStandsBetweenTheStepBeforeTheNextStepAndThatStep) {
    for (const ProgressCase& c : {ProgressCase{12, 10, 20}, ProgressCase{3, 0, 5}, ProgressCase{5, 5, 10},
                                  ProgressCase{25, 0, 0}, ProgressCase{20, 0, 0}}) {
        const Economy::StepRewardProgress progress = ladder->getStepRewardsProgress(c.step);
        EXPECT_EQ(progress.lastStep, c.last) << c.step;
        EXPECT_EQ(progress.currentStep, c.step) << c.step;
        EXPECT_EQ(progress.nextStep, c.next) << c.step;
    }
}

TEST_F(StepLadderTest, TakingAHigherStepFirstCollectsTheLowerOnesAndGrantsOnlyItsOwnRewards) {
    int taken = 0;
    ladder->RewardsTaked().Subscribe([&taken] { ++taken; });
    EXPECT_EQ(ladder->getStepState(5), State::Available);

    ladder->TakeStepReward(20);

    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(taken, 1);
    for (const int step : {5, 10, 20}) EXPECT_EQ(ladder->getStepState(step), State::Collected) << step;
    EXPECT_EQ(ladder->getStepState(7), State::None);
    EXPECT_THAT(journal, Contains(HasSubstr("pr_content_id=20 pr_content_type=ProgressRewards pr_currency=Coins")));
    EXPECT_THAT(journal, Contains(HasSubstr("pr_placement=Progress")));

    ladder->TakeStepReward(10);
    ladder->TakeStepReward(30);
    EXPECT_EQ(Coins(), 20) << "a step taken and a step the ladder lacks grant nothing";
    EXPECT_EQ(taken, 1);
    EXPECT_TRUE(log.ContainsSubstring("ProgressRewardsManager: rewards already received, step 10"));
    EXPECT_TRUE(log.ContainsSubstring("ProgressRewardsManager: no rewards at step 30"));
}

// The ledger asks for a write of its own at each grant: under the take's hold, the one write
// made holds the balance and the step's record together, so a game killed at any moment never
// finds the coins without the record (and gives the step again).
TEST_F(StepLadderTest, AStepsGrantAndItsRecordReachTheSaveInOneWriteAndAreGivenOnce) {
    const int writes = save->Writes();

    ladder->TakeStepReward(10);

    EXPECT_EQ(save->Writes(), writes + 1);
    EXPECT_EQ(document.root["ProgressRewards"]["LastTakeStep"], 10);
    Launch();
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(ladder->getStepState(10), State::Collected);
    ladder->TakeStepReward(10);
    EXPECT_EQ(Coins(), 10);
}

}  // namespace
}  // namespace Tintora::EconomyTests
