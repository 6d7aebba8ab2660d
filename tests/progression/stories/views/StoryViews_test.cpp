// The story views over a real popups layer and the stories' templates: a chapter row's winding
// path of tiles with their arrows, locks, progress and final frame; the unlock of the next tile
// when a picture completes; the one-story popup of a free story, which opens it; and the cover's
// counter.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/EconomyPopupsSupport.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "lobby/build/LobbyPrefabs.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/stories/StoriesTestSupport.h"
#include "progression/stories/views/PopupOneStory.h"
#include "progression/stories/views/StoryChapterView.h"
#include "progression/stories/views/StoryCover.h"

namespace Tintora::ProgressionTests {
namespace {

using ::testing::ElementsAre;
using Progression::ContentCatalogItemViewStory;
using Progression::DirectionLine;

// One chapter of six pictures and a final one; a second chapter of one picture and a final one.
const std::string SixAndFinal = StoryEntry("walk", {"p1,p2,p3,p4,p5,p6>f", "q1>g"});

// The constructor does the whole set-up, so a test body starts with the story "walk" loaded and no
// picture finished. Tests change progress through the service and then read the views' own fields.
class StoryViews : public EconomyTests::EconomyPopupsTest {
protected:
    StoryViews() {
        StartEconomy(0);
        Progression::RegisterProgressionPrefabs(World().loop.PrefabRegistry());
        // Written before LoadService runs, so the load finds "walk" with its two chapters, nine
        // entries in all.
        WriteConfig("StoriesService", StoriesConfig(SixAndFinal, true, R"(,"StoriesShowInMyFeed":[])"));
        Engine::PersistentFolder::Set(temp.Path() / "data");
        stories = &LoadService<Progression::StoriesService>("StoriesService");
        for (const char* id : {"p1", "p2", "p3", "p4", "p5", "p6", "f"}) {
            ContentApp::ContentInfo info;
            info.ID = id;
            pictures.push_back(info);
        }
    }

    // The pointers refer into the pictures vector, so it must not grow while a chapter uses them;
    // only the constructor fills it.
    std::vector<const ContentApp::ContentInfo*> Items() const {
        std::vector<const ContentApp::ContentInfo*> items;
        for (const auto& info : pictures) items.push_back(&info);
        return items;
    }
    // Tiles are built from the saved chapter as it stands at this call, so a test that wants
    // stored progress on them saves it first. The returned reference is used after the local Ref
    // has ended, so it relies on the Holder parent to keep the object.
    Progression::StoryChapterView& ShowChapter() {
        const Engine::Ref<Engine::SceneObject> made = World().loop.PrefabRegistry().Instantiate("Stories/Chapter", &World().Create("Holder"));
        EXPECT_TRUE(made);
        auto& chapter = *made->GetComponent<Progression::StoryChapterView>();
        chapter.Show(stories->GetStory(std::string_view("walk"))->SaveChapters[0], Items(), 0,
                     *stories->GetStory(std::string_view("walk")));
        World().Step();
        return chapter;
    }
    // Gives one letter per tile in order, '-' for a tile without an arrow. The final tile is
    // included, so six pictures and a final one give seven letters.
    static std::string Arrows(const Progression::StoryChapterView& chapter) {
        std::string arrows;
        for (const auto& tile : chapter.Tiles()) {
            const DirectionLine dir = tile->Direction();
            arrows += dir == DirectionLine::Right ? 'R' : dir == DirectionLine::Left ? 'L' : dir == DirectionLine::Down ? 'D' : '-';
        }
        return arrows;
    }
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveSelf(); }
    // A label that is not set reads as "?", which fails a text comparison instead of dereferencing
    // null.
    static std::string Text(const Engine::Ref<UI::UniversalText>& text) { return text ? text->text() : "?"; }

    std::vector<ContentApp::ContentInfo> pictures;
    Progression::StoriesService* stories = nullptr;
};

TEST_F(StoryViews, AChapterOfSixPicturesWindsThroughThreeRowsOfTwoWithTheFinalTileBelow) {
    Progression::StoryChapterView& chapter = ShowChapter();

    // Stops on a wrong count, because the checks below index tiles up to 6.
    ASSERT_EQ(chapter.Tiles().size(), 7u);
    // In rows of two, tiles 0 and 1 go right then down, 2 and 3 left then down, 4 and 5 right then
    // down; the final tile 6 has no arrow.
    EXPECT_EQ(Arrows(chapter), "RDLDRD-");
    // Row 1 starts at the right: its first tile stands right of its second.
    const auto x = [&chapter](size_t i) { return chapter.Tiles()[i]->GameObject().GetRectTransform().anchoredPosition.x; };
    EXPECT_LT(x(0), x(1));
    EXPECT_GT(x(2), x(3));
    EXPECT_LT(x(4), x(5));
    const ContentCatalogItemViewStory& final = *chapter.Tiles()[6];
    EXPECT_TRUE(final.IsFinishPattern());
    EXPECT_TRUE(Shown(final._finishBorder));
    EXPECT_FALSE(Shown(chapter.Tiles()[0]->_finishBorder));
    EXPECT_TRUE(Shown(chapter.Tiles()[1]->_dirDown));
    EXPECT_FALSE(Shown(chapter.Tiles()[1]->_dirRight));
}

TEST_F(StoryViews, AFreeStoryLeavesItsFirstTileOpenAndCompletingAPictureUnlocksTheNextOnce) {
    Progression::StoryChapterView& chapter = ShowChapter();
    ContentCatalogItemViewStory& first = *chapter.Tiles()[0];
    ContentCatalogItemViewStory& second = *chapter.Tiles()[1];
    EXPECT_FALSE(first.IsBlock()) << "a free story's first picture";
    EXPECT_FALSE(Shown(first._block));
    EXPECT_FALSE(first.Saved()->IsShowLock) << "its first unlock is done";
    EXPECT_TRUE(second.IsBlock());
    EXPECT_TRUE(Shown(second._block));

    stories->OpenStory("walk");
    stories->SavePatternAndProgress("p1", 1.0f);
    // Saving p1 changes the stored progress; this call then makes the chapter react to it and
    // unlock the tile after p1.
    chapter.UpdateView("p1");

    EXPECT_FALSE(second.IsBlock());
    EXPECT_FALSE(Shown(second._block));
    EXPECT_FALSE(second.Saved()->IsShowLock);
    // Tile 2 follows p2, which is not finished, so one completion opens one tile and no more.
    EXPECT_TRUE(chapter.Tiles()[2]->IsBlock());
}

struct PercentCase {
    float progress;
    const char* label;
    bool divider;
};

class StoryTilePercent : public StoryViews, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(StoryTilePercent, ATileShowsItsProgressInWholePercentAndTheDividerWhilePartDone) {
    const PercentCase& c = GetParam();
    // Saved before the chapter is shown, so the tile takes its percent from the stored progress.
    stories->SavePatternAndProgress("p1", c.progress);
    Progression::StoryChapterView& chapter = ShowChapter();
    const ContentCatalogItemViewStory& tile = *chapter.Tiles()[0];
    EXPECT_EQ(Text(tile._percentLabel), c.label);
    EXPECT_EQ(Shown(tile._sliderDivider), c.divider);
}

// The percent is cut, not rounded: 0.999 gives 99%, so 100% appears only for a finished picture.
// The divider is hidden at both ends, 0 and 1.
INSTANTIATE_TEST_SUITE_P(Progress, StoryTilePercent,
                         ::testing::Values(PercentCase{0.999f, "99%", true}, PercentCase{1.0f, "100%", false},
                                           PercentCase{0.0f, "0%", false}));

TEST_F(StoryViews, TheOneStoryPopupOfAFreeStoryOpensItWithAChapterRowPerChapter) {
    stories->ShowStory(std::string_view("walk"));
    World().Step(2);
    auto* popup = popups->GetCurrentPopup<Progression::PopupOneStory>();
    ASSERT_NE(popup, nullptr);

    EXPECT_TRUE(popup->IsFreeStory());
    EXPECT_EQ(popup->ChapterViews().size(), 2u);
    // The test never calls OpenStory; showing the popup is what opens the free story.
    EXPECT_TRUE(stories->GetStory(std::string_view("walk"))->IsStoryOpen);
    // The label shows the text key itself, which StoryEntry builds from "Stories/" and the story's
    // ID.
    EXPECT_EQ(Text(popup->_nameStory), "Stories/walk");
    EXPECT_THAT(journal, ::testing::Contains("tn_stories_buy 0 pr_item_id=walk"));
}

TEST_F(StoryViews, ACoverCountsTheFinishedPicturesAndShowsTheMarkOnceAllAre) {
    const Engine::Ref<Engine::SceneObject> made = World().loop.PrefabRegistry().Instantiate(Lobby::StoryCoverAddress, &World().Create("Page"));
    ASSERT_TRUE(made);
    auto& cover = *made->GetComponent<Progression::StoryCover>();
    World().Step();
    cover.Init(*stories->GetStory(std::string_view("walk")));
    // The total counts final pictures too: 6 + 1 in the first chapter and 1 + 1 in the second make
    // 9.
    EXPECT_EQ(Text(cover._textCompleteStoryPatterns), "0/9");
    EXPECT_EQ(made->Name(), "Story - walk");

    // The cover is not told about these saves by the test; it follows the service by itself after
    // Init.
    for (const char* id : {"p1", "p2", "p3"}) stories->SavePatternAndProgress(id, 1.0f);
    EXPECT_EQ(Text(cover._textCompleteStoryPatterns), "3/9");
    EXPECT_TRUE(Shown(cover._completeStoryPatterns));
    // The remaining six entries, both finals among them, bring the count to nine, and the counter
    // gives way to the completed mark.
    for (const char* id : {"p4", "p5", "p6", "f", "q1", "g"}) stories->SavePatternAndProgress(id, 1.0f);
    EXPECT_FALSE(Shown(cover._completeStoryPatterns));
    EXPECT_TRUE(Shown(cover._completedVisual));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
