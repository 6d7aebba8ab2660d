// The rewards along a picture's progress: which stages a picture gives as it is coloured, the
// final chest at the completion, the switches that turn them off, what the popup shows with coins
// off, the waits that end once no popup can come, the touch lock of a stopped queue walk, the
// thresholds refused at load, and a stage that survives a game killed with its popup open.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/screen/UITouchBlockerHandler.h"
#include "economy/progressrewards/ProgressRewardsSupport.h"
#include "economy/progressrewards/StageRewardContents.h"

namespace Tintora::EconomyTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Waits for the task within a generous number of frames; its result, none when it did not end.
std::optional<bool> StepUntilDone(TestSupport::SteppedLoop& world, const Engine::Task<bool>& task, int frames = 600) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) world.Step();
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
}

TEST_F(ProgressRewardsTest, APictureOpenedAt30PercentGivesOnlyTheLaterStagesOneAChangeAtATime) {
    Start(Config({25, 50, 75}));
    std::vector<std::string> opened;
    rewards->OnPlayScreenOpened().Subscribe([&](int stages, float progress, bool hasFinal) {
        opened.push_back(std::to_string(stages) + " " + std::to_string(progress).substr(0, 4) + (hasFinal ? " final" : ""));
    });
    Open(0.3f);
    EXPECT_EQ(rewards->CurrentStage(), 1);
    EXPECT_THAT(opened, ElementsAre("3 0.30 final"));

    Progress(0.4f);
    EXPECT_EQ(Shown(), nullptr);
    // From 40 to 80 in one change: only the 50 % chest.
    Progress(0.8f);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Given(0), 0u);
    EXPECT_EQ(Given(1), 1u);
    EXPECT_EQ(Given(2), 0u);
    EXPECT_EQ(Economy::DescribeRewards(Shown()->CurrentReward()), "10 Coins");
    EXPECT_EQ(Coins(), 10) << "the chest was opened with its rewards applied";
    Collect();
    // The 75 % chest follows at the next change.
    Progress(0.85f);
    EXPECT_EQ(Given(2), 1u);
    Collect();
    EXPECT_EQ(Coins(), 20);
    for (const std::string& error : log.Messages(Engine::LogLevel::Error)) {
        EXPECT_FALSE(error.starts_with("ContentProgressRewardService")) << error;
    }
}

TEST_F(ProgressRewardsTest, TheFinalChestWaitsForTheCompletionWhichGoesOnOnceItWasShownAndClosed) {
    Start(Config({50}));
    Open(0.0f);
    Progress(0.6f);
    Collect();
    Progress(1.0f);
    EXPECT_THAT(rewards->WaitingStages(), ElementsAre(1)) << "the final stage waits";
    World().Step(CloseFrames);
    EXPECT_EQ(Shown(), nullptr);

    const Engine::Task<bool> done = rewards->GiveProgressFinalReward();
    World().Step(CloseFrames);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Economy::DescribeRewards(Shown()->CurrentReward()), "100 Coins, 2 Hint");
    EXPECT_FALSE(done.IsCompleted()) << "the completion waits while the popup is open";
    Collect();
    EXPECT_EQ(StepUntilDone(World(), done), true);
    EXPECT_EQ(Given(1), 1u);
    EXPECT_EQ(Coins(), 110);
    EXPECT_EQ(Hints(), 2);

    // A completion that runs again (its end was not seen) gives no second final chest.
    const Engine::Task<bool> again = rewards->GiveProgressFinalReward();
    EXPECT_EQ(StepUntilDone(World(), again), true);
    EXPECT_EQ(Given(1), 1u);
    EXPECT_EQ(Coins(), 110);
}

TEST_F(ProgressRewardsTest, ASwitchCurrencyTurnsTheFeatureOffAndTheCompletionDoesNotWait) {
    for (const CURRENCY switchCurrency : {CURRENCY::Vip, CURRENCY::DisableProgressReward, CURRENCY::DisableProgressRewardVip}) {
        SCOPED_TRACE(EnumToString(switchCurrency));
        Restart();
        Start(Config({25}));
        ledger->SetCurrencyBalance(switchCurrency, 1, REASON::Cheat, "", PLACE::Project);
        Open(0.0f);
        EXPECT_FALSE(rewards->EnableContentProgress());
        Progress(0.5f);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_EQ(Given(0), 0u);
        const Engine::Task<bool> done = rewards->GiveProgressFinalReward();
        ASSERT_TRUE(done.IsCompleted());
        EXPECT_TRUE(done.Result());
        EXPECT_EQ(Coins(), 0);
    }
}

TEST_F(ProgressRewardsTest, WithCoinsOffTheStagePopupShowsOnlyWhatIsNotCoins) {
    Start(Config({}), false);
    Open(0.5f);
    const Engine::Task<bool> done = rewards->GiveProgressFinalReward();
    World().Step(CloseFrames);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Economy::DescribeRewards(Shown()->CurrentReward()), "2 Hint");
    Collect();
    EXPECT_EQ(StepUntilDone(World(), done), true);
}

// Each of these leaves no reward popup to come: the completion goes on all the same.
TEST_F(ProgressRewardsTest, TheFinalRewardAndTheQueueWalkEndWhenNoPopupCanCome) {
    struct Case {
        const char* name;
        std::string config;
        bool lockRewards;
        bool openPicture;
        // Progress changes before the completion (the final stage waits in the queue).
        std::vector<float> changes;
    };
    const Case cases[] = {
        {"no final chest", Config({25}, ""), false, true, {}},
        {"an unknown final chest", Config({25}, "nowhere"), false, true, {}},
        {"rewards locked", Config({25}), true, true, {}},
        {"no picture opened", Config({25}), false, false, {}},
        {"the final stage queued, unknown", Config({25}, "nowhere"), false, true, {0.3f, 1.0f}},
        {"the final stage queued, locked", Config({25}), true, true, {0.3f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Start(c.config);
        rewards->SetRewardsLocked(c.lockRewards);
        if (c.openPicture) Open(0.0f);
        for (const float progress : c.changes) {
            Progress(progress);
            if (Shown()) Collect();
        }
        const Engine::Task<bool> done = rewards->GiveProgressFinalReward();
        EXPECT_EQ(StepUntilDone(World(), done), true);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_THAT(rewards->WaitingStages(), IsEmpty());
        EXPECT_EQ(Core::UITouchBlockerHandler::ActiveLockCount(), 0);
    }
}

TEST_F(ProgressRewardsTest, AQueueWalkStoppedWhileItWaitsGivesItsTouchLockBack) {
    Start(Config({}));
    Open(0.5f);
    Progress(1.0f);
    ASSERT_THAT(rewards->WaitingStages(), ElementsAre(0));
    rewards->GiveProgressFinalReward().Forget();
    EXPECT_EQ(Core::UITouchBlockerHandler::ActiveLockCount(), 1) << "the walk locks touch before the popup";
    // The walk stops with its owner, in the middle of its wait.
    rewards->GameObject().SetActive(false);
    EXPECT_EQ(Core::UITouchBlockerHandler::ActiveLockCount(), 0);
    World().Step(CloseFrames);
    EXPECT_EQ(Core::UITouchBlockerHandler::ActiveLockCount(), 0);
}

TEST_F(ProgressRewardsTest, ThresholdsThatDoNotRiseStrictlyWithinTheBarAreRefusedAtLoad) {
    struct Case {
        std::vector<int> configured;
        std::vector<float> kept;
        const char* refused;
    };
    const Case cases[] = {
        {{25, 25, 50}, {0.25f, 0.5f},
         "ContentProgressRewardService: reward set 0: stage 1 (small) at 25% is refused: thresholds must rise "
         "strictly within 1% to 100%, the stage before it is at 25%"},
        {{0, 30}, {0.3f}, "stage 0 (small) at 0% is refused"},
        {{60, 40, 80}, {0.6f, 0.8f}, "stage 1 (small) at 40% is refused"},
        {{50, 120}, {0.5f}, "stage 1 (small) at 120% is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        Restart();
        log.Clear();
        Start(Config(c.configured));
        EXPECT_TRUE(log.ContainsSubstring(c.refused));
        int stageCount = -1;
        rewards->OnPlayScreenOpened().Subscribe([&](int stages, float, bool) { stageCount = stages; });
        Open(0.0f);
        ASSERT_EQ(stageCount, static_cast<int>(c.kept.size()));
        for (size_t i = 0; i < c.kept.size(); ++i) EXPECT_FLOAT_EQ(rewards->GetStagePercent(static_cast<int>(i)), c.kept[i]);
    }
}

// The game is killed while the stage's popup is open: the run ends there, and the next run opens
// the picture with progress from before the stage (the picture's files are written apart).
TEST_F(ProgressRewardsTest, AStageAndWhatItGrantedLandInOneWriteAndAreGivenOnceAcrossAKill) {
    Start(Config({25, 50}));
    Open(0.1f);
    const int writesBefore = save->Writes();
    Core::EventsManager::Instance().Publish<float>(ProgressEvents::ProgressChanged, 0.3f);
    EXPECT_EQ(save->Writes(), writesBefore + 1) << "the mark, the chest and its coins in one write";
    World().Step(SettleFrames);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Coins(), 10);

    Restart();
    log.Clear();
    Start(Config({25, 50}));
    EXPECT_EQ(Coins(), 10) << "the reward is on the device";
    Open(0.2f);
    EXPECT_EQ(rewards->CurrentStage(), 1);
    Progress(0.3f);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Given(0), 0u) << "not given a second time";
    Progress(0.6f);
    EXPECT_EQ(Given(1), 1u);
    Collect();
    EXPECT_EQ(Coins(), 20);
}

// The stages taken stay with the picture's progress: opened again at any progress (also none, as
// after a kill before its files were first written), it gives them no second time; restarted
// or deleted, it is coloured anew and gives them again.
TEST_F(ProgressRewardsTest, AStageTakenIsNotGivenAgainUntilThePictureIsRestartedOrDeleted) {
    Start(Config({50}));
    Open(0.0f);
    Progress(0.6f);
    Collect();
    Progress(1.0f);
    const Engine::Task<bool> done = rewards->GiveProgressFinalReward();
    World().Step(CloseFrames);
    Collect();
    ASSERT_EQ(StepUntilDone(World(), done), true);
    EXPECT_EQ(Coins(), 110);
    for (const float reopened : {1.0f, 0.3f, 0.0f}) {
        Open(reopened);
        EXPECT_EQ(rewards->CurrentStage(), 2) << reopened;
    }

    int expectedCoins = 110;
    size_t given = 1;
    for (const bool restarted : {true, false}) {
        SCOPED_TRACE(restarted ? "restarted" : "deleted");
        auto& event = restarted ? contents->ContentProgressDeletedEvent() : contents->ContentDeletedEvent();
        event.Raise("another picture");
        Open(0.0f);
        EXPECT_GE(rewards->CurrentStage(), 1) << "another picture's deletion leaves this one's stages";
        event.Raise(Picture);
        Open(0.0f);
        EXPECT_EQ(rewards->CurrentStage(), 0);
        Progress(0.6f);
        EXPECT_EQ(Given(0), ++given);
        Collect();
        EXPECT_EQ(Coins(), expectedCoins += 10);
    }
}

}  // namespace
}  // namespace Tintora::EconomyTests
