// The draws of the daily quests: random rewards (as many lines as drawn, whole passes over the
// currencies, the units spread), the day's type groups (every group reachable), difficult days,
// the test day, the day rewards' cycle, and the countdown's text.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/time/DateTime.h"
#include "progression/quests/QuestCountdown.h"
#include "progression/quests/QuestDayDraw.h"
#include "progression/quests/QuestRewardsDraw.h"

namespace Tintora::ProgressionTests {
namespace {

using Progression::ConfigQuestType;
using Progression::DrawRandomRewards;
using Progression::QuestDayDraw;
using Progression::QuestsServiceConfig;
using Progression::RandomRewardBounds;
using Progression::RewardQuest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each random property is checked over the same seeds 0 to 199, so a failing run can be repeated
// exactly.
constexpr int Seeds = 200;

// One set of inputs for the reward draw; the name becomes the suffix of the generated test's name.
struct RewardsCase {
    const char* name;
    std::vector<std::string> currencies;
    int lines;  // drawn exactly: bounds [lines, lines + 1)
    int units;
};

class RandomRewards : public ::testing::TestWithParam<RewardsCase> {};

// The generator is seeded anew on each pass, so the seed in a failure message is enough to
// reproduce that one draw.
TEST_P(RandomRewards, GiveTheLinesDrawnEachCurrencyEquallyOftenAndTheUnitsSpread) {
    const RewardsCase& test = GetParam();
    for (uint32_t seed = 0; seed < Seeds; ++seed) {
        Engine::Random random(seed);
        // Upper bounds are exclusive, so a width of one leaves a single possible value: 3 lines
        // are asked for as [3, 4) and 7 units as [7, 8).
        const std::vector<RewardQuest> rewards =
            DrawRandomRewards(random, RandomRewardBounds{test.lines, test.lines + 1, test.units, test.units + 1},
                              test.currencies);
        ASSERT_EQ(rewards.size(), static_cast<size_t>(test.lines)) << "seed " << seed;
        std::map<std::string, int> perCurrency;
        int total = 0;
        for (const RewardQuest& line : rewards) {
            EXPECT_GE(line.Count, 1);
            ++perCurrency[line.Id];
            total += line.Count;
        }
        // A line holds at least one unit, so the line count is the floor of the total. Three lines
        // with 1 unit drawn give 3 units, while three lines with 7 units give 7.
        EXPECT_EQ(total, std::max(test.units, test.lines));
        const size_t n = test.currencies.size();
        for (const auto& [currency, count] : perCurrency) {
            // The currencies are used in whole passes and the remainder goes to different ones.
            // Seven lines over three currencies give 7 / 3 = 2, so a currency has 2 or 3 lines.
            // With three lines over five the quotient is 0, and a currency that was drawn has
            // exactly one.
            const int whole = test.lines / static_cast<int>(n);
            EXPECT_TRUE(count == whole || count == whole + 1) << currency << " on " << count << " lines, seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, RandomRewards,
                         ::testing::Values(RewardsCase{"ThreeOfFive", {"Coins", "Hint", "Bomb", "Fill", "Needle"}, 3, 7},
                                           RewardsCase{"AsManyAsCurrencies", {"Coins", "Hint"}, 2, 2},
                                           RewardsCase{"SevenOfThree", {"Coins", "Hint", "Bomb"}, 7, 4},
                                           RewardsCase{"UnitsBelowTheLines", {"Coins", "Hint", "Bomb"}, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RandomRewardsEdges, NoCurrencyOrNoLineGivesNoReward) {
    Engine::Random random(3);
    EXPECT_THAT(DrawRandomRewards(random, {2, 3, 5, 6}, {}), IsEmpty());
    // The line bounds [0, 1) can only yield zero lines, so units and a currency being available
    // makes no difference.
    EXPECT_THAT(DrawRandomRewards(random, {0, 1, 5, 6}, {"Coins"}), IsEmpty());
}

// Builds a usable quest worth three coins. The points set how many flags a drawn quest gets, so
// the default of 1 gives a single false flag.
ConfigQuestType Entry(const std::string& id, const std::string& type, int points = 1) {
    ConfigQuestType entry;
    entry.Id = id;
    entry.Type = type;
    entry.Key = "ContentCompleted";
    entry.CountPoints = points;
    entry.IsUseQuest = true;
    entry.Rewards = {{"Coins", 3}};
    return entry;
}

// One entry per group, so a quest's id tells which group was drawn. "advertising" is spelled in
// lower case on purpose: quest "a" of type "Advertising" is still expected, so types are matched
// without regard to case.
QuestsServiceConfig FiveGroups() {
    QuestsServiceConfig config;
    // With the random rewards off, a drawn quest keeps its entry's own reward, which is why the
    // tests can expect exactly 3 coins.
    config.IsRandomForAllQuests = false;
    config.UsedQuestsTypes = {"Boost", "advertising", "Pattern", "Sticker", "Difficult"};
    config.Quests = {Entry("b", "Boost"), Entry("a", "Advertising"), Entry("p", "Pattern"), Entry("s", "Sticker"),
                     Entry("d", "Difficult")};
    return config;
}

TEST(QuestDayDrawing, ANormalDayHoldsThreeDifferentGroupsAndEveryGroupCanBeDrawnFirstOrLast) {
    const QuestsServiceConfig config = FiveGroups();
    std::set<std::string> first;
    std::set<std::string> last;
    for (uint32_t seed = 0; seed < Seeds; ++seed) {
        Engine::Random random(seed);
        QuestDayDraw draw(config, random, nullptr);
        const std::vector<Progression::SaveQuests> day = draw.DrawDay();
        ASSERT_EQ(day.size(), 3u);
        EXPECT_EQ(std::set<std::string>({day[0].Id, day[1].Id, day[2].Id}).size(), 3u);
        // First and last places are collected over the seeds because a range one too short at
        // either end would leave some group out of one of these sets without making a single day
        // look wrong.
        first.insert(day[0].Id);
        last.insert(day[2].Id);
        EXPECT_THAT(day[0].IsFulfillmentPoints, ElementsAre(false));
        EXPECT_EQ(day[0].Rewards[0].Count, 3);
    }
    EXPECT_EQ(first, (std::set<std::string>{"a", "b", "d", "p", "s"}));
    EXPECT_EQ(last, (std::set<std::string>{"a", "b", "d", "p", "s"}));
}

TEST(QuestDayDrawing, AGroupOfThreeYieldsEachOfThemAndADifficultDayIsThreeOfItsGroup) {
    QuestsServiceConfig config = FiveGroups();
    // A chance of 1 in 1 makes every day difficult. Any quest from another group would therefore
    // show up in the set of drawn ids and fail the comparison.
    config.ChanceGetDifficultTask = 1;
    config.Quests.push_back(Entry("d2", "Difficult"));
    config.Quests.push_back(Entry("d3", "Difficult"));
    std::set<std::string> drawn;
    for (uint32_t seed = 0; seed < Seeds; ++seed) {
        Engine::Random random(seed);
        QuestDayDraw draw(config, random, nullptr);
        for (const Progression::SaveQuests& quest : draw.DrawDay()) drawn.insert(quest.Id);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"d", "d2", "d3"}));
}

TEST(QuestDayDrawing, AOneInFiveChanceMakesADayDifficultOnARollOfFive) {
    QuestsServiceConfig config = FiveGroups();
    config.ChanceGetDifficultTask = 5;
    int difficult = 0;
    for (uint32_t seed = 0; seed < Seeds; ++seed) {
        Engine::Random random(seed);
        // A twin generator with the same seed foretells the draw's first roll. This holds only
        // while the difficult-day roll is the first number the draw takes; another random call
        // ahead of it would shift the sequence and break the match.
        Engine::Random roll(seed);
        const bool expected = roll.RangeInt(1, 6) == 5;
        QuestDayDraw draw(config, random, nullptr);
        const std::vector<Progression::SaveQuests> day = draw.DrawDay();
        // The pool has a single difficult entry, so a difficult day repeats "d" three times
        // instead of coming up short.
        const bool allDifficult = day[0].Id == "d" && day[1].Id == "d" && day[2].Id == "d";
        EXPECT_EQ(allDifficult, expected) << "seed " << seed;
        difficult += allDifficult ? 1 : 0;
    }
    // Both kinds of day must occur over the seeds, otherwise the comparison above would have
    // tested only one branch.
    EXPECT_GT(difficult, 0);
    EXPECT_LT(difficult, Seeds);
}

TEST(QuestDayDrawing, FewerThanThreeTypesGiveNoQuestsAndSayWhy) {
    Engine::LogCapture log;
    QuestsServiceConfig config = FiveGroups();
    // Four names but two usable types: "boost" is "Boost" again and "NoSuchType" has no quest.
    // That is the 2 in the expected message.
    config.UsedQuestsTypes = {"Boost", "Pattern", "NoSuchType", "boost"};
    Engine::Random random(1);
    QuestDayDraw draw(config, random, nullptr);
    EXPECT_THAT(draw.DrawDay(), IsEmpty());
    EXPECT_THAT(draw.DrawTestDay(), IsEmpty());
    EXPECT_TRUE(log.Contains(
        "Select the types of quests to use. There must be at least three types. You only have 2."));
}

TEST(QuestDayDrawing, ATestDayHoldsEveryUsableQuestInPoolOrder) {
    QuestsServiceConfig config = FiveGroups();
    // Switches off the advertising quest "a". The remaining four all come back, so a test day is
    // not cut to three quests.
    config.Quests[1].IsUseQuest = false;
    Engine::Random random(1);
    QuestDayDraw draw(config, random, nullptr);
    std::vector<std::string> ids;
    for (const Progression::SaveQuests& quest : draw.DrawTestDay()) ids.push_back(quest.Id);
    EXPECT_THAT(ids, ElementsAre("b", "p", "s", "d"));
}

TEST(QuestDayDrawing, TheDayRewardsCycleStaysWithinTheEntries) {
    QuestsServiceConfig config = FiveGroups();
    config.RandomnCurrencies = {"Coins"};
    // Four ids against two entries: the index must wrap at the number of entries. Wrapping at the
    // ids would reach index 2, past the end.
    config.IdsRewardsForAllQuests = {"one", "two", "three", "four"};
    config.RewardsForAllQuests = {Entry("one", ""), Entry("two", "")};
    Engine::Random random(1);
    QuestDayDraw draw(config, random, nullptr);
    std::vector<int> indices;
    int last = 0;
    for (int day = 0; day < 5; ++day) {
        // The first day starts at entry 0 and each later one moves on from the index stored last:
        // 0, 1, then back to 0.
        last = draw.DrawDayReward(day == 0, last)->entryIndex;
        indices.push_back(last);
    }
    EXPECT_THAT(indices, ElementsAre(0, 1, 0, 1, 0));
    EXPECT_EQ(draw.DrawDayReward(false, 17)->entryIndex, 0) << "an index stored by another configuration";
    // Clearing the list after the draw was built changes its answer, so the draw reads this
    // configuration rather than a copy. The configuration has to outlive it.
    config.RewardsForAllQuests.clear();
    EXPECT_EQ(draw.DrawDayReward(false, 0), std::nullopt);
}

TEST(QuestCountdown, CountsDownToLocalMidnight) {
    struct Case {
        int hour, minute, second;
        const char* text;
    };
    // The count runs to 23:59:59, the last second of the day, and so never shows 24:00:00. At
    // 22:58:07 that leaves 1 h 1 min 52 s, and at midnight itself 23:59:59.
    for (const Case& test : {Case{22, 58, 7, "01:01:52"}, Case{23, 59, 59, "00:00:00"}, Case{0, 0, 0, "23:59:59"},
                             Case{12, 30, 45, "11:29:14"}}) {
        const Engine::DateTime now = *Engine::DateTime::TryCreate(2026, 4, 10, test.hour, test.minute, test.second);
        EXPECT_EQ(Progression::TimeLeftUntilMidnight(now), test.text);
    }
}

}  // namespace
}  // namespace Tintora::ProgressionTests
