// The quest kinds: which records earn a point for each (a table), the booster sequence and the
// unique boosters, the play timer, the rewarded-ad listener, and the texts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/ProfileEvents.h"
#include "core/standins/FakeLocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/io/Resources.h"
#include "progression/quests/QuestTemplates.h"
#include "progression/quests/kinds/BoosterQuests.h"
#include "progression/quests/kinds/PlayOverNMinutes.h"
#include "progression/quests/kinds/WatchPromotionalVideo.h"
#include "support/FakeAdsManager.h"
#include "support/SteppedLoop.h"

namespace Tintora::ProgressionTests {
namespace {

using Core::DataProfile;
using Progression::QuestTemplate;
using Progression::QuestType;
using ::testing::ElementsAre;

// Tests the quest kinds on their own, without the quests service. Quest() adds the component for a
// kind to a stepped world and hands its Init a vector of point flags; a test then passes records
// to CheckCompleteQuest, which answers whether the record earns a point, and sets the flags
// itself, as the kinds read them to know how far they are. The play timer and the ad listener also
// publish records of their own through ProfileEvents, so their tests subscribe there and feed the
// records back to the quest.
class QuestKinds : public ::testing::Test {
protected:
    QuestKinds() {
        texts = &world.Create("Texts").AddComponent<Localisation::FakeLocalisationManager>();
        // Bound before a test makes its first quest, so that the quest texts can be looked up
        // through the locator.
        Core::ServiceLocator::BindServicesFromComponent(*texts);
        // A section quest finds its text by its key, the sequence quest by its description:
        // "Sequence" leads to "Quests/Sequence".
        texts->SetTranslation("Quests/FinishSection", "Finish {0} in");
        texts->SetTranslation("Animals", "Animals");
        texts->SetTranslation("Quests/Sequence", "Use {0} boosters in order");
        texts->SetTranslation("Quests/PlayOverNMinutes", "Colour for {0} minutes");
    }

    // A live quest of the kind, initialised as the quests service does.
    QuestType& Quest(const std::string& kind, const std::string& key, const std::string& description, int points,
                     const std::string& parameters = "", std::vector<std::string> boosters = {}) {
        // The quest works on this vector for as long as it lives. Each one is held by its own
        // pointer, so its address stays the same when flags grows for a further quest.
        flags.push_back(std::make_unique<std::vector<bool>>(static_cast<size_t>(points), false));
        // The kind serves as object name, template name and template kind alike; the boosters
        // matter only to kinds that read them from the template.
        QuestType* quest = Progression::AddQuestKind(world.Create(kind), QuestTemplate{kind, kind, std::move(boosters)});
        EXPECT_NE(quest, nullptr) << kind;
        quest->Init("quest-" + kind, key, description, *flags.back(), parameters);
        return *quest;
    }
    // Steps of a quarter second: a frame's game time is capped at a third of a second.
    TestSupport::SteppedLoop world;
    Localisation::FakeLocalisationManager* texts = nullptr;
    // The point flags of each quest made, as the saved quests hold them.
    std::vector<std::unique_ptr<std::vector<bool>>> flags;
};

// One row of the table: a quest is made from kind, key and description, is shown the record, and
// must answer with earns.
struct MatchCase {
    const char* kind;
    const char* key;
    const char* description;
    DataProfile record;
    bool earns;
};

class KindMatches : public QuestKinds, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(KindMatches, ARecordEarnsAPointOrNot) {
    const MatchCase& test = GetParam();
    // One point, still open, so a refusal comes from the record and not from a finished quest.
    QuestType& quest = Quest(test.kind, test.key, test.description, 1);
    EXPECT_EQ(quest.CheckCompleteQuest(test.record), test.earns)
        << test.kind << " with " << test.record.Id << "/" << test.record.Description;
}

// Near misses stand beside the matches: "Animal" does not pass for "Animals", so the category is
// compared whole, and a "Star" quest refuses an empty description. The section kinds earn from
// ContentCompleted or StartPattern although their keys are FinishSection and StartSection, so the
// key is not what they compare with the record's id. UnlockNewSticker refuses even a record equal
// to its key.
INSTANTIATE_TEST_SUITE_P(
    Records, KindMatches,
    ::testing::Values(
        MatchCase{"FinishPattern", "ContentCompleted", "", {"ContentCompleted", "Animals", 0}, true},
        MatchCase{"FinishPattern", "ContentCompleted", "", {"ContentCompleted", "STORY", 0}, true},
        MatchCase{"FinishPattern", "ContentCompleted", "", {"CloseContent", "Animals", 0}, false},
        MatchCase{"StartNewPattern", "StartPattern", "", {"StartPattern", "Food", 0}, true},
        MatchCase{"UseBoosters", "UseBooster", "", {"UseBooster", "Hint", 0}, true},
        MatchCase{"AddStickerToFinishedPattern", "AddStickers", "", {"AddStickers", "", 0}, true},
        MatchCase{"PaintOverTheNewSticker", "AddStickers", "Star", {"AddStickers", "Star", 0}, true},
        MatchCase{"PaintOverTheNewSticker", "AddStickers", "Star", {"AddStickers", "", 0}, false},
        MatchCase{"UnlockRarePatternForWatchingAds", "Buy", "ALBUM", {"Buy", "ALBUM", 0}, true},
        MatchCase{"FinishPatternFromSpecificSection", "FinishSection", "Animals", {"ContentCompleted", "Animals", 0}, true},
        MatchCase{"FinishPatternFromSpecificSection", "FinishSection", "Animals", {"ContentCompleted", "Animal", 0}, false},
        MatchCase{"StartPatternFromSpecificSection", "StartSection", "Food", {"StartPattern", "Food", 0}, true},
        MatchCase{"StartPatternFromSpecificSection", "StartSection", "Food", {"ContentCompleted", "Food", 0}, false},
        MatchCase{"WatchPromotionalVideo", "WatchPromotionalVideo", "", {"WatchPromotionalVideo", "", 0}, true},
        MatchCase{"UnlockNewSticker", "UnlockNewSticker", "", {"UnlockNewSticker", "", 0}, false}));

TEST_F(QuestKinds, ASequenceQuestEarnsOnlyTheNextBoosterOfItsSequence) {
    // The cast holds because the kind's name decides which class is added to the object.
    auto& quest = static_cast<Progression::UseBoostersInSpecificSequence&>(
        Quest("UseBoostersInSpecificSequence", "UseBoostersInSpecificSequence", "Sequence", 2, "Hint_Bomb"));
    std::vector<bool>& points = *flags.back();
    // No flag is set yet, so the quest waits for the first name in "Hint_Bomb" and refuses the
    // second.
    EXPECT_FALSE(quest.CheckCompleteQuest({"UseBooster", "Bomb", 0}));
    EXPECT_TRUE(quest.CheckCompleteQuest({"UseBooster", "Hint", 0}));
    // The check does not move the sequence on; the set flag does. With one point held, Hint is
    // refused and Bomb is next.
    points[0] = true;
    EXPECT_FALSE(quest.CheckCompleteQuest({"UseBooster", "Hint", 0}));
    EXPECT_TRUE(quest.CheckCompleteQuest({"UseBooster", "Bomb", 0}));
    points[1] = true;
    EXPECT_FALSE(quest.CheckCompleteQuest({"UseBooster", "Bomb", 0})) << "complete";
    // The number is the count of points, 2; the sequence follows the translated text, its names
    // joined by dashes and closed with a full stop.
    EXPECT_EQ(quest.GetTextQuest(), "Use 2 boosters in order - Hint - Bomb.");
}

TEST_F(QuestKinds, AUniqueBoosterEarnsOncePerCopyOfTheTemplate) {
    // The boosters come from the template here, where the sequence quest took them from its
    // parameters.
    QuestType& quest = Quest("UseUniqueBoosts", "UseUniqueBoosts", "Sequence", 2, "", {"Hint", "Bomb"});
    EXPECT_TRUE(quest.CheckCompleteQuest({"UseBooster", "Hint", 0}));
    // No flag was set in between, so the quest itself remembers that Hint is used up.
    EXPECT_FALSE(quest.CheckCompleteQuest({"UseBooster", "Hint", 0}));
    // Bomb is still unused, but only a UseBooster record can spend it.
    EXPECT_FALSE(quest.CheckCompleteQuest({"AddStickers", "Bomb", 0}));
    EXPECT_TRUE(quest.CheckCompleteQuest({"UseBooster", "Bomb", 0}));
    // A second quest from an equal template starts with both boosters unused, whatever the first
    // has spent.
    QuestType& copy = Quest("UseUniqueBoosts", "UseUniqueBoosts", "Sequence", 2, "", {"Hint", "Bomb"});
    EXPECT_TRUE(copy.CheckCompleteQuest({"UseBooster", "Hint", 0}));
}

TEST_F(QuestKinds, ASectionQuestNamesItsPointsAndItsCategory) {
    QuestType& quest = Quest("FinishPatternFromSpecificSection", "FinishSection", "Animals", 3);
    // The 3 is the size of the flags vector, and the translated category is put after the text.
    EXPECT_EQ(quest.GetTextQuest(), "Finish 3 in Animals");
}

TEST_F(QuestKinds, PlayTimeCountsGameTimeFromTheLatestOpeningAndPublishesItsPointOnce) {
    auto& quest = static_cast<Progression::PlayOverNMinutes&>(Quest("PlayOverNMinutes", "PlayOverNMinutes", "5", 1));
    std::vector<std::string> published;
    // Stands in for the quests service: a published record goes to the quest, and an earned point
    // is written to its flag.
    Core::ProfileEvents::Instance().Subscribe("ForProfile", [&](const DataProfile& data) {
        published.push_back(data.Id);
        if (quest.CheckCompleteQuest(data)) (*flags.back())[0] = true;
    });
    EXPECT_EQ(quest.GetTextQuest(), "Colour for 5 minutes");
    // The record earns nothing, yet it starts the timer.
    EXPECT_FALSE(quest.CheckCompleteQuest({"EnterContent", "Animals", 0}));
    // 960 steps of 0.25 s make 240 s, four of the five minutes.
    world.Step(960, 0.25);
    quest.CheckCompleteQuest({"EnterContent", "Food", 0});  // another picture: the count starts anew
    world.Step(960, 0.25);
    // Had the first picture's time been kept, 480 s would have passed the 300 s needed.
    EXPECT_TRUE(published.empty()) << "no point after 4 + 4 minutes";
    // 240 more steps add 60 s to the second picture's 240 s, which makes exactly the 300 s.
    world.Step(240, 0.25);  // the picture left unfinished, one more minute in the lobby
    EXPECT_THAT(published, ElementsAre("AddPoint"));
    EXPECT_TRUE((*flags.back())[0]);
    quest.CheckCompleteQuest({"EnterContent", "Food", 0});
    // 400 s would be enough for another point if the opening had started the timer again.
    world.Step(1600, 0.25);
    EXPECT_THAT(published, ElementsAre("AddPoint")) << "complete: no more timing";
}

TEST_F(QuestKinds, ACompletedPictureStopsThePlayTimer) {
    // The description carries the minutes, here one, so the limit is 60 s.
    auto& quest = static_cast<Progression::PlayOverNMinutes&>(Quest("PlayOverNMinutes", "PlayOverNMinutes", "1", 1));
    quest.CheckCompleteQuest({"EnterContent", "Animals", 0});
    // 30 s before the picture closes and 60 s after it: a timer that ran on would reach 90 s and
    // pass the limit.
    world.Step(120, 0.25);
    quest.CheckCompleteQuest({"CloseContent", "Animals", 0});
    world.Step(240, 0.25);
    EXPECT_FALSE(quest.IsTiming());
    EXPECT_LT(quest.ElapsedSeconds(), 60.0f);
}

TEST_F(QuestKinds, EveryRewardedAdPublishesOneRecordPerUnfinishedWatchQuest) {
    auto& ads = world.Create("Ads").AddComponent<Ads::FakeAdsManager>();
    // The ads manager is bound before the quests are made, so that they can find it to listen to.
    Core::ServiceLocator::BindServicesFromComponent(ads);
    QuestType& first = Quest("WatchPromotionalVideo", "WatchPromotionalVideo", "", 3);
    Quest("WatchPromotionalVideo", "WatchPromotionalVideo", "", 1);
    std::vector<bool>& secondPoints = *flags.back();
    int earned = 0;
    Core::ProfileEvents::Instance().Subscribe("ForProfile", [&](const DataProfile& data) {
        // The flags are left alone, so the first quest keeps three open points and goes on
        // listening through all the ads.
        earned += first.CheckCompleteQuest(data) ? 1 : 0;
    });
    ads.RewardCompleted().Raise(PLACE::Shop, "");
    // The first quest judges both records, its own and the second quest's, since both come through
    // the same topic.
    EXPECT_EQ(earned, 2) << "one record from each quest";
    secondPoints[0] = true;  // the second is complete: it stops listening
    ads.RewardCompleted().Raise(PLACE::Shop, "");
    ads.RewardCompleted().Raise(PLACE::Shop, "");
    // Two more ads with only the first quest publishing add one each: 2 + 2 = 4.
    EXPECT_EQ(earned, 4);
}

TEST(QuestTemplates, TheShippedTemplatesMakeEveryKind) {
    Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    const std::vector<QuestTemplate> templates = Progression::LoadQuestTemplates(nullptr);
    TestSupport::SteppedLoop world;
    std::vector<std::string> kinds;
    for (const QuestTemplate& questTemplate : templates) {
        EXPECT_NE(Progression::AddQuestKind(world.Create(questTemplate.Name), questTemplate), nullptr) << questTemplate.Name;
        // Several templates may share a kind, so each kind is listed once.
        if (std::ranges::find(kinds, questTemplate.Kind) == kinds.end()) kinds.push_back(questTemplate.Kind);
    }
    // The match is exact in both directions: a kind without a shipped template fails, and so does
    // a new kind not named here.
    EXPECT_THAT(kinds, ::testing::UnorderedElementsAre(
                           "FinishPattern", "StartNewPattern", "UseBoosters", "AddStickerToFinishedPattern",
                           "PaintOverTheNewSticker", "UnlockRarePatternForWatchingAds", "FinishPatternFromSpecificSection",
                           "StartPatternFromSpecificSection", "WatchPromotionalVideo", "PlayOverNMinutes",
                           "UseBoostersInSpecificSequence", "UseUniqueBoosts", "UnlockNewSticker"));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
