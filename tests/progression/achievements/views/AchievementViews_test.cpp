// The achievement views over a real popups layer and the achievements' templates: a card's looks
// by its tier's state, the popup's grid and counter and its collect that opens the reward chest
// once, the feed strip (also without tiers), the grid's columns, and the feed badge's count.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/events/ProfileEvents.h"
#include "economy/EconomyPopupsSupport.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "engine/Find.h"
#include "engine/Loop.h"
#include "engine/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "lobby/build/LobbyPrefabs.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsTestSupport.h"
#include "progression/achievements/views/AchievementCards.h"
#include "progression/achievements/views/CounterNewInMyFeed.h"
#include "progression/achievements/views/MyFeedAchievements.h"
#include "progression/achievements/views/PopupAchievements.h"
#include "progression/build/ProgressionPrefabs.h"
#include "progression/profile/ProfileManager.h"
#include "ui/UiBuild.h"

namespace Tintora::ProgressionTests {
namespace {

using Progression::AchievementItemView;
using Progression::PopupAchievements;

// NewInMyFeed is listed because the feed badge keeps its count as a currency in the ledger. Coins
// start at 0, so a later balance is exactly what was collected.
constexpr const char* ViewCurrencies = R"({"CurrencyTypes":[
    {"UniqueID":"Coins","DefaultValue":0},{"UniqueID":"Hint","DefaultValue":0},{"UniqueID":"NewInMyFeed","DefaultValue":0}]})";

// Builds on the economy's popup fixture instead of AchievementsTest and borrows only the free
// configuration helpers, so it has its own way to load the service and to publish.
class AchievementViews : public EconomyTests::EconomyPopupsTest {
protected:
    AchievementViews() {
        StartEconomy(0, "{}", ViewCurrencies);
        Progression::RegisterProgressionPrefabs(World().loop.PrefabRegistry());
    }

    // Writes the configuration before the service reads it and loads the profile manager after the
    // service, the order AchievementsTest uses too. Records published earlier than this call have
    // no achievements to count for.
    Progression::AchievementsService& LoadAchievements(const std::string& achievements) {
        WriteConfig("AchievementsService", AchievementsConfig(achievements));
        service = &LoadService<Progression::AchievementsService>("AchievementsService");
        LoadService<Progression::ProfileManager>("ProfileManager");
        return *service;
    }
    // The detail "Food" also forms names such as aFood, which no configuration in these tests
    // contains, so each call gives exactly one point per repeat.
    void Publish(const std::string& id, int times = 1) {
        for (int i = 0; i < times; ++i) Core::ProfileEvents::Instance().Publish("ForProfile", {id, "Food", 0.0f});
    }
    // The show is started without waiting for it, and two frames let it come up. The result may be
    // null, so the caller checks it.
    PopupAchievements* OpenPopup() {
        popups->ShowPopupAsync(POPUP::PopupAchievements, UI::PopupShow::STACK).Forget();
        World().Step(2);
        return popups->GetCurrentPopup<PopupAchievements>();
    }
    // Needs the target as well as the ID, because tiers of one achievement share the ID. A missing
    // card is reported as a failure and returned as null, which the caller must catch before using
    // it.
    AchievementItemView* CardOf(PopupAchievements& popup, const std::string& id, int count) {
        for (AchievementItemView* card : popup.Cards()) {
            const Progression::AchievementItem* tier = card->GetAchievementItem();
            if (tier && tier->Id == id && tier->Count == count) return card;
        }
        ADD_FAILURE() << "no card of " << id << " " << count;
        return nullptr;
    }
    static std::string Text(const Engine::Ref<UI::UniversalText>& text) { return text ? text->text() : "?"; }
    // Asks for visibility through all parents, so an active object under a hidden one counts as
    // hidden, and so does a missing reference.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }
    int RewardPopups() const {
        return static_cast<int>(Engine::FindObjectsOfType<Economy::OpenRewardPopup>().size());
    }

    Progression::AchievementsService* service = nullptr;
};

TEST_F(AchievementViews, AStartedTiersCardShowsItsProgressAndCannotCollectAFinishedOneCollectsOnceWithItsChest) {
    LoadAchievements(ConfiguredAchievement("ContentCompleted", {3, 10}));
    // Three points fill the tier of 3 and bring the tier of 10 to 3/10, a slider value of 0.3. The
    // counter shows collected tiers out of all tiers, so it starts at 0/2.
    Publish("ContentCompleted", 3);
    PopupAchievements* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShowing()) << "the popup base's show ran";
    EXPECT_EQ(Text(popup->_counter), "0/2");

    AchievementItemView* started = CardOf(*popup, "ContentCompleted", 10);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(Text(started->_countCompleteText), "3/10");
    EXPECT_FLOAT_EQ(started->_slider->Value(), 0.3f);
    EXPECT_FALSE(started->_collectBtn->IsInteractable());
    // The two looks go against their names: _btnCollectNormal shows while the tier cannot be
    // collected yet, and _btnCollectDisable once it can.
    EXPECT_TRUE(Shown(started->_btnCollectNormal));
    EXPECT_FALSE(Shown(started->_btnCollectDisable));
    EXPECT_TRUE(Shown(started->_gift));
    EXPECT_FALSE(Shown(started->_collectObj));

    AchievementItemView* finished = CardOf(*popup, "ContentCompleted", 3);
    ASSERT_NE(finished, nullptr);
    EXPECT_TRUE(finished->_collectBtn->IsInteractable());
    EXPECT_TRUE(Shown(finished->_btnCollectDisable));
    Click(finished->_collectBtn.Get());
    // Raised on the click event itself before any frame passes, so the second tap arrives ahead of
    // whatever the first one changes over the next frames.
    finished->_collectBtn->OnClick().Invoke();  // a second quick tap
    World().Step(3);

    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(RewardPopups(), 1) << "one chest for one collect";
    EXPECT_EQ(Text(popup->_counter), "1/2");
    EXPECT_TRUE(Shown(finished->_collectObj));
    EXPECT_FALSE(finished->_collectBtn->GameObject().ActiveSelf());
    EXPECT_FALSE(Shown(finished->_gift));
}

// With 1000, 300 and 20, three cards and two gaps take 940, and the remaining 60 splits into 30 a
// side. At 500 only one card would fit, yet two columns are kept: they need 620, so the sides
// become (500 - 620) / 2 = -60.
TEST_F(AchievementViews, TheGridFitsAsManyCardsAsTheWidthHoldsAndSplitsTheRestIntoItsSides) {
    struct Case {
        float width;
        float card;
        int gap;
        int columns;
        int side;
    };
    for (const Case& c : {Case{1000.0f, 300.0f, 20, 3, 30}, Case{880.0f, 260.0f, 20, 3, 30}, Case{500.0f, 300.0f, 20, 2, -60}}) {
        const Progression::AchievementsGridLayout layout = Progression::FitAchievementsGrid(c.width, c.card, c.gap);
        EXPECT_EQ(layout.columns, c.columns) << c.width;
        EXPECT_EQ(layout.paddingSide, c.side) << c.width;
    }
}

class FeedStrip : public AchievementViews {
protected:
    // Places the strip under a scaled canvas and fixes its width before the frames run and the
    // page is opened, because the number of cards depends on that width. OnPageOpen is called by
    // hand, as no feed page exists here to do it.
    Progression::MyFeedAchievements& MakeBlock(float width) {
        screen.AddComponent<Engine::UI::Canvas>();
        screen.AddComponent<Engine::UI::CanvasScaler>().SetReferenceResolution(UI::ReferenceResolution);
        const Engine::Ref<Engine::SceneObject> made =
            World().loop.PrefabRegistry().Instantiate(Lobby::MyFeedAchievementsAddress, &screen);
        EXPECT_TRUE(made);
        made->GetRectTransform().sizeDelta = {width, 600.0f};
        World().Step(2);
        auto& block = *made->GetComponent<Progression::MyFeedAchievements>();
        block.OnPageOpen();
        return block;
    }
    // Skips cards that are missing or switched off, so only what a player would see is listed,
    // each as its ID followed by its target.
    std::vector<std::string> Strip(const Progression::MyFeedAchievements& block) const {
        std::vector<std::string> shown;
        for (const auto& card : block.Cards()) {
            if (card && card->GameObject().ActiveSelf()) shown.push_back(card->GetAchievementItem()->Id + std::to_string(card->GetAchievementItem()->Count));
        }
        return shown;
    }
    // Created through World() in a member initializer, which works because the base fixture is
    // already built by then.
    Engine::SceneObject& screen = World().Create("Feed");
};

TEST_F(FeedStrip, ShowsTheFirstTiersInDisplayOrderFillingItsWidthAndIsLoaded) {
    LoadAchievements(ConfiguredAchievement("a", {1, 2, 3, 4, 5}) + "," + ConfiguredAchievement("b", {1, 2, 3, 4, 5}));
    // One point finishes b's tier of 1 and starts its other four, which puts all of b ahead of the
    // untouched a in display order.
    Publish("b");
    Progression::MyFeedAchievements& block = MakeBlock(1020.0f);
    ASSERT_TRUE(block.IsUse());
    EXPECT_TRUE(block.IsLoaded());
    // b's first tier is finished, its others started: the three of the minimum, then one more
    // while the strip was not wider than its viewport.
    EXPECT_THAT(Strip(block), ::testing::ElementsAre("b1", "b2", "b3", "b4"));
}

TEST_F(FeedStrip, WithoutTiersTheStripIsEmptyAndLoadedSoTheFeedGoesOn) {
    LoadAchievements(ConfiguredAchievement("off", {1}, false));
    Progression::MyFeedAchievements& block = MakeBlock(1020.0f);
    // The block stays in use although the only achievement is switched off. It must report itself
    // loaded without a single card, or whoever waits for it would never continue.
    ASSERT_TRUE(block.IsUse());
    EXPECT_TRUE(block.IsLoaded());
    EXPECT_TRUE(block.Cards().empty());
}

TEST_F(AchievementViews, TheBadgeCountsCollectableTiersShowsAbove0AndMakesUpStepsItMissed) {
    LoadAchievements(ConfiguredAchievement("a", {1, 2}));
    Publish("a");  // the first tier finishes before the badge exists
    Engine::SceneObject& holder = World().Create("Tab");
    const Engine::Ref<Engine::SceneObject> made = World().loop.PrefabRegistry().Instantiate(Lobby::MyFeedBadgeAddress, &holder);
    ASSERT_TRUE(made);
    auto* badge = made->GetComponent<Progression::CounterNewInMyFeed>();
    ASSERT_NE(badge, nullptr);
    // The badge catches up in this frame: it finds one collectable tier and sets the currency to
    // 1, though it never received the step for it.
    World().Step();
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::NewInMyFeed), 1);
    EXPECT_TRUE(Shown(badge->_badge));

    Publish("a");
    // From here the steps reach the badge directly, with no frame in between: the second finish
    // raises the count to 2, and the two collects bring it back to 0, which hides the badge.
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::NewInMyFeed), 2);
    service->SaveAchievement("a", 1, 1);
    service->SaveAchievement("a", 2, 1);
    EXPECT_EQ(ledger->GetCurrency(CURRENCY::NewInMyFeed), 0);
    EXPECT_FALSE(Shown(badge->_badge));
}

}  // namespace
}  // namespace Tintora::ProgressionTests
