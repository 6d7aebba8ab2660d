// The quest views over a real popups layer and the quests' templates: the popup's count and top
// panels as quests are collected, its collect button, the feed block's pages and its elastic
// slide, and the feed card of a collected quest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/contracts/IPromoManager.h"
#include "core/events/ProfileEvents.h"
#include "economy/EconomyPopupsSupport.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/UiBuild.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/profile/ProfileManager.h"
#include "progression/quests/QuestsService.h"
#include "progression/quests/QuestsTestSupport.h"
#include "progression/quests/views/MyFeedQuests.h"
#include "progression/quests/views/PopupQuests.h"
#include "progression/quests/views/QuestsBanner.h"

namespace Tintora::ProgressionTests {
namespace {

// Tests the quest views against a live quests service. The constructor starts the economy and
// popups, registers the prefabs, writes the templates and config, and loads the quests and then
// the profile manager. Records published here give the quests points, CollectQuest or a card's
// button takes the rewards, and the tests read the result from the views' own objects. Popups
// appear over frames, so the world is stepped after opening one.
class QuestViews : public EconomyTests::EconomyPopupsTest {
protected:
    QuestViews() {
        StartEconomy(0);
        Progression::RegisterProgressionPrefabs(World().loop.PrefabRegistry());
        // Templates and config must be on disk before the service loads further down.
        CopyShippedQuestTemplates(temp.Path() / "assets");
        WriteConfig("QuestsService", SmallPoolConfig());
        random.InitState(3);
        quests = &CreateService<Progression::QuestsService>("QuestsService");
        // Set before Load, so that the day's quests are drawn from the seeded source.
        quests->UseRandom(random);
        quests->Load();
        LoadService<Progression::ProfileManager>("ProfileManager");
    }

    void Publish(const std::string& id) { Core::ProfileEvents::Instance().Publish("ForProfile", {id, "Food", 0.0f}); }
    void CompleteAll() {
        // Exactly the points of the small pool: one ContentCompleted for "finish", two UseBooster
        // for "hints" and two EnterContent for "open".
        for (const char* id : {"ContentCompleted", "UseBooster", "UseBooster", "EnterContent", "EnterContent"}) Publish(id);
    }
    Progression::PopupQuests* OpenPopup() {
        // The call only starts the showing; the steps after it let the popup become the current
        // one.
        popups->ShowPopupAsync(POPUP::PopupQuests, UI::PopupShow::STACK).Forget();
        World().Step(2);
        return popups->GetCurrentPopup<Progression::PopupQuests>();
    }
    // An unset reference reads as "?", so it shows up as a failed comparison and not as a crash.
    static std::string Text(const Engine::Ref<UI::UniversalText>& text) { return text ? text->text() : "?"; }
    // Asks for the whole hierarchy, so an active object under a hidden parent counts as not shown.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

    Engine::Random random{1};
    Progression::QuestsService* quests = nullptr;
};

TEST_F(QuestViews, ThePopupCountsTheCollectedQuestsAndItsCollectButtonCollects) {
    CompleteAll();
    // Every quest is complete by now, so the first two can be collected whichever quests the draw
    // put there.
    quests->CollectQuest(0, {});
    quests->CollectQuest(1, {});
    Progression::PopupQuests* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->_countCollectPoints), "2/3");
    EXPECT_TRUE(Shown(popup->_rewardTopPanel));
    EXPECT_FALSE(Shown(popup->_completeTopPanel));
    // Cards stand in the order of the day's quests, so the third card is the one complete but not
    // yet collected.
    Progression::QuestItemViewPopup* third = popup->_questTasks[2].Get();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(Shown(third->_buttonCollect));
    EXPECT_FALSE(Shown(third->_check));

    Click(third->_collect.Get());
    World().Step();

    EXPECT_TRUE(quests->GetSaveDailyQuests().DailyQuests[2].IsTakenQuest);
    EXPECT_EQ(Text(popup->_countCollectPoints), "3/3");
    EXPECT_FALSE(Shown(popup->_rewardTopPanel));
    EXPECT_TRUE(Shown(popup->_completeTopPanel));
    EXPECT_TRUE(Shown(third->_check));
    EXPECT_FALSE(Shown(third->_buttonCollect));
    // The draw decides which quest is third, and "finish" has one point where the others have two,
    // so the expected "1/1" or "2/2" is built from the save.
    const size_t points = quests->GetSaveDailyQuests().DailyQuests[2].IsFulfillmentPoints.size();
    EXPECT_EQ(Text(third->_countPointsNormal), std::to_string(points) + "/" + std::to_string(points));
}

// The promo manager as the quests banner uses it: it records the completions it is told of.
class CompletionsOnly final : public Engine::Component, public Ads::IPromoManager {
public:
    void CheckPromoPlacement(PLACE) override {}
    void CompletePromo(const Ads::PromoConfig& config) override { completed.push_back(config.PromoID); }
    std::vector<Ads::PromoConfig> GetAllPromoShopBanners() const override { return {}; }
    std::optional<Ads::PromoConfig> GetPromoConfigByID(const std::string&) const override { return std::nullopt; }
    bool IsPromoCanBeShowed(const Ads::PromoConfig&) const override { return true; }
    void ShowPromo(const Ads::PromoConfig&) override {}

    std::vector<std::string> completed;
};

// The quests banner counts down while the day's quests are open; collecting the last one hides
// its timer and completes its promo. A press opens the daily quests popup.
TEST_F(QuestViews, TheQuestsBannerCompletesItsPromoWithTheDayAndOpensThePopup) {
    auto& promos = World().Create("Promos").AddComponent<CompletionsOnly>();
    // Bound before the banner's Init, so that the banner can find it when the day completes.
    Core::ServiceLocator::Bind<Ads::IPromoManager>(&promos);
    Engine::SceneObject& object = World().Create("QuestsBanner");
    object.AddComponent<Engine::UI::Button>();
    Engine::SceneObject& timer = object.CreateChild("Timer");
    auto& banner = object.AddComponent<Progression::QuestsBanner>();
    // The banner is built by hand here and not from a prefab, so its timer reference is set by
    // hand too.
    banner._timerParent = &timer;
    Ads::PromoConfig config;
    config.PromoID = "QuestsBanner";
    banner.Init(config);
    World().Step();
    EXPECT_TRUE(Shown(banner._timerParent));

    CompleteAll();
    for (size_t i = 0; i < quests->GetSaveDailyQuests().DailyQuests.size(); ++i) quests->CollectQuest(i, {});
    // No frame is stepped after the last collection: the banner has to react within the call.
    EXPECT_FALSE(Shown(banner._timerParent));
    // Compares the whole list, so completing the promo once per collected quest would fail as
    // well.
    EXPECT_EQ(promos.completed, std::vector<std::string>{"QuestsBanner"});

    // Leaves no popup open, so the one found at the end can only come from the press.
    popups->CloseAllPopups();
    World().Step(2);
    Click(banner.GetButton());
    World().Step(2);
    EXPECT_NE(popups->GetCurrentPopup<Progression::PopupQuests>(), nullptr);
}

TEST_F(QuestViews, AnOpenQuestsCardShowsItsPointsAndCannotBeCollected) {
    // One of the two boosters the quest asks for, so it stays open at "1/2".
    Publish("UseBooster");
    Progression::PopupQuests* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The saved quest lies inside the day's list, so the distance from the list's start is its
    // index, and with it the index of its card. The draw may place it anywhere.
    const size_t hints = quests->GetSaveById("hints") - quests->GetSaveDailyQuests().DailyQuests.data();
    Progression::QuestItemViewPopup* card = popup->_questTasks[hints].Get();
    EXPECT_EQ(Text(card->_countPointsCollect), "1/2");
    EXPECT_TRUE(Shown(card->_buttonNormal));
    EXPECT_FALSE(Shown(card->_buttonCollect));
    EXPECT_EQ(Text(card->_taskText), "Quests/UseBooster") << "the key, without texts";
    // Called directly, as the collect button is hidden; the card itself must refuse an unfinished
    // quest.
    card->OnClick();
    EXPECT_FALSE(quests->GetSaveDailyQuests().DailyQuests[hints].IsTakenQuest);
}

// Adds a canvas of the reference resolution on which the feed block's prefab is built. The screen
// object is made as a member, after the base constructor has set the world up.
class FeedBlock : public QuestViews {
protected:
    Progression::MyFeedQuests& MakeBlock() {
        screen.AddComponent<Engine::UI::Canvas>();
        screen.AddComponent<Engine::UI::CanvasScaler>().SetReferenceResolution(UI::ReferenceResolution);
        const Engine::Ref<Engine::SceneObject> made = World().loop.PrefabRegistry().Instantiate("Feed/Quests", &screen);
        EXPECT_TRUE(made);
        // The block gets its size here, and the two steps that follow let its layout settle before
        // positions are read.
        made->GetRectTransform().sizeDelta = {1020.0f, 560.0f};
        World().Step(2);
        return *made->GetComponent<Progression::MyFeedQuests>();
    }
    Engine::SceneObject& screen = World().Create("Feed");
};

TEST_F(FeedBlock, ThreeQuestsMakeFourPagesAndAPageBeyondTheLastIsTheLast) {
    Progression::MyFeedQuests& block = MakeBlock();
    ASSERT_TRUE(block.IsUse());
    ASSERT_TRUE(block.IsLoaded());
    // Three quests and one page more.
    EXPECT_EQ(block.PagesCount(), 4);
    // Pages are spread evenly over 0 to 1, so page 2 of four stands at 2 / (4 - 1). Page 7 is
    // taken as page 3, which gives 1.
    EXPECT_FLOAT_EQ(block.PagePosition(2), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(block.PagePosition(7), 1.0f);
    // Without the slide the position is set at once, so no frame is stepped before it is read.
    block.GoToPage(7, false);
    EXPECT_FLOAT_EQ(block._scrollRect->HorizontalNormalizedPosition(), 1.0f);
}

TEST_F(FeedBlock, TheSlideMovesAtLeastItsLeastSpeedAndSnapsToItsPage) {
    Progression::MyFeedQuests& block = MakeBlock();
    block.GoToPage(0, false);
    block.GoToPage(1, true);
    int frames = 0;
    // The comparison is exact, so the loop ends only when the slide lands on the page's very
    // position; the limit of 200 frames stops one that merely creeps closer.
    while (block._scrollRect->HorizontalNormalizedPosition() != block.PagePosition(1) && frames < 200) {
        World().Step();
        ++frames;
    }
    EXPECT_FLOAT_EQ(block._scrollRect->HorizontalNormalizedPosition(), 1.0f / 3.0f);
    EXPECT_GT(frames, 2) << "a slide, not a jump";
    EXPECT_LT(frames, 200);
}

TEST_F(FeedBlock, OpeningTheFeedSetsTheCardsUpAndACollectedQuestsCardHides) {
    Publish("ContentCompleted");
    // The index is needed later to tell the hidden card from the others.
    const size_t finish = quests->GetSaveById("finish") - quests->GetSaveDailyQuests().DailyQuests.data();
    quests->CollectQuest(finish, {});
    Progression::MyFeedQuests& block = MakeBlock();
    // The quest was collected before the block existed, so its card has to take the state from the
    // save.
    block.OnPageOpen();

    EXPECT_FALSE(block._questTasks[finish]->GameObject().ActiveSelf());
    for (size_t i = 0; i < block._questTasks.size(); ++i) {
        if (i != finish) {
            EXPECT_TRUE(block._questTasks[i]->GameObject().ActiveSelf()) << i;
        }
    }
    // Two quests are still open, so the panel for a finished day stays away.
    EXPECT_FALSE(Shown(block._complateAllTasks));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
