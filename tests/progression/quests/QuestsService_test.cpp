// The daily quests over launches on set UTC days: the day drawn and kept, a new day's quests,
// points from the profile bus, collections granted once in one write, the day done with its
// reward and chest, and the analytics of both.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/rewardpopups/OpenRewardPopupData.h"
#include "progression/quests/QuestsTestSupport.h"
#include "support/RecordingPopups.h"
#include "ui/widgets/Indicators.h"
#include "ui/widgets/TooltipPanel.h"
#include "engine/ui/Text.h"

namespace Tintora::ProgressionTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Adds shortcuts for earning points, reading the quests' analytics and recording popups. Several
// tests launch more than once within one fixture, where the saved document carries the day over
// from launch to launch.
class QuestsServiceTest : public QuestsTest {
protected:
    // Every point of the small pool's three quests earned.
    void CompleteAll() {
        // One record earns one point, so the records match what the quests need: one for "finish",
        // two for "hints" and two for "open".
        Publish("ContentCompleted", "Animals");
        Publish("UseBooster", "Hint");
        Publish("UseBooster", "Hint");
        Publish("EnterContent", "Animals");
        Publish("EnterContent", "Animals");
    }
    // The quests' own analytics events, in order.
    std::vector<std::string> QuestEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : journal) {
            // Only the two quest prefixes are kept, so other events in the journal cannot upset
            // the exact lists the tests compare.
            if (line.starts_with("tn_quest") || line.starts_with("tn_final_quest")) events.push_back(line);
        }
        return events;
    }
    // Game seconds pass (a frame's game time is capped, so in short frames).
    void PassGameSeconds(int seconds) { PassFrames(seconds * 4, 0.25); }
    TestSupport::RecordingPopups& UsePopups() {
        auto& popups = CreateObject("Popups").AddComponent<TestSupport::RecordingPopups>();
        // The recorder has to be in the locator before the day is done, since the chest is shown
        // through the bound popups manager.
        Core::ServiceLocator::Bind<UI::IPopupsManager>(&popups);
        return popups;
    }
};

TEST_F(QuestsServiceTest, ADayIsKeptOnItsDayAndANewDayOfTheYearDrawsNewQuests) {
    LaunchOnDay(100);
    // The order within a day is random, so ids are compared as a set and places are looked up with
    // IndexOf.
    EXPECT_THAT(DailyIds(), UnorderedElementsAre("finish", "hints", "open"));
    Publish("ContentCompleted", "Animals");
    // The collected mark is what tells a kept day from a redrawn one in the launches below.
    ASSERT_TRUE(quests->CollectQuest(IndexOf("finish"), {}));
    EXPECT_EQ(document.root["Save Quests"]["LastDailyDate"], 100);

    LaunchOnDay(100);
    EXPECT_TRUE(quests->GetSaveById("finish")->IsTakenQuest) << "the same day keeps its quests";

    // The new pool keeps "finish" but renames the other two. The renamed ids prove that a draw
    // took place, and "finish" shows that a collected mark does not carry over to the new day. The
    // configuration must be written before the launch to count for it.
    WriteConfig("QuestsService", SmallPoolConfig(PoolQuest("finish", "Pattern", "ContentCompleted", 1) + "," +
                                                 PoolQuest("boosts", "Boost", "UseBooster", 1) + "," +
                                                 PoolQuest("opens", "Difficult", "EnterContent", 1)));
    LaunchOnDay(101);
    EXPECT_THAT(DailyIds(), UnorderedElementsAre("finish", "boosts", "opens"));
    EXPECT_FALSE(quests->GetSaveById("finish")->IsTakenQuest);
    EXPECT_FALSE(quests->GetIsTakenQuestAll());
    EXPECT_EQ(quests->GetSaveDailyQuests().LastDailyDate, 101);
    EXPECT_EQ(document.root["Save Quests"]["LastDailyDate"], 101);
}

TEST_F(QuestsServiceTest, RecordsOnTheBusEarnPointsFromTheFirstFlagOnAndACompletionIsAnnouncedOnce) {
    LaunchOnDay(100);
    std::vector<int> steps;
    // The event carries 1 when a quest becomes complete and -1 when one is collected.
    quests->OnCollectQuest().Subscribe([&steps](int step, REASON) { steps.push_back(step); });
    Publish("UseBooster", "Hint");
    // Flags fill from the front, one for each record, so after one of two boosters only the first
    // is set.
    EXPECT_THAT(quests->GetSaveById("hints")->IsFulfillmentPoints, ElementsAre(true, false));
    Publish("UseBooster", "Hint");
    Publish("UseBooster", "Hint");  // complete already: nothing more
    Publish("StartPattern", "Animals");  // earns nothing

    EXPECT_THAT(quests->GetSaveById("hints")->IsFulfillmentPoints, ElementsAre(true, true));
    // Neither the half-way point nor the surplus third booster raises the event; only the record
    // that filled the last flag does.
    EXPECT_THAT(steps, ElementsAre(1));
    EXPECT_TRUE(quests->GetSaveById("hints")->IsShowPanel);
    EXPECT_THAT(quests->GetSaveById("open")->IsFulfillmentPoints, ElementsAre(false, false));
    // Points reach the saved document as they are earned, without waiting for a collection.
    EXPECT_EQ(document.root["Save Quests"]["DailyQuests"][IndexOf("hints")]["IsFulfillmentPoints"][1], true);
}

TEST_F(QuestsServiceTest, ACompletionIsAnnouncedOnTheTooltipPanelWithTheQuestsTextAndIcon) {
    LaunchOnDay(100);
    UI::BuildTooltipPanel(CreateObject("Tooltip"));
    // A frame has to pass after building the panel before its instance is asked for.
    PassFrames(1, 0.25);
    ASSERT_NE(UI::TooltipOverlay::Instance(), nullptr);
    Publish("UseBooster", "Hint");
    Publish("UseBooster", "Hint");
    // The message is read after two more frames, which gives the panel time to put up the
    // announcement.
    PassFrames(2, 0.25);

    const Engine::UI::Text* text = UI::TooltipOverlay::Instance()->_text.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Quest completed: Use 2 boosters");
}

TEST_F(QuestsServiceTest, ACollectionGrantsItsRewardsOnceInOneWriteWithItsMarkAndReportsThem) {
    LaunchOnDay(100);
    Publish("ContentCompleted", "Animals");
    std::vector<int> steps;
    quests->OnCollectQuest().Subscribe([&steps](int step, REASON) { steps.push_back(step); });
    int refreshes = 0;
    quests->OnCheckCountCompleteQuests().Subscribe([&refreshes] { ++refreshes; });
    // Taken after the point was earned, so the write that stored the point is not counted below.
    const int writesBefore = save->Writes();

    EXPECT_TRUE(quests->CollectQuest(IndexOf("finish"), {}));
    EXPECT_FALSE(quests->CollectQuest(IndexOf("finish"), {})) << "a second tap";
    // The second way to collect, by id instead of by place, must respect the same mark. If it did
    // not, the coins would come to 6.
    quests->SaveQuest("finish", true, true);  // collecting by id again

    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Hints(), 1);
    EXPECT_THAT(steps, ElementsAre(-1));
    EXPECT_EQ(refreshes, 1);
    // With two writes, a stop between them could leave the reward granted but the quest still open
    // to collection, or the reverse.
    EXPECT_EQ(save->Writes() - writesBefore, 1) << "the mark and the grant in one write";
    const auto& stored = document.root["Save Quests"]["DailyQuests"][IndexOf("finish")];
    EXPECT_EQ(stored["IsTakenQuest"], true);
    EXPECT_THAT(QuestEvents(), ElementsAre("tn_quest_task_complete 0 pr_quest_id=finish pr_rewarded_coins=3 pr_rewarded_hint=1"));
}

TEST_F(QuestsServiceTest, AnIncompleteQuestIsNotCollectedAndEarnsNoPointByTheAttempt) {
    LaunchOnDay(100);
    Publish("UseBooster", "Hint");
    EXPECT_FALSE(quests->CollectQuest(IndexOf("hints"), {}));
    // Even with its flags asking for the quest to be taken, this call must neither mark an
    // unfinished quest nor hand it the missing point.
    quests->SaveQuest("hints", true, true);

    EXPECT_FALSE(quests->GetSaveById("hints")->IsTakenQuest);
    EXPECT_THAT(quests->GetSaveById("hints")->IsFulfillmentPoints, ElementsAre(true, false));
    EXPECT_EQ(Coins(), 0);
}

TEST_F(QuestsServiceTest, TheLastCollectionDoesTheDayGrantsItsRewardOnceAndShowsTheChestASecondLater) {
    LaunchOnDay(100);
    TestSupport::RecordingPopups& popups = UsePopups();
    int dayDone = 0;
    quests->OnCompleteAllQuests().Subscribe([&dayDone] { ++dayDone; });
    CompleteAll();
    quests->CollectQuest(IndexOf("finish"), {});
    quests->CollectQuest(IndexOf("hints"), {});
    // Drops the events of the first two collections, so the list below holds just what the last
    // one causes.
    journal.clear();
    const int writesBefore = save->Writes();
    quests->CollectQuest(IndexOf("open"), {});

    EXPECT_TRUE(quests->GetIsTakenQuestAll()) << "within the same call";
    EXPECT_EQ(dayDone, 1);
    // "finish" and "hints" give 3 coins each, "open" gives hints instead, and the day's own reward
    // adds 10.
    EXPECT_EQ(Coins(), 3 + 3 + 10);
    // The last quest's mark and reward and the day's mark and reward all share a single write.
    EXPECT_EQ(save->Writes() - writesBefore, 1);
    EXPECT_EQ(document.root["Save Quests"]["IsTakenQuestAll"], true);
    // The chest is delayed, so nothing may be shown inside the collecting call itself.
    EXPECT_THAT(popups.shown, IsEmpty());
    const std::vector<std::string> ids = DailyIds();
    // The quest's own event precedes the day's, and the day's lists the three ids in the order
    // they were drawn.
    EXPECT_THAT(QuestEvents(), ElementsAre("tn_quest_task_complete 0 pr_quest_id=open pr_rewarded_hint=2",
                                     "tn_final_quest_complete 0 pr_quest_completed_1=" + ids[0] +
                                         " pr_quest_completed_2=" + ids[1] + " pr_quest_completed_3=" + ids[2] +
                                         " pr_rewarded_coins=10"));

    // Two game seconds, run as eight frames of 0.25 s, carry the test past the chest's delay.
    PassGameSeconds(2);
    ASSERT_EQ(popups.Count(POPUP::BonusGetPopup), 1);
    const auto* chest = UI::PopupArgAs<Economy::DataReward>(popups.shown[0].data, 0);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->IconPath, Progression::QuestsService::ICONS_PATH_GIFT);
    ASSERT_EQ(chest->Rewards.size(), 1u);
    EXPECT_EQ(chest->Rewards[0].count, 10);

    // A further record, a repeated collection and a relaunch on the same day each try to set off
    // the day's reward again; the total has to stay at 16.
    Publish("EnterContent", "Animals");
    quests->SaveQuest("open", true, true);
    LaunchOnDay(100);
    EXPECT_EQ(Coins(), 16) << "nothing is granted again, in this run or the next";
}

TEST_F(QuestsServiceTest, QuestsOfOneIdEarnOnePointARecordAndCollectOneAfterTheOther) {
    // With every day difficult and "open" the only difficult quest, it fills all three places.
    // From there an id no longer names one quest, and points and collections have to go by place.
    WriteConfig("QuestsService",
                SmallPoolConfig(PoolQuest("open", "Difficult", "EnterContent", 2) + "," +
                                    PoolQuest("finish", "Pattern", "ContentCompleted", 1) + "," +
                                    PoolQuest("hints", "Boost", "UseBooster", 1),
                                R"("ChanceGetDifficultTask":1,)"));
    LaunchOnDay(100);
    ASSERT_THAT(DailyIds(), ElementsAre("open", "open", "open"));
    // A reference to the service's own list, so the checks below see each change as it happens. It
    // must not be used after another launch.
    const auto& daily = quests->GetSaveDailyQuests().DailyQuests;
    Publish("EnterContent", "Animals");
    EXPECT_THAT(daily[0].IsFulfillmentPoints, ElementsAre(true, false)) << "one opening is one point";
    EXPECT_THAT(daily[1].IsFulfillmentPoints, ElementsAre(false, false));
    // The second record completes the first copy. The next copy starts to earn only once the one
    // before it is full.
    Publish("EnterContent", "Animals");

    EXPECT_TRUE(quests->CollectQuest(0, {}));
    EXPECT_FALSE(quests->CollectQuest(1, {})) << "the second has earned nothing yet";
    // The first copy is already taken and the second has no points, so collecting by id finds
    // nothing to grant and the coins stay at 3.
    quests->SaveQuest("open", true, true);  // a quick second tap on the first card
    EXPECT_EQ(Coins(), 3);

    // Records three and four fill the second copy, leaving the third without a point.
    Publish("EnterContent", "Animals");
    Publish("EnterContent", "Animals");
    EXPECT_TRUE(quests->CollectQuest(1, {}));
    EXPECT_EQ(Coins(), 6);
    EXPECT_THAT(daily[2].IsFulfillmentPoints, ElementsAre(false, false));
}

TEST_F(QuestsServiceTest, TheCountdownTicksEverySecondToLocalMidnight) {
    LaunchOnDay(100);
    // The local day is two hours ahead of UTC. Noon plus 8:58:06 is 20:58:06 UTC and 22:58:06
    // local; a countdown to UTC midnight would show two hours more.
    Clock().SetUtcOffsetTicks(2 * Engine::TicksPerHour);
    // The clock moves on with the frames: each tick reads it one second after it is set.
    Clock().SetUtcNowTicks(NoonOfDay(100) + (8 * 3600 + 58 * 60 + 6) * Engine::TicksPerSecond);  // 22:58:06 local
    std::vector<std::string> texts;
    quests->OnTimeCompleteQuests().Subscribe([&texts](const std::string& text) { texts.push_back(text); });
    PassGameSeconds(1);
    Clock().SetUtcNowTicks(NoonOfDay(100) + (9 * 3600 + 59 * 60 + 58) * Engine::TicksPerSecond);  // 23:59:58 local
    PassGameSeconds(1);

    // The ticks read 22:58:07 and 23:59:59, which leave 01:01:52 and zero.
    EXPECT_THAT(texts, ElementsAre("01:01:52", "00:00:00"));
}

TEST_F(QuestsServiceTest, OffTheServiceRegistersNothingAndForwardsNothing) {
    WriteConfig("QuestsService", R"({"EnableQuestsServiceConfig":false})");
    LaunchOnDay(100);
    Publish("ContentCompleted", "Animals");

    EXPECT_FALSE(quests->EnableService());
    // A service that is off still reports itself loaded, so whatever waits for its loading is not
    // held up.
    EXPECT_TRUE(quests->IsLoaded());
    EXPECT_FALSE(document.root.contains("Save Quests"));
    // No listener is bound to the quests' topic, so records published on the bus have nowhere to
    // land.
    EXPECT_FALSE(Core::ProfileEvents::Instance().IsBound("Quests"));
}

TEST_F(QuestsServiceTest, AQuestNoLongerConfiguredFallsBackAndEarnsAPointAtEachCheck) {
    LaunchOnDay(100);
    // Drops "open" from the pool. The launch on the same day keeps the stored quests, so one of
    // them now has no entry; two types would be too few for a new draw, but none is made.
    WriteConfig("QuestsService", SmallPoolConfig(PoolQuest("finish", "Pattern", "ContentCompleted", 1) + "," +
                                                 PoolQuest("hints", "Boost", "UseBooster", 2)));
    LaunchOnDay(100);
    // Lookups for a missing entry must give an answer rather than fail: no type, and a general
    // text in place of the quest's own.
    EXPECT_EQ(quests->GetTypeById("open"), std::nullopt);
    EXPECT_EQ(quests->GetTextQuestById("open"), "!Core_feature_kit/Congratulations");
    // With no entry there is no key to match records against, so the check itself gives a point.
    // One call sets one of the two flags, and a second would complete the quest, which lets the
    // player still finish the day.
    quests->CheckQuestInConfig("open");
    quests->CheckQuestInConfig("finish");  // configured: nothing

    EXPECT_THAT(quests->GetSaveById("open")->IsFulfillmentPoints, ElementsAre(true, false));
    EXPECT_THAT(quests->GetSaveById("finish")->IsFulfillmentPoints, ElementsAre(false));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
