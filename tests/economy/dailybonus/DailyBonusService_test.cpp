// The daily bonus's week on the stepped clock: claimed, skipped and new weeks, whole dates
// across a year's end, a clock set back, VIP lines, and reward sets refused at load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "economy/dailybonus/DailyBonusService.h"
#include "economy/dailybonus/DailyBonusSupport.h"
#include "economy/ledger/CurrencyService.h"

namespace Tintora::EconomyTests {
namespace {

using Economy::DailyBonusService;
using Economy::MultiplyCurrencyBonusInfoModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DailyBonusServiceTest : public EconomyTest {
protected:
    // Writes both configs once. Each PlayOn loads its services from them, so a test that needs
    // other lines must write its config before calling PlayOn.
    DailyBonusServiceTest() {
        WriteConfig("CurrencyService", DailyCurrencies);
        WriteConfig("DailyBonusService", DailyConfig(DailyLine("daily", false) + "," + DailyLine("vip", true)));
    }

    // A new run on the date: the ledger and the daily bonus loaded.
    DailyBonusService& PlayOn(int year, int month, int day) {
        Restart();
        // The date is set before either service loads, and the ledger is loaded before the daily
        // bonus.
        Clock().SetUtcNowTicks(NoonOf(year, month, day));
        ledger = &LoadService<Economy::CurrencyService>("CurrencyService");
        return LoadService<DailyBonusService>("DailyBonusService");
    }
    // Opens the week and claims today's day, as the popup does.
    void ClaimOn(int year, int month, int day) {
        // The reference belongs to the run that PlayOn has just begun. A test that needs the
        // service after a later PlayOn or ClaimOn takes the new reference.
        DailyBonusService& daily = PlayOn(year, month, day);
        daily.GetModel("daily");
        ASSERT_TRUE(daily.IsBonusAvailable("daily")) << year << "-" << month << "-" << day;
        daily.UseBonus("daily");
    }

    // Null until the first PlayOn and set again by each one, so it points at the ledger of the
    // latest run.
    Economy::CurrencyService* ledger = nullptr;
};

// Collects one flag of each day, chosen by a pointer to member, so that a whole week can be
// compared in one ElementsAre.
std::vector<bool> Flags(const std::vector<MultiplyCurrencyBonusInfoModel>& models,
                        bool MultiplyCurrencyBonusInfoModel::*flag) {
    std::vector<bool> flags;
    for (const MultiplyCurrencyBonusInfoModel& model : models) flags.push_back(model.*flag);
    return flags;
}

TEST_F(DailyBonusServiceTest, AMissedDayIsSkippedAndGreysTheSeventhWhileTheDaysClaimedStayClaimed) {
    ClaimOn(2026, 3, 10);
    EXPECT_FALSE(PlayOn(2026, 3, 10).IsBonusAvailable("daily")) << "a second claim on the same day";
    // The key is the line's saveKey, which DailyLine builds as "Daily_" and the id. The claim is
    // read from the save document with no explicit save call in between.
    EXPECT_EQ(document.root["Daily_daily"]["IsBonusGiven"][0], true) << "the claim is saved at once";
    ClaimOn(2026, 3, 11);

    DailyBonusService& daily = PlayOn(2026, 3, 13);
    const std::vector<MultiplyCurrencyBonusInfoModel> week = daily.GetModel("daily");

    ASSERT_EQ(week.size(), 7u);
    // NumDay is today's index in the week, not the position of the model that carries it.
    EXPECT_EQ(week[3].NumDay, 3);
    EXPECT_THAT(Flags(week, &MultiplyCurrencyBonusInfoModel::isBonusGiven),
                ElementsAre(true, true, false, false, false, false, false));
    // Index 2 is the missed 12th. Index 6 is skipped as well, because after one lost day the seven
    // rewards no longer fit into the week.
    EXPECT_THAT(Flags(week, &MultiplyCurrencyBonusInfoModel::IsSkipDay),
                ElementsAre(false, false, true, false, false, false, true));
    // Only today can be claimed: the missed day cannot be made up, and the days ahead are not open
    // yet.
    EXPECT_THAT(Flags(week, &MultiplyCurrencyBonusInfoModel::isBonusAvailable),
                ElementsAre(false, false, false, true, false, false, false));
    EXPECT_TRUE(week[6].IsLastDay);
    // Coins are off without the coins service: day 0 shows its hints only.
    ASSERT_EQ(week[0].currencyRewards.rewards.size(), 1u);
    EXPECT_EQ(week[0].currencyRewards.rewards[0].currencyId, "Hint");
}

struct NewWeekCase {
    const char* name;
    std::vector<int> claimDays;  // days after the week's first, each opened and claimed
    std::vector<int> openDays;   // days after the first, each opened without a claim
    int todayIndex;              // today's index in the week at the last opening
};

class DailyBonusNewWeek : public DailyBonusServiceTest, public ::testing::WithParamInterface<NewWeekCase> {};

TEST_P(DailyBonusNewWeek, StartsWhenDue) {
    const NewWeekCase& test = GetParam();
    // Offset 0 is 1 March, so offset 8 is 9 March.
    const auto dayOf = [](int offset) { return 1 + offset; };  // March 2026
    for (int day : test.claimDays) ClaimOn(2026, 3, dayOf(day));
    std::vector<MultiplyCurrencyBonusInfoModel> week;
    // Each opening is a run of its own, and only the last week is kept for the checks. The
    // openings before it still matter for the state they leave in the save.
    for (int day : test.openDays) week = PlayOn(2026, 3, dayOf(day)).GetModel("daily");
    ASSERT_EQ(week.size(), 7u);
    // Read from the first model although today may be index 6, since NumDay holds today's index
    // there too.
    EXPECT_EQ(week[0].NumDay, test.todayIndex);
    EXPECT_TRUE(week[static_cast<size_t>(test.todayIndex)].isBonusAvailable);
}

// The first case opens on 9 March, beyond the seven days begun on the 1st. The second misses the
// 3rd, so its seventh day is greyed and the 7th of March begins a new week. The third claims six
// days in a row, so the seventh is still there to be claimed at index 6.
INSTANTIATE_TEST_SUITE_P(Weeks, DailyBonusNewWeek,
                         ::testing::Values(NewWeekCase{"EightDaysLater", {0}, {8}, 0},
                                           NewWeekCase{"OnTheSeventhDayAfterASkip", {0, 1}, {3, 6}, 0},
                                           NewWeekCase{"NotOnTheSeventhDayWithoutASkip", {0, 1, 2, 3, 4, 5}, {6}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyBonusServiceTest, AWeekEndsWithItsYearAndTheSameDayAYearLaterIsANewDay) {
    // Opened without a claim, so that the week has its first day on 30 December. Counted on from
    // there, 2 January would be index 3, but the year's end cuts the week short.
    PlayOn(2026, 12, 30).GetModel("daily");
    ClaimOn(2026, 12, 31);
    DailyBonusService& january = PlayOn(2027, 1, 2);
    const std::vector<MultiplyCurrencyBonusInfoModel> week = january.GetModel("daily");
    EXPECT_EQ(week[0].NumDay, 0) << "a new week on 2 January";
    EXPECT_TRUE(week[0].isBonusAvailable) << "the claim of 31 December does not block 2 January";

    ClaimOn(2027, 3, 10);
    // 10 March 2027 is day 31 + 28 + 10 = 69 of its year, and 9 March 2028 is day 31 + 29 + 9 =
    // 69. A comparison by day of the year alone would take them for the same day and block the
    // claim.
    DailyBonusService& yearLater = PlayOn(2028, 3, 9);  // the same day of the year in a leap year
    EXPECT_TRUE(yearLater.IsBonusAvailable("daily"));
    EXPECT_EQ(yearLater.GetModel("daily")[0].NumDay, 0);
}

TEST_F(DailyBonusServiceTest, AClockSetBackADayGrantsNothingAgainAndTheNextDayCanBeClaimed) {
    ClaimOn(2026, 3, 10);
    ClaimOn(2026, 3, 11);

    DailyBonusService& back = PlayOn(2026, 3, 10);
    EXPECT_FALSE(back.IsBonusAvailable("daily"));
    const std::vector<MultiplyCurrencyBonusInfoModel> week = back.GetModel("daily");
    // Asked again because GetModel may start a new week for the earlier date, and that must not
    // make the bonus available either.
    EXPECT_FALSE(back.IsBonusAvailable("daily"));
    EXPECT_TRUE(week[0].isBonusGiven) << "today counts as claimed";

    // After the opening on the 10th, the 11th counts as a new day, although it was claimed before
    // the clock went back.
    DailyBonusService& next = PlayOn(2026, 3, 11);
    next.GetModel("daily");
    EXPECT_TRUE(next.IsBonusAvailable("daily"));
}

TEST_F(DailyBonusServiceTest, AVipLineIsClaimedOnlyWhileTheVipBalanceIsAboveZero) {
    DailyBonusService& daily = PlayOn(2026, 3, 10);
    EXPECT_FALSE(daily.IsBonusAvailable("vip"));
    // The same service instance changes its answer at once, so the VIP balance is read when asked
    // and not kept from loading.
    ledger->AddCurrency(CURRENCY::Vip, 1, REASON::Cheat, "", PLACE::Project);
    EXPECT_TRUE(daily.IsBonusAvailable("vip"));
    EXPECT_TRUE(daily.GetModel("vip")[0].isBonusAvailable);
}

TEST_F(DailyBonusServiceTest, ARewardSetOfOtherThanSevenDaysIsRefusedAtLoad) {
    // The two bad lines stand before the good one, so the test also shows that a refused line does
    // not stop those after it from loading.
    WriteConfig("DailyBonusService", DailyConfig(DailyLine("short", false, 6) + "," + DailyLine("long", false, 8) +
                                                 "," + DailyLine("daily", false)));
    DailyBonusService& daily = PlayOn(2026, 3, 10);

    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("DailyBonusService: the line short is refused: its reward set has 6 days, not 7",
                            "DailyBonusService: the line long is refused: its reward set has 8 days, not 7"));
    // A refused line has no week and nothing to claim.
    EXPECT_THAT(daily.GetModel("short"), IsEmpty());
    EXPECT_FALSE(daily.IsBonusAvailable("long"));
    EXPECT_EQ(daily.GetModel("daily").size(), 7u);
}

TEST_F(DailyBonusServiceTest, AStoredWeekOfOtherLengthIsFittedToSevenDays) {
    // One flag is stored where seven are needed, the skip list is empty, and there is no
    // lastDailyDate at all. Indexing these lists by day without fitting them first would run past
    // their end.
    document.root["Daily_daily"] = Core::JsonValue::parse(R"({"IsBonusGiven":[true],"IsSkipDay":[],"FirstDayOfWeek":-1})");
    DailyBonusService& daily = PlayOn(2026, 3, 10);
    EXPECT_EQ(daily.GetModel("daily").size(), 7u);
    daily.UseBonus("daily");
    // The claim writes the fitted list back, so the save holds seven flags from then on.
    EXPECT_EQ(document.root["Daily_daily"]["IsBonusGiven"].size(), 7u);
}

}  // namespace
}  // namespace Tintora::EconomyTests
