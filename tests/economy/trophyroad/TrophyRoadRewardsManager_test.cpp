// The monthly trophy road on the stepped clock: the states of both tracks around a take, a player
// who is not VIP, a new month that starts the season anew, the season's end, stored flags fitted
// to the road's length, and what is refused: a step not on the road, a month without a road, a
// second take, and a take's grant and flag reaching the save apart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/ledger/CurrencyService.h"
#include "economy/trophyroad/TrophyRoadRewardsManager.h"
#include "economy/trophyroad/TrophyRoadSupport.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::TrophyRoadRewardsManager;
using State = Economy::ITrophyRoadRewardsManager::STEP_REWARD_STATE;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int April = 4;
constexpr int May = 5;

// The fixture for the monthly road. A test writes the road's configuration, stores old progress if
// it needs some, and only then calls PlayOn, because the services read both when they load.
class TrophyRoadTest : public EconomyTest {
protected:
    TrophyRoadTest() { WriteConfig("CurrencyService", TrophyCurrencies); }

    // A new run on that day of 2026: the ledger (with that Level balance) and the road loaded.
    TrophyRoadRewardsManager& PlayOn(int month, int day, int level = 25, int vip = 1) {
        // The order matters: the run starts afresh, then the clock is set, then the services load.
        // The road takes its month from the clock, so a date set after line-up of the services
        // would come too late for the season check made at load.
        Restart();
        Clock().SetUtcNowTicks(TicksOf(2026, month, day));
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        // Level is the progress currency of a configuration that names no other. At the default
        // 25, steps 10 and 20 are reached and step 30 is not.
        ledger->SetCurrencyBalance(CURRENCY::Level, level, REASON::Cheat, "", PLACE::Project);
        ledger->SetCurrencyBalance(CURRENCY::Vip, vip, REASON::Cheat, "", PLACE::Project);
        // Each call replaces both pointers, so a test that plays on a second day must read through
        // the members again and keep no reference from the earlier run.
        road = &LoadService<TrophyRoadRewardsManager>("TrophyRoadRewardsManager");
        return *road;
    }
    // Reads one track at steps 10, 20 and 30 in that order, so the result lines up with the
    // three-step road most of these tests configure. PlayOn must have run first, as road is null
    // until then.
    std::vector<State> States(bool isVip) {
        std::vector<State> states;
        for (const int step : {10, 20, 30}) states.push_back(road->getStepState(step, isVip));
        return states;
    }
    int Coins() const { return ledger->GetCurrency(CURRENCY::Coins); }
    int Hints() const { return ledger->GetCurrency(CURRENCY::Hint); }
    // Puts progress into the save document as if an earlier run had left it. The flags are in road
    // order, one entry per step, and the last taken step is 10 on both tracks. It has to come
    // before PlayOn, which loads what is stored here.
    void StoreProgress(int season, const Core::JsonValue& flags) {
        document.root["TrophyRoadProgress"] = {{"LastStepRewardTaken", 10},
                                               {"LastVipStepRewardTaken", 10},
                                               {"CurrentSeason", season},
                                               {"RewardsData", flags}};
    }
    static Core::JsonValue Flags(bool common, bool vip) {
        return {{"IsCommonRewardTaked", common}, {"IsVipRewardTaked", vip}};
    }

    // Both stay null until PlayOn. The season-end test loads its own manager and uses neither.
    Economy::CurrencyService* ledger = nullptr;
    TrophyRoadRewardsManager* road = nullptr;
};

TEST_F(TrophyRoadTest, TakingTheFirstCommonStepMakesTheNextCommonStepCollectableAndLeavesTheVipTrack) {
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, {10, 20, 30})));
    PlayOn(April, 10);
    // With Level at 25, step 10 is reached and is the first one not taken, so it can be collected.
    // Step 20 is reached too but waits behind step 10, hence Available. Step 30 lies above 25, so
    // it is NotReached.
    const std::vector<State> before{State::CanCollect, State::Available, State::NotReached};
    EXPECT_EQ(States(false), before);
    EXPECT_EQ(States(true), before);
    // 15 is below the level but is not a step of this road, so it has no state at all.
    EXPECT_EQ(road->getStepState(15, false), State::None);

    road->TakeStepReward(10, false);

    // Step n pays n coins on the common track and n hints on the VIP track, so 10 coins and no
    // hints show that just the common reward was paid.
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Hints(), 0);
    EXPECT_THAT(States(false), ElementsAre(State::Collected, State::CanCollect, State::NotReached));
    EXPECT_EQ(States(true), before);
    EXPECT_TRUE(road->IsRewardTaked(10, false));
    EXPECT_FALSE(road->IsRewardTaked(10, true));
    // This is the position in the road, not the step's id: step 10 is the first entry, hence 0.
    EXPECT_EQ(road->GetLastTakenStepIndex(), 0);
}

TEST_F(TrophyRoadTest, ForAPlayerWhoIsNotVipTheNextVipStepIsOnlyAvailable) {
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, {10, 20, 30})));
    // The last argument leaves the Vip balance at 0, while the level still reaches step 10. The
    // two tracks can then differ only through the VIP balance.
    PlayOn(April, 10, 25, 0);

    EXPECT_EQ(road->getStepState(10, true), State::Available);
    EXPECT_EQ(road->getStepState(10, false), State::CanCollect);
}

TEST_F(TrophyRoadTest, AprilsProgressReadInMayStartsTheSeasonAnewOnMaysRoad) {
    WriteConfig("TrophyRoadRewardsManager",
                TrophyConfig(TrophyRoad(April, {10, 20}) + "," + TrophyRoad(May, {5, 10, 15})));
    // Two entries for April's two steps, with the first taken on both tracks. May's road has three
    // steps, so neither the flags nor their number may carry over.
    StoreProgress(April, {Flags(true, true), Flags(true, false)});
    PlayOn(May, 3);

    EXPECT_EQ(road->GetCurrentRoadId(), "road_5");
    const Economy::TrophyRoadRewardsSaveVO& progress = road->SaveVO();
    EXPECT_EQ(progress.CurrentSeason, May);
    // StoreProgress left 10 in both fields, so 0 here comes from the new season and not from the
    // stored data.
    EXPECT_EQ(progress.LastStepRewardTaken, 0);
    EXPECT_EQ(progress.LastVipStepRewardTaken, 0);
    // An assertion that stops the test, since an empty list would let the loop below pass without
    // checking a flag.
    ASSERT_EQ(progress.RewardsData.size(), 3u);
    for (const Economy::TrophyRoadRewardData& flags : progress.RewardsData) {
        EXPECT_FALSE(flags.IsCommonRewardTaked || flags.IsVipRewardTaked);
    }
    EXPECT_EQ(document.root["TrophyRoadProgress"]["CurrentSeason"], May) << "the new season is saved";
    // Step 10 was taken in April but counts as new in May. Level 25 reaches it, yet May's road
    // begins with step 5, which has to be collected first, so step 10 is just Available.
    EXPECT_EQ(road->getStepState(10, false), State::Available);
    EXPECT_EQ(road->getStepState(5, false), State::CanCollect);
}

// A UTC moment and the player's offset from UTC, with the local date whose midnight should be the
// season's end.
struct SeasonEndCase {
    int64_t utcTicks;
    int64_t offsetHours;
    int endYear;
    int endMonth;
    int endDay;
};

TEST_F(TrophyRoadTest, TheSeasonEndsAtMidnightStartingTheMonthsLastLocalDay) {
    // The list of roads is left empty: the season's end follows from the calendar alone.
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(""));
    // A leap February at its start and in its last hour, a common February, and the year's last
    // day, where finding the month's end must not slip into the next year. At 23:00 on 29 February
    // the end is still that day's 00:00, which the clock has already passed.
    const SeasonEndCase cases[] = {
        {TicksOf(2028, 2, 1, 0), 0, 2028, 2, 29},
        {TicksOf(2028, 2, 29, 23), 0, 2028, 2, 29},
        {TicksOf(2026, 2, 14), 0, 2026, 2, 28},
        {TicksOf(2026, 12, 31, 23), 0, 2026, 12, 31},
        // Already 1 March where the player is.
        {TicksOf(2028, 2, 29, 22), 3, 2028, 3, 31},
    };
    // One manager serves all the cases, so the end has to be worked out from the clock at the time
    // of each call and not kept from the load.
    const auto& manager = LoadService<TrophyRoadRewardsManager>("TrophyRoadRewardsManager");
    for (const SeasonEndCase& c : cases) {
        Clock().SetUtcNowTicks(c.utcTicks);
        // Hours become ticks by way of seconds. In the last case 22:00 UTC on 29 February plus 3
        // hours is 01:00 on 1 March, so the season ends on 31 March.
        Clock().SetUtcOffsetTicks(c.offsetHours * 3600 * Engine::TicksPerSecond);
        const Engine::DateTime end = manager.GetSeasonEndTime();
        EXPECT_EQ(end, Engine::DateTime(c.endYear, c.endMonth, c.endDay, 0, 0, 0, 0, Engine::DateTimeKind::Local))
            << end.Year() << "-" << end.Month() << "-" << end.Day() << " " << end.Hour();
    }
}

// A road's steps and the name of its case. The name becomes part of the test's name, so googletest
// needs it to be unique and without spaces or punctuation.
struct RoadLengthCase {
    const char* name;
    std::vector<int> steps;
};

class TrophyRoadLength : public TrophyRoadTest, public ::testing::WithParamInterface<RoadLengthCase> {};

TEST_P(TrophyRoadLength, StoredFlagsAreFittedToTheRoadAtLoadKeepingTheEntriesOfTheStepsThatStay) {
    const std::vector<int>& steps = GetParam().steps;
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, steps)));
    // Four stored entries against a road of six or three steps. The first three differ from one
    // another, so an entry that moved to another step would show. The stored month equals the
    // month played, which keeps the new-season reset out of this test.
    StoreProgress(April, {Flags(true, false), Flags(false, true), Flags(true, true), Flags(true, true)});
    PlayOn(April, 10);

    const std::vector<Economy::TrophyRoadRewardData>& flags = road->SaveVO().RewardsData;
    // The lines below index into the list, so a wrong length must end the test here.
    ASSERT_EQ(flags.size(), steps.size());
    EXPECT_TRUE(flags[0].IsCommonRewardTaked && !flags[0].IsVipRewardTaked);
    EXPECT_TRUE(!flags[1].IsCommonRewardTaked && flags[1].IsVipRewardTaked);
    EXPECT_TRUE(flags[2].IsCommonRewardTaked && flags[2].IsVipRewardTaked);
    // Entries 4 and 5 of the six-step road had nothing stored and must start untaken. On the
    // three-step road the loop does not run.
    for (size_t i = 4; i < flags.size(); ++i) EXPECT_FALSE(flags[i].IsCommonRewardTaked || flags[i].IsVipRewardTaked) << i;
    EXPECT_EQ(document.root["TrophyRoadProgress"]["RewardsData"].size(), steps.size()) << "the fitted flags are saved";
    EXPECT_EQ(road->SaveVO().LastStepRewardTaken, 10) << "the month's progress stays";
}

// From four stored entries, Grown has to add two and Shrunk has to drop the last one.
INSTANTIATE_TEST_SUITE_P(Roads, TrophyRoadLength,
                         ::testing::Values(RoadLengthCase{"Grown", {10, 20, 30, 40, 50, 60}},
                                           RoadLengthCase{"Shrunk", {10, 20, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrophyRoadTest, AStepNotOnTheRoadIsNeitherTakenNorLookedUpPastTheFlags) {
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, {10, 20, 30})));
    PlayOn(April, 10);

    // 15 falls between two steps and 40 lies beyond the last, so a lookup has to cope with a miss
    // in both places.
    EXPECT_FALSE(road->IsRewardTaked(15, false));
    EXPECT_FALSE(road->IsRewardTaked(40, true));
    // The VIP track would pay in hints, which is why the hint balance is the one checked
    // afterwards.
    road->TakeStepReward(40, true);

    EXPECT_EQ(Hints(), 0);
    EXPECT_TRUE(log.ContainsSubstring("TrophyRoadRewardsManager: no rewards at step 40"));
}

TEST_F(TrophyRoadTest, AMonthWithoutARoadHasAnEmptyRoadWhoseStepsAreNoneLoggedOnce) {
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, {10, 20, 30})));
    // The configuration has April's road alone, so June finds none.
    PlayOn(6, 10);

    EXPECT_EQ(road->GetCurrentRoadId(), "road_6");
    EXPECT_THAT(road->GetRoadRewards(), IsEmpty());
    EXPECT_EQ(road->getStepState(10, false), State::None);
    EXPECT_EQ(road->getStepState(10, true), State::None);
    EXPECT_FALSE(road->IsRewardTaked(10, false));
    // -1 stands for no step taken, as 0 would mean the first step of the road.
    EXPECT_EQ(road->GetLastTakenStepIndex(), -1);
    // With no neighbouring step to return, both lookups give a reward entry whose StepId is 0, so
    // a caller can read the result without a null check.
    EXPECT_EQ(road->getNextStepRewards(0).StepId, 0);
    EXPECT_EQ(road->getPreviousStepRewards(100).StepId, 0);
    road->TakeStepReward(10, false);
    EXPECT_EQ(Coins(), 0);
    // Many calls above ask for the missing road, yet the exact list allows a single error for the
    // whole run.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("TrophyRoadRewardsManager: the configuration has no road road_6: this month's trophy road is empty"));
}

TEST_F(TrophyRoadTest, ASecondTakeOfAStepGrantsNothingAndSaysWhy) {
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, {10, 20, 30})));
    PlayOn(April, 10);
    int taken = 0;
    // Counts the announcements: four takes are tried below and two of them pay, so it has to end
    // at 2.
    road->RewardsTaked().Subscribe([&taken] { ++taken; });

    // The first round takes step 10 on both tracks, for 10 coins and 10 hints. The second round is
    // refused on both, each with its own log line.
    for (int tap = 0; tap < 2; ++tap) {
        road->TakeStepReward(10, false);
        road->TakeStepReward(10, true);
    }

    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Hints(), 10);
    EXPECT_EQ(taken, 2);
    EXPECT_TRUE(log.ContainsSubstring("TrophyRoadRewardsManager: rewards already received, step 10"));
    EXPECT_TRUE(log.ContainsSubstring("TrophyRoadRewardsManager: rewards already received, step 10 (VIP)"));
}

TEST_F(TrophyRoadTest, AStepsGrantAndItsFlagReachTheSaveInOneWriteAndAreGivenOnce) {
    WriteConfig("TrophyRoadRewardsManager", TrophyConfig(TrophyRoad(April, {10, 20, 30})));
    PlayOn(April, 10);
    // Counted after PlayOn, because setting balances and loading may write to the save themselves.
    const int writes = save->Writes();

    road->TakeStepReward(10, false);

    // A single write holds both the coins and the flag, so no saved state can have one without the
    // other.
    EXPECT_EQ(save->Writes(), writes + 1);
    EXPECT_EQ(document.root["TrophyRoadProgress"]["RewardsData"][0]["IsCommonRewardTaked"], true);
    // A new run on the next day of the same month. The coins and the flag now come from the save,
    // and the refused take below shows that the restored flag still guards the reward.
    PlayOn(April, 11);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(road->getStepState(10, false), State::Collected);
    road->TakeStepReward(10, false);
    EXPECT_EQ(Coins(), 10);
}

}  // namespace
}  // namespace Tintora::EconomyTests
