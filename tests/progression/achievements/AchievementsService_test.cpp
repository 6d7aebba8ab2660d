// The achievements over launches: tiers that count from the same first record and finish one
// after another, their names and ids, the display order, collects granted once in one write
// with their mark, the save restored, and the switch off.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/achievements/AchievementsTestSupport.h"

namespace Tintora::ProgressionTests {
namespace {

using Progression::AchievementItem;
using Progression::Gradation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds two recorders to the launch fixture: the steps the service raises as tiers are finished and
// collected, and the display list as text.
class AchievementsServiceTest : public AchievementsTest {
protected:
    // Subscribes to the service that achievements points to at this moment, so it must follow
    // Launch. The steps are gathered in steps_: 1 when a tier becomes collectable, -1 when one is
    // collected.
    std::vector<int> Steps() {
        std::vector<int> steps;
        achievements->OnCollectAchievement().Subscribe([this](int step, REASON reason) {
            EXPECT_EQ(reason, REASON::Achievements);
            steps_.push_back(step);
        });
        return steps;
    }
    std::vector<std::string> SortedNow() {
        std::vector<std::string> shown;
        for (const AchievementItem* tier : achievements->GetSortList()) shown.push_back(Describe(*tier));
        return shown;
    }
    std::vector<int> steps_;
};

// Every tier counts the same points but stops at its own target. After 5 points the tiers stand at
// 5/5, 5/20 and 5/50; after 15 more the first stays at 5, the second is full at 20/20 and the
// third shows 20/50.
TEST_F(AchievementsServiceTest, TiersOfFiveTwentyAndFiftyCountFromTheSameFirstRecordAndFinishOneAfterAnother) {
    Launch();
    Steps();
    PublishTimes(5, "ContentCompleted", "Animals");
    EXPECT_THAT(TiersOf("ContentCompleted"),
                ElementsAre("ContentCompleted 5/5", "ContentCompleted 5/20", "ContentCompleted 5/50"));
    EXPECT_THAT(steps_, ElementsAre(1));

    // A second argument that matches a tier's target asks to collect that tier. With 0 there, as
    // in the next test, the third argument is added as points instead.
    achievements->SaveAchievement("ContentCompleted", 5, 1);
    EXPECT_THAT(TiersOf("ContentCompleted"),
                ElementsAre("ContentCompleted 5/5 collected", "ContentCompleted 5/20", "ContentCompleted 5/50"));
    PublishTimes(15, "ContentCompleted", "Animals");
    EXPECT_THAT(TiersOf("ContentCompleted"),
                ElementsAre("ContentCompleted 5/5 collected", "ContentCompleted 20/20", "ContentCompleted 20/50"));
    // One finish, one collect, then the finish of the second tier. That leaves one tier collected
    // and one waiting, as the two counts below confirm.
    EXPECT_THAT(steps_, ElementsAre(1, -1, 1));
    EXPECT_EQ(achievements->GetCountCollectedAchievement(), 1);
    EXPECT_EQ(achievements->GetCountCollectable(), 1);
}

TEST_F(AchievementsServiceTest, PointsThatPassATiersTargetFinishItAtItsTarget) {
    Launch();
    Steps();
    // Seven points in a single call jump over the target of 5. The first tier is held at 5/5
    // rather than 7/5, while the others take all seven, and only one finish is raised.
    achievements->SaveAchievement("ContentCompleted", 0, 7);

    EXPECT_THAT(TiersOf("ContentCompleted"),
                ElementsAre("ContentCompleted 5/5", "ContentCompleted 7/20", "ContentCompleted 7/50"));
    EXPECT_THAT(steps_, ElementsAre(1));
    achievements->SaveAchievement("ContentCompleted", 5, 1);
    // Each test tier rewards ten coins per point of its target, so the tier of 5 pays 50.
    EXPECT_EQ(Coins(), 50) << "the passed tier is collectable";
}

// The names depend on how many tiers there are, not only on a tier's position: the second of two
// is rare, but the second of three is silv. Saved IDs join the achievement's ID and the tier name,
// so distinct names keep the records apart.
TEST_F(AchievementsServiceTest, TiersAreNamedByTheirNumberAndKeepDistinctIds) {
    struct Case {
        std::vector<int> points;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases{
        {{1, 2}, {"a_def", "a_rare"}},
        {{3, 6, 9}, {"a_def", "a_silv", "a_gold"}},
        {{1, 3, 5, 7}, {"a_def", "a_rare", "a_silv", "a_epic"}},
        {{1, 2, 3, 4, 5}, {"a_def", "a_rare", "a_silv", "a_epic", "a_gold"}},
        {{1, 2, 3, 4, 5, 6}, {"a_def", "a_rare", "a_silv", "a_epic", "a_gold"}},
    };
    for (const Case& c : cases) {
        // The save is emptied and the configuration rewritten before each launch, otherwise
        // records of the previous case would be restored and mix with the new IDs.
        document.root = Core::JsonValue::object();
        WriteConfig("AchievementsService", AchievementsConfig(ConfiguredAchievement("a", c.points)));
        Launch();
        // One point is enough to have the records of all the named tiers written, which is where
        // the IDs are read from.
        PublishTimes(1, "a");
        std::vector<std::string> ids;
        for (const auto& record : document.root["SaveAchievements"]["_savedAchievements"]) ids.push_back(record["Id"]);
        EXPECT_EQ(ids, c.ids) << c.points.size() << " tiers";
        EXPECT_EQ(achievements->Tiers().size(), c.ids.size()) << "a sixth tier is left out";
    }
    // This looks at the service of the last case, with targets 1 to 6, where the target 3 belongs
    // to the third tier.
    EXPECT_EQ(achievements->GetGradationById("a", 3), Gradation::silv);
    EXPECT_EQ(achievements->GetPathIconFrame(Gradation::silv), "AchievementFrame/silv");
    EXPECT_EQ(achievements->GetPathIcon("a"), "AchievementIcon/a");
}

TEST_F(AchievementsServiceTest, AnUnusedAchievementIsSkippedAndTheLaterOnesGetTheirTiersInTierOrder) {
    WriteConfig("AchievementsService",
                AchievementsConfig(ConfiguredAchievement("first", {1, 2}) + "," + ConfiguredAchievement("off", {1}, false) +
                                   "," + ConfiguredAchievement("last", {3, 4})));
    Launch();

    std::vector<std::string> order;
    for (const AchievementItem& tier : achievements->Tiers()) order.push_back(tier.Id + std::to_string(tier.Count));
    // Tiers are grouped by their number and then by configured order: both first tiers, then both
    // second tiers. The unused achievement leaves no gap.
    EXPECT_THAT(order, ElementsAre("first1", "last3", "first2", "last4"));
}

TEST_F(AchievementsServiceTest, TheDisplayOrderIsFinishedStartedUntouchedCollected) {
    // The configured order differs from the expected one, so a list that was not sorted by state
    // would fail.
    WriteConfig("AchievementsService",
                AchievementsConfig(ConfiguredAchievement("collected", {1}) + "," + ConfiguredAchievement("untouched", {1}) +
                                   "," + ConfiguredAchievement("started", {3}) + "," +
                                   ConfiguredAchievement("finished", {1})));
    Launch();
    achievements->SaveAchievement("collected", 0, 1);
    // The first call gave the point that finishes the tier; this one names its target, 1, and
    // collects it.
    achievements->SaveAchievement("collected", 1, 1);
    achievements->SaveAchievement("started", 0, 1);
    achievements->SaveAchievement("finished", 0, 1);

    EXPECT_THAT(SortedNow(), ElementsAre("finished 1/1", "started 1/3", "untouched 0/1", "collected 1/1 collected"));
}

TEST_F(AchievementsServiceTest, ACollectGrantsOnceInOneWriteWithItsMarkAndTheLedgerReportsTheGrant) {
    Launch();
    Steps();
    PublishTimes(5, "ContentCompleted", "Animals");
    // Drops the lines that the five points caused and notes the write count, so what follows is
    // due to the two taps alone.
    journal.clear();
    const int writesBefore = save->Writes();

    achievements->SaveAchievement("ContentCompleted", 5, 1);
    achievements->SaveAchievement("ContentCompleted", 5, 1);  // a second quick tap

    EXPECT_EQ(Coins(), 50);
    EXPECT_THAT(steps_, ElementsAre(1, -1));
    // The second tap still asks for a write, but adds no coins and raises no step.
    EXPECT_EQ(save->Writes() - writesBefore, 2) << "the collect's one write, then the second tap's request";
    std::vector<std::string> grants;
    for (const std::string& line : journal) {
        if (line.starts_with("tn_resources_add")) grants.push_back(line);
    }
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_THAT(grants[0], ::testing::HasSubstr("pr_currency=Coins"));
    EXPECT_THAT(grants[0], ::testing::HasSubstr("Achievements"));
    EXPECT_THAT(grants[0], ::testing::HasSubstr("=Project"));
    EXPECT_THAT(grants[0], ::testing::HasSubstr("=50"));
}

// The grant and the collected mark must reach the save together. If they were written apart, a run
// ending between the two writes could lose the reward or allow it twice.
TEST_F(AchievementsServiceTest, TheCollectsOneWriteHoldsBothTheMarkAndTheGrantSoAKillAfterItGivesNothingTwice) {
    Launch();
    PublishTimes(5, "ContentCompleted", "Animals");
    const int writesBefore = save->Writes();
    achievements->SaveAchievement("ContentCompleted", 5, 1);
    ASSERT_EQ(save->Writes() - writesBefore, 1);

    // The document as that one write left it, seen by the next run.
    Launch();
    EXPECT_EQ(Coins(), 50);
    // A collected tier comes back with its mark but with 0 points, while tiers not yet collected
    // get their points back. The mark alone has to block the collect tried next.
    EXPECT_THAT(TiersOf("ContentCompleted"),
                ElementsAre("ContentCompleted 0/5 collected", "ContentCompleted 5/20", "ContentCompleted 5/50"));
    achievements->SaveAchievement("ContentCompleted", 5, 1);
    EXPECT_EQ(Coins(), 50);
    EXPECT_THAT(document.root["SaveAchievements"]["_collectedAchievements"], ElementsAre("ContentCompleted_def"));
}

TEST_F(AchievementsServiceTest, AnUnfinishedTierIsNotCollectedAndACollectGivesNoTierAPoint) {
    // The targets fall from 9 to 1, so the single point finishes only the last tier. The collect
    // of 4 is refused, and the collect of 1 pays 10 coins and leaves all the counts at 1.
    WriteConfig("AchievementsService", AchievementsConfig(ConfiguredAchievement("down", {9, 4, 1})));
    Launch();
    achievements->SaveAchievement("down", 0, 1);
    achievements->SaveAchievement("down", 4, 1);
    achievements->SaveAchievement("down", 1, 1);

    EXPECT_THAT(TiersOf("down"), ElementsAre("down 1/9", "down 1/4", "down 1/1 collected"));
    EXPECT_EQ(Coins(), 10);
}

TEST_F(AchievementsServiceTest, PointsAndCollectsAreRestoredInTheNextRun) {
    Launch();
    PublishTimes(7, "ContentCompleted", "Animals");
    achievements->SaveAchievement("ContentCompleted", 5, 1);
    Launch();

    EXPECT_THAT(TiersOf("ContentCompleted"),
                ElementsAre("ContentCompleted 0/5 collected", "ContentCompleted 7/20", "ContentCompleted 7/50"));
    EXPECT_THAT(SortedNow(), ElementsAre("ContentCompleted 7/20", "ContentCompleted 7/50", "ContentCompleted 0/5 collected"));
}

// A record counts towards its kind joined with its detail, and towards the kind alone. Hint gives
// a point to UseBoosterHint and to UseBooster; Bomb reaches only UseBooster, which ends at 2.
// Without a detail both names are the same, and AddStickers must still get one point, not two.
TEST_F(AchievementsServiceTest, ARecordEarnsAPointForItsKindAndDetailAndOneForItsKindAndOneWithoutADetail) {
    WriteConfig("AchievementsService",
                AchievementsConfig(ConfiguredAchievement("UseBoosterHint", {5}) + "," +
                                   ConfiguredAchievement("UseBooster", {5}) + "," +
                                   ConfiguredAchievement("AddStickers", {5})));
    Launch();
    Publish("UseBooster", "Hint");
    Publish("UseBooster", "Bomb");
    Publish("AddStickers");

    EXPECT_THAT(TiersOf("UseBoosterHint"), ElementsAre("UseBoosterHint 1/5"));
    EXPECT_THAT(TiersOf("UseBooster"), ElementsAre("UseBooster 2/5"));
    EXPECT_THAT(TiersOf("AddStickers"), ElementsAre("AddStickers 1/5")) << "one record, one point";
    Publish("EnterContent", "Animals");  // names no achievement
    // The three achievements have one tier each, hence three records. The unmatched kind must not
    // add a fourth.
    EXPECT_EQ(document.root["SaveAchievements"]["_savedAchievements"].size(), 3u);
}

TEST_F(AchievementsServiceTest, TheTextsAreTranslatedWithTheTiersPoints) {
    Launch();
    const AchievementItem& first = achievements->Tiers().front();
    // The tier's target replaces {0} in the translation set by Launch. The minimum of 3 comes from
    // the configuration, and the reward for the target 20 is 20 * 10 = 200.
    EXPECT_EQ(achievements->GetLocalizeText(first, Gradation::def), "Finish 5");
    EXPECT_EQ(achievements->GetMinCountItem(), 3);
    EXPECT_FALSE(achievements->GetRewards("nothing", 5).has_value());
    ASSERT_TRUE(achievements->GetRewards("ContentCompleted", 20).has_value());
    EXPECT_EQ(achievements->GetRewards("ContentCompleted", 20)->front().count, 200);
}

TEST_F(AchievementsServiceTest, SwitchedOffTheServiceIsEmptyAndGetsNoRecords) {
    WriteConfig("AchievementsService", AchievementsConfig(ConfiguredAchievement("ContentCompleted", {1}), false));
    Launch();
    Publish("ContentCompleted", "Animals");

    // Being switched off still counts as loaded. No section is created in the save either, so the
    // document stays as if the service had never run.
    EXPECT_TRUE(achievements->IsLoaded());
    EXPECT_FALSE(achievements->EnableService());
    EXPECT_THAT(achievements->GetSortList(), IsEmpty());
    EXPECT_FALSE(document.root.contains("SaveAchievements"));
    EXPECT_EQ(quests->GetSaveById("finish")->Points(), 1) << "the quests still get the record";
}

TEST_F(AchievementsServiceTest, WithoutAnAchievementsServiceTheQuestsStillGetTheRecords) {
    // Leaves achievements null, so this test may touch only the quests.
    Launch(false);
    Publish("ContentCompleted", "Animals");

    EXPECT_EQ(quests->GetSaveById("finish")->Points(), 1);
}

}  // namespace
}  // namespace Tintora::ProgressionTests
