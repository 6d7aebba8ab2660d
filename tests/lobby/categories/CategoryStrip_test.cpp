/*
 * Checks the strip of category tabs and the daily button that belong to the lobby's catalogue
 * page. A test first starts the services with a small JSON catalogue, then builds the page through
 * CatalogPage, which steps frames until the strip reports it is inited. After that the tests read
 * the live tabs and button from the canvas, so the accessors Strip, DailyButton and TabPages must
 * not be used before the page is built. The last test also drives the button's width animation by
 * fixed time steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/RectMath.h"
#include "lobby/CatalogWorld.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/categories/PageScrollCategories.h"
#include "lobby/tabs/PagesScrollTabButton.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

namespace {

class CategoryStripTest : public CatalogWorldTest {
protected:
    // Both sets of prefabs are registered before a test builds a list, since the pages and tabs
    // are instantiated from this registry by address.
    CategoryStripTest() {
        RegisterTabPrefabs(frames.loop.PrefabRegistry());
        RegisterPagePrefabs(frames.loop.PrefabRegistry());
    }
    static nlohmann::json Catalogue(bool withDaily = true) {
        nlohmann::json categories = nlohmann::json::array();
        // Daily goes in front of the other categories, which is the position IgnoresFirstPage
        // refers to; without it, All becomes the first page.
        if (withDaily) categories.push_back({{"ID", "Daily"}, {"PrefabAddress", "Pages/DailyGrid"}});
        for (const char* id : {"All", "Animals", "Flowers"}) {
            categories.push_back({{"ID", id}, {"PrefabAddress", "Pages/Category"}, {"ContentList", {"cat"}}});
        }
        return {{"Content", {Picture("cat")}}, {"Categories", categories}};
    }
    // The lobby's catalogue page from its template, built with its strip.
    Engine::SceneObject& CatalogPage() {
        PagesScrollList& lobby = MakePagesList(*canvas, "Lobby");
        // The page names are set while the list is still inactive, so they are in place when
        // activation starts the build.
        lobby._predefinedPages = {"Catalog"};
        lobby.GameObject().SetActive(true);
        EXPECT_TRUE(StepUntil([&] {
            PageScrollCategories* strip = Strip();
            // The strip appears only once its page has been instantiated, so the null check has to
            // come before IsInited.
            return strip && strip->IsInited();
        }));
        return *lobby.Pages().front()->GameObject().GetComponentInChildren<PageScrollCategories>()->GameObject().Parent();
    }
    PageScrollCategories* Strip() const { return canvas->GetComponentInChildren<PageScrollCategories>(); }
    // The flag lets the search return a button that is inactive; the test without a daily category
    // reads ActiveSelf through this pointer while the button is hidden.
    LobbyDailyButton* DailyButton() const { return canvas->GetComponentInChildren<LobbyDailyButton>(true); }
    std::vector<std::string> TabPages() const {
        std::vector<std::string> pages;
        for (int i = 0; i < Strip()->TabCount(); ++i) {
            // A slot without a tab yields "-", so a gap shows up in the list compared instead of
            // causing a null dereference.
            PagesScrollTabButton* tab = Strip()->Tab(i);
            pages.push_back(tab ? tab->GameObject().Name() + ":" + tab->GetPage()->UniqueID() : "-");
        }
        return pages;
    }
};

}  // namespace

TEST_F(CategoryStripTest, EveryCategoryButTheDailyPageGetsATabWhileTheFirstFocusArrivesDuringTheMaking) {
    StartServices(Catalogue());
    CatalogPage();
    // The list's first focus change comes before the second tab is made; it centres, and the
    // making goes on.
    EXPECT_TRUE(Strip()->IgnoresFirstPage());
    EXPECT_THAT(TabPages(), ElementsAre("All:All", "Animals:Animals", "Flowers:Flowers"));
    EXPECT_TRUE(Strip()->Tab(0)->_focusedElement->ActiveSelf()) << "the catalogue opens on All";
    EXPECT_TRUE(DailyButton()->GameObject().ActiveSelf());
}

TEST_F(CategoryStripTest, WithoutADailyCategoryEveryPageHasATabAndTheDailyButtonHides) {
    StartServices(Catalogue(false));
    CatalogPage();
    EXPECT_FALSE(Strip()->IgnoresFirstPage());
    EXPECT_THAT(TabPages(), ElementsAre("All:All", "Animals:Animals", "Flowers:Flowers"));
    EXPECT_FALSE(DailyButton()->GameObject().ActiveSelf());
}

TEST_F(CategoryStripTest, TheDailyButtonWidensAtItsSpeedAndATapBackReversesFromWhereItIs) {
    StartServices(Catalogue());
    CatalogPage();
    LobbyDailyButton& button = *DailyButton();
    button._minButtonWidth = 100.0f;
    button._maxButtonWidth = 300.0f;
    button._animTime = 0.5f;
    // Awake is run again by hand because the widths and the time were changed after the button was
    // built. The speed follows from them: (300 - 100) / 0.5 = 400 units per second.
    button.Awake();
    EXPECT_FLOAT_EQ(button.DeltaWidth(), 400.0f) << "200 units in half a second";
    Engine::UI::SetSizeWithCurrentAnchors(button.GameObject(), Engine::UI::Axis::Horizontal, 100.0f);
    PagesScrollList& categories = *button._pagesScrollList;
    button.OnPressButton();
    EXPECT_EQ(categories.FocusedPage()->UniqueID(), "Daily");
    // Five steps of 0.05 s make 0.25 s, which at 400 units per second adds 100 to the starting
    // width of 100.
    frames.Step(5, 0.05);
    const float partway = Engine::UI::RectSize(button.GameObject()).x;
    EXPECT_NEAR(partway, 200.0f, 1.0f);
    button.OnPressButton();
    EXPECT_EQ(categories.FocusedPage()->UniqueID(), "All");
    // One step back is 0.05 x 400 = 20 units, counted from the width reached and not from the full
    // 300.
    frames.Step(1, 0.05);
    EXPECT_NEAR(Engine::UI::RectSize(button.GameObject()).x, partway - 20.0f, 1.0f) << "no jump";
    // About 80 units remain, four steps' worth; the surplus steps prove that the width stops at
    // exactly 100 and does not run past it.
    frames.Step(20, 0.05);
    EXPECT_FLOAT_EQ(Engine::UI::RectSize(button.GameObject()).x, 100.0f);
    EXPECT_FALSE(button.IsMoving());
}
