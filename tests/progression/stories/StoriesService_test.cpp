// The stories over launches: the saved list built from the used stories and merged with a later
// configuration, the progress walk from both sources, the story report made once, the popup
// brought back on the lobby, and the configured lookups.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventsManager.h"
#include "progression/stories/StoriesTestSupport.h"
#include "support/RecordingPopups.h"
#include "support/RecordingScreens.h"

namespace Tintora::ProgressionTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ContentApp::ContentAppConstants::PatternEvents;

// Two chapters: "a", "b" then final "c"; "d" then final "e".
const std::string TwoChapters = StoryEntry("walk", {"a,b>c", "d>e"});

// Drives the stories service through whole launches: a test writes a configuration, launches,
// reports progress for pictures and reads the saved stories back. Chapters are written as "a,b>c",
// the pictures before the sign and the final one after it. Progress comes by direct calls or by
// the events the game publishes, and completions are gathered from the service's own event. A test
// that launches twice writes the save document in between, as the second launch reads its state
// from there.
class StoriesServiceTest : public StoriesTest {
protected:
    // To be called after Launch, since it subscribes to the service of the current run. Pictures
    // finished before the call are not recorded.
    void RecordCompletions() {
        stories->OnCompletePatternInStory().Subscribe([this](const std::string& id) { completions.push_back(id); });
    }
    std::vector<std::string> completions;
};

TEST_F(StoriesServiceTest, ThreeStoriesWithTheMiddleOneUnusedSaveTwoEachBuiltFromItsOwnEntry) {
    WriteConfig("StoriesService",
                StoriesConfig(StoryEntry("first", {"a,b>c"}) + "," + StoryEntry("middle", {"x>y"}, false) + "," +
                              StoryEntry("third", {"p>q", "r,s,t>u"})));
    Launch();

    EXPECT_THAT(SavedIds(), ElementsAre("first", "third"));
    const Progression::SaveStory& third = *stories->GetStory("third");
    ASSERT_EQ(third.SaveChapters.size(), 2u);
    std::vector<std::string> second;
    for (const auto& entry : third.SaveChapters[1].SavePatterns) second.push_back(entry.ID);
    // The final picture is saved as the last entry of its chapter, behind the ordinary ones.
    EXPECT_THAT(second, ElementsAre("r", "s", "t", "u"));
    EXPECT_EQ(third.ContentInfoStory.ID, "third");
    EXPECT_EQ(third.ContentInfoStory.ContentTypeIndex, 3);
    EXPECT_FALSE(third.IsStoryOpen);
    for (const auto& entry : third.SaveChapters[1].SavePatterns) {
        EXPECT_FALSE(entry.IsOpenPattern || entry.IsComplete) << entry.ID;
        EXPECT_TRUE(entry.IsShowLock) << entry.ID;
    }
    // The stored document is checked as well as the live list: it holds two stories, and the
    // unused one leaves no gap between them.
    EXPECT_EQ(document.root["SaveStoriesMarch"]["SaveStories"].size(), 2u);
    EXPECT_EQ(document.root["SaveStoriesMarch"]["SaveStories"][1]["ID"], "third");
}

TEST_F(StoriesServiceTest, ASavedStoryKeepsItsChaptersWhileNewStoriesJoinInPlaceAndRemovedOnesGo) {
    WriteConfig("StoriesService", StoriesConfig(StoryEntry("kept", {"a>b"}) + "," + StoryEntry("gone", {"x>y"})));
    Launch();
    // Gives the story a value that can be recognised after the second launch.
    stories->SavePatternAndProgress("a", 0.5f);
    save->WriteDocument();

    // One story is new and placed first, one is gone, and the kept one now lists three pictures
    // before its final.
    WriteConfig("StoriesService", StoriesConfig(StoryEntry("new", {"n>m"}) + "," + StoryEntry("kept", {"a,a2,a3>b"})));
    Launch();

    // The order follows the new configuration, not the old save.
    EXPECT_THAT(SavedIds(), ElementsAre("new", "kept"));
    const auto& kept = stories->GetStory("kept")->SaveChapters.at(0).SavePatterns;
    // Rebuilt from the new configuration the chapter would have four entries, a, a2, a3 and b.
    ASSERT_EQ(kept.size(), 2u) << "the chapter keeps the layout it was saved with";
    EXPECT_EQ(kept[0].Progress, 0.5f);
    EXPECT_EQ(kept[1].ID, "b");
}

// One walk over TwoChapters: the picture reported, its progress, and the state expected after it.
// The name becomes the test's name, so it must hold letters and digits only.
struct ProgressCase {
    const char* name;
    const char* picture;
    float progress;
    // The entries (chapter, index) open, complete and the chapters complete afterwards.
    std::vector<std::pair<size_t, size_t>> open;
    // Positions are listed by chapter and then by entry, the order in which the test collects
    // them; the comparison depends on that order.
    std::vector<std::pair<size_t, size_t>> complete;
    std::vector<bool> chaptersComplete;
    // The ids raised by the picture's own report, without those of the pictures finished to
    // prepare the case.
    std::vector<std::string> raised;
};

class StoriesProgressTest : public StoriesServiceTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(StoriesProgressTest, TheWalkRecordsTheProgressAndOpensWhatFollowsACompletion) {
    const ProgressCase& c = GetParam();
    WriteConfig("StoriesService", StoriesConfig(TwoChapters));
    Launch();
    // Everything before the picture is complete already.
    const std::vector<std::string> order = {"a", "b", "c", "d", "e"};
    // Finishing the earlier pictures in story order opens each next one, as a player would; for
    // "a" the loop does nothing.
    for (const std::string& id : order) {
        if (id == c.picture) break;
        stories->SavePatternAndProgress(id, 1.0f);
    }
    // Subscribed only now, so the preparation does not show up among the completions.
    RecordCompletions();

    stories->SavePatternAndProgress(c.picture, c.progress);

    std::vector<std::pair<size_t, size_t>> open;
    std::vector<std::pair<size_t, size_t>> complete;
    std::vector<bool> chapters;
    const auto& story = *stories->GetStory("walk");
    for (size_t ch = 0; ch < story.SaveChapters.size(); ++ch) {
        chapters.push_back(story.SaveChapters[ch].IsCompleteChapter);
        for (size_t e = 0; e < story.SaveChapters[ch].SavePatterns.size(); ++e) {
            if (story.SaveChapters[ch].SavePatterns[e].IsOpenPattern) open.emplace_back(ch, e);
            if (story.SaveChapters[ch].SavePatterns[e].IsComplete) complete.emplace_back(ch, e);
        }
    }
    EXPECT_EQ(open, c.open);
    EXPECT_EQ(complete, c.complete);
    EXPECT_EQ(chapters, c.chaptersComplete);
    EXPECT_EQ(completions, c.raised);
}

// An entry opens when the one before it completes, so the first picture, (0, 0), is in none of the
// open lists. Finishing "b" opens the final (0, 2) but leaves the chapter incomplete; finishing
// "c" completes chapter 0 and opens (1, 0); finishing "e" completes chapter 1 and has nothing
// further to open. A progress of 0.4 opens, completes and raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Walk, StoriesProgressTest,
    ::testing::Values(
        ProgressCase{"PartProgressOnly", "a", 0.4f, {}, {}, {false, false}, {}},
        ProgressCase{"SecondToLastOpensTheFinal", "b", 1.0f, {{0, 1}, {0, 2}}, {{0, 0}, {0, 1}}, {false, false}, {"b"}},
        ProgressCase{"TheFinalCompletesTheChapterAndOpensTheNext",
                     "c",
                     1.0f,
                     {{0, 1}, {0, 2}, {1, 0}},
                     {{0, 0}, {0, 1}, {0, 2}},
                     {true, false},
                     {"c"}},
        ProgressCase{"TheLastFinalCompletesItsChapterOnly",
                     "e",
                     1.0f,
                     {{0, 1}, {0, 2}, {1, 0}, {1, 1}},
                     {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}},
                     {true, true},
                     {"e"}}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

TEST_F(StoriesServiceTest, BothProgressSourcesReachTheWalkAndACompletedChapterTakesNoMore) {
    WriteConfig("StoriesService", StoriesConfig(TwoChapters));
    Launch();
    RecordCompletions();

    PublishProgress("a", 0.25f);
    EXPECT_EQ(Entry("walk", 0, 0).Progress, 0.25f) << "the profile manager forwards a picture's progress";
    // The first of two reports that "a" is finished, this one by the completion event and the next
    // by its progress.
    Core::EventsManager::Instance().Publish<std::string>(PatternEvents::CompletePattern, std::string("a"));
    PublishProgress("a", 1.0f);
    EXPECT_TRUE(Entry("walk", 0, 0).IsComplete);
    EXPECT_THAT(completions, ElementsAre("a", "a")) << "a second report of a finished picture raises again";

    // "c" is the final picture, so this closes the first chapter.
    for (const char* id : {"b", "c"}) stories->SavePatternAndProgress(id, 1.0f);
    completions.clear();
    // Unlike "a" above, which was reported again in an open chapter, a picture of a complete
    // chapter raises nothing.
    stories->SavePatternAndProgress("c", 1.0f);
    EXPECT_THAT(completions, IsEmpty()) << "the chapter is complete";
}

TEST_F(StoriesServiceTest, APictureOfTwoStoriesProgressesInTheFirstAndStartsInBoth) {
    WriteConfig("StoriesService", StoriesConfig(StoryEntry("one", {"x,shared>f1"}) + "," + StoryEntry("two", {"shared>f2"})));
    Launch();

    stories->SavePatternAndProgress("shared", 0.5f);
    // Progress stops at the first story, in configured order, that holds the picture, so the
    // second story's entry stays at 0.
    EXPECT_EQ(Entry("one", 0, 1).Progress, 0.5f);
    EXPECT_EQ(Entry("two", 0, 0).Progress, 0.0f);
    EXPECT_EQ(stories->GetStoryByPatternID("shared"), "one");

    // Starting goes on through the stories and opens the picture in both.
    stories->StartPattern("shared");
    EXPECT_TRUE(Entry("one", 0, 1).IsOpenPattern);
    EXPECT_TRUE(Entry("two", 0, 0).IsOpenPattern);
}

TEST_F(StoriesServiceTest, ACompleteStoryIsReportedOnceAcrossCountsAndLaunches) {
    // The first story has one chapter with nothing but a final picture, the second has no chapters
    // at all.
    WriteConfig("StoriesService", StoriesConfig(StoryEntry("short", {">f"}) + "," + StoryEntry("empty", {})));
    Launch();
    int records = 0;
    // The topic is cleared so that the counting handler takes the place of the earlier listener.
    Core::ProfileEvents::Instance().UnSubscribe("ForProfile");
    Core::ProfileEvents::Instance().Subscribe("ForProfile", [&records](const Core::DataProfile& record) {
        EXPECT_EQ(record.IdWithDescription(), "ContentCompletedSTORY");
        ++records;
    });

    // The pair is the number of pictures and the number completed. Asking for it is also what
    // makes the report once the two are equal.
    EXPECT_EQ(stories->GetCountAndCountCompleteStoryPatterns("short"), std::make_pair(1, 0));
    stories->SavePatternAndProgress("f", 1.0f);
    EXPECT_EQ(stories->GetCountAndCountCompleteStoryPatterns("short"), std::make_pair(1, 1));
    // A second count of the same finished story must not report it again.
    EXPECT_EQ(stories->GetCountAndCountCompleteStoryPatterns("short"), std::make_pair(1, 1));
    // None of none counts as complete, so the empty story is reported too and brings the records
    // to two.
    EXPECT_EQ(stories->GetCountAndCountCompleteStoryPatterns("empty"), std::make_pair(0, 0));
    EXPECT_EQ(records, 2);
    // Stores that the stories were reported; the next launch would otherwise report "short" again.
    save->WriteDocument();

    Launch();
    EXPECT_EQ(stories->GetCountAndCountCompleteStoryPatterns("short"), std::make_pair(1, 1));
    std::vector<std::string> reports;
    // The journal runs on over both launches, so a repeated report would appear as a third line.
    for (const std::string& line : journal) {
        if (line.starts_with("tn_stories_complete")) reports.push_back(line);
    }
    EXPECT_THAT(reports, ElementsAre("tn_stories_complete 0 pr_item_id=short", "tn_stories_complete 0 pr_item_id=empty"));
}

TEST_F(StoriesServiceTest, AFinishedStoryPictureBringsItsPopupBackOnceWhenTheLobbyShows) {
    WriteConfig("StoriesService", StoriesConfig(TwoChapters));
    Launch();
    // Made and bound after Launch, so that they belong to the run under test.
    auto& popups = CreateObject("Popups").AddComponent<TestSupport::RecordingPopups>();
    auto& screens = CreateObject("Screens").AddComponent<TestSupport::RecordingScreens>();
    Core::ServiceLocator::Bind<UI::IPopupsManager>(&popups);
    Core::ServiceLocator::Bind<UI::IScreenService>(&screens);

    // A picture outside every story leaves nothing waiting.
    stories->OpenLastOpenStory("not_in_a_story");
    EXPECT_EQ(stories->WaitingStory(), nullptr);
    stories->OpenLastOpenStory("b");
    // Both pictures belong to "walk", and the two calls lead to one popup.
    stories->OpenLastOpenStory("d");
    // Another screen neither shows the popup nor uses up the waiting story.
    screens.ScreenShowEvent().Raise(SCREEN::Coloring);
    EXPECT_THAT(popups.shown, IsEmpty());
    screens.ScreenShowEvent().Raise(SCREEN::Lobby);
    // The first showing of the lobby takes the waiting story, so the second finds none.
    screens.ScreenShowEvent().Raise(SCREEN::Lobby);

    ASSERT_EQ(popups.shown.size(), 1u);
    EXPECT_EQ(popups.shown[0].type, POPUP::PopupOneStory);
    EXPECT_EQ(popups.shown[0].option, UI::PopupShow::REPLACE_CURRENT);
    // The arguments travel as an any holding a list of anys. Casting by pointer gives null on
    // another type, so a wrong argument fails the assertion and does not throw.
    const auto* args = std::any_cast<UI::PopupArgs>(&popups.shown[0].data);
    ASSERT_TRUE(args && !args->empty());
    const auto* holder = std::any_cast<Progression::LastOpenStory>(&args->front());
    ASSERT_TRUE(holder && holder->_lastOpenStory);
    EXPECT_EQ(holder->_lastOpenStory->ID, "walk");
    EXPECT_EQ(stories->WaitingStory(), nullptr);
}

TEST_F(StoriesServiceTest, OpeningAStoryMarksItOpenAndTellsTheCovers) {
    WriteConfig("StoriesService", StoriesConfig(TwoChapters));
    Launch();
    std::vector<std::string> opened;
    stories->OnOpenStory().Subscribe([&opened](const std::string& id) { opened.push_back(id); });

    stories->OpenStory("walk");
    // An unknown id is passed over without raising the event.
    stories->OpenStory("unknown");
    // Only one story is saved, so 5 lies outside the list; the call is logged and changes nothing
    // that is checked here.
    stories->SaveStoryOpen(5);

    EXPECT_TRUE(stories->GetStory("walk")->IsStoryOpen);
    EXPECT_THAT(opened, ElementsAre("walk"));
    EXPECT_TRUE(log.Contains("Check the chapters number."));
}

TEST_F(StoriesServiceTest, TheConfiguredLookupsAnswerByStoryAndFallBackWhenThereIsNone) {
    // The three stories differ in what decides the purchase type: "coins" has both the flag and a
    // product, "nocost" has the flag with an empty product, and "free" has a product without the
    // flag.
    WriteConfig("StoriesService",
                StoriesConfig(StoryEntry("coins", {"a>b"}, true, R"(,"ByForCoins":true,"ProductID":"story_pack","StoryColor":"#102030")") +
                                  "," + StoryEntry("nocost", {"c>d"}, true, R"(,"ByForCoins":true,"ProductID":"")") + "," +
                                  StoryEntry("free", {"e>f"}, true, R"(,"ProductID":"ignored","IsNewStory":true)"),
                              true, R"(,"StoriesShowInMyFeed":["free","missing","coins"])"));
    Launch();
    texts->SetTranslation("Stories/free", "Free story");

    // The lookup takes a picture and answers for its story. Only the flag together with a product
    // gives "Coins"; with either one alone the answer is "Free".
    EXPECT_EQ(stories->DefinePurchaseType("a"), "Coins");
    EXPECT_EQ(stories->DefinePurchaseType("c"), "Free");
    EXPECT_EQ(stories->DefinePurchaseType("e"), "Free");
    EXPECT_EQ(stories->GetCostIDById("coins"), "story_pack");
    EXPECT_EQ(stories->GetStoryColorById("coins"), "#102030");
    // An unknown story gives an empty colour, and further down it counts as not hidden.
    EXPECT_EQ(stories->GetStoryColorById("missing"), "");
    EXPECT_EQ(stories->GetTitleTextById("free"), "Free story");
    EXPECT_EQ(stories->GetTitleTextById("coins"), "Stories/coins") << "a key without a text gives the key";
    EXPECT_TRUE(stories->IsNewStory("free"));
    EXPECT_FALSE(stories->IsHiddenStory("missing"));
    // The feed keeps the order of its own list, not that of the stories, and drops the id that no
    // story has.
    EXPECT_THAT(stories->GetStoriesForMyFeed(), ElementsAre("free", "coins"));
}

TEST_F(StoriesServiceTest, SwitchedOffTheServiceKeepsNothingAndTakesNoProgress) {
    WriteConfig("StoriesService", StoriesConfig(TwoChapters, false));
    Launch();

    // The event is still published and the save still written, so the empty results below come
    // from the service and not from a lack of input.
    PublishProgress("a", 1.0f);
    save->WriteDocument();

    EXPECT_FALSE(stories->EnableService());
    EXPECT_THAT(stories->GetAllStory(), IsEmpty());
    EXPECT_FALSE(document.root.contains("SaveStoriesMarch"));
    EXPECT_EQ(Core::ServiceLocator::Get<Progression::IStoriesService>(true), stories)
        << "the catalogue still finds the service, which answers for no picture";
}

}  // namespace
}  // namespace Tintora::ProgressionTests
