/*
 * Checks that page tabs follow the focus of their pages, move the focus when tapped, report taps
 * to analytics and are made by a strip in page order. The fixture registers page and icon prefabs
 * and binds fake analytics and translations before a test builds anything. A test then builds a
 * pages list and either ties hand-made tabs to its pages with Init or lets a strip create them.
 * Icons load over a few frames, so tests step the loop before they read an icon, while focus
 * changes made through the list are checked at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "lobby/tabs/PagesScrollTabs.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

namespace {

constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color Violet{0.5f, 0.3f, 1.0f, 1.0f};

class PageTabsTest : public LobbyTest {
protected:
    PageTabsTest() {
        for (const char* id : {"Catalog", "Daily", "InProgress", "Completed"}) RegisterPage(id);
        // Icons for the first two pages only: an icon root with its image.
        for (const char* id : {"Catalog", "Daily"}) {
            frames.loop.PrefabRegistry().Register(std::string(PagesScrollTabButton::ICONS_PATH) + id,
                                                  [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                                      Engine::SceneObject& icon = parent.CreateChild("Icon");
                                                      icon.AddComponent<Engine::UI::Image>();
                                                      return icon;
                                                  });
        }
        Engine::SceneObject& services = frames.Create("Services");
        // The services are components of a scene object, and the locator is given plain pointers
        // to them. The fixture is constructed anew for each test, so each one binds its own fakes
        // over the previous binding.
        analytics = &services.AddComponent<Analytics::FakeAnalyticsManager>();
        Core::ServiceLocator::Bind<Analytics::IAnalyticsManager>(analytics);
        texts = &services.AddComponent<Localisation::FakeLocalisationManager>();
        // Only Catalog has translations, one for the default language and one for German. Daily is
        // left without any, so that a test can see what a tab shows for a missing key.
        texts->SetTranslation("Catalog", "Pictures");
        texts->SetTranslation("Catalog", "Bilder", "German");
        texts->Load();
        Core::ServiceLocator::Bind<Localisation::ILocalisationManager>(texts);
    }

    // A tab with a title, an icon holder and a focus mark, like the scene's templates.
    template <class T = PagesScrollTabButton>
    T& MakeTab(const std::string& name) {
        // The root is built inactive and activated last, so the tab isn't enabled before its
        // title, icon loader, focus mark and colours are set. A test that needs further fields
        // sets them before it calls Init.
        Engine::SceneObject& root = canvas->CreateChild(name);
        root.SetActive(false);
        root.AddComponent<Engine::UI::Image>();
        root.AddComponent<Engine::UI::Button>();
        auto& tab = root.AddComponent<T>();
        Engine::SceneObject& title = root.CreateChild("Title");
        title.AddComponent<Engine::UI::Text>();
        tab._tabHeaderText = &title.AddComponent<UI::UniversalText>();
        tab._tabIconLoader = &root.CreateChild("Icon").AddComponent<UI::IconLoader>();
        tab._focusedElement = &root.CreateChild("Focus");
        tab._defaultColor = Grey;
        tab._focusedColor = Violet;
        root.SetActive(true);
        return tab;
    }
    static Engine::Color TitleColor(PagesScrollTabButton& tab) { return tab._tabHeaderText->color(); }
    static Engine::Color IconColor(PagesScrollTabButton& tab) {
        // The loaded icon is the loader's first child, so this may be called only after the icon
        // has loaded, and only for a page that has an icon prefab; otherwise there is no child to
        // read.
        return tab._tabIconLoader->GameObject().Child(0)->GetComponent<Engine::UI::Image>()->GetColor();
    }

    Analytics::FakeAnalyticsManager* analytics = nullptr;
    Localisation::FakeLocalisationManager* texts = nullptr;
};

}  // namespace

TEST_F(PageTabsTest, ATabFollowsItsPageFocusWithColoursIconSizeAndFocusMark) {
    PagesScrollList& list = BuiltList({"Catalog", "Daily", "InProgress"});
    auto& catalog = MakeTab("CatalogTab");
    auto& daily = MakeTab("DailyTab");
    auto& noIcon = MakeTab("InProgressTab");
    // A factor other than 1 makes the focused icon's scale differ from the resting scale of 1.0,
    // so both states can be told apart.
    for (PagesScrollTabButton* tab : {&catalog, &daily, &noIcon}) tab->_changeIconSize = 1.2f;
    catalog.Init(*list.Pages()[0], list);
    daily.Init(*list.Pages()[1], list);
    noIcon.Init(*list.Pages()[2], list);
    // These frames let the icon loads finish or fail, since the checks below read the icon's
    // colour and look for the failure message.
    frames.Step(3);

    EXPECT_EQ(catalog._tabHeaderText->text(), "Pictures");
    // A key without a translation comes back with an exclamation mark in front of it.
    EXPECT_EQ(daily._tabHeaderText->text(), "!Daily") << "the page ID is the text key";
    // The list was built with default index 0, so Catalog has the focus before any tab is tapped.
    EXPECT_EQ(TitleColor(catalog), Violet);
    EXPECT_EQ(IconColor(catalog), Violet);
    EXPECT_FLOAT_EQ(catalog._tabIconLoader->GameObject().GetTransform().scale.x, 1.2f);
    EXPECT_TRUE(catalog._focusedElement->ActiveSelf());
    EXPECT_EQ(TitleColor(daily), Grey);
    EXPECT_FLOAT_EQ(daily._tabIconLoader->GameObject().GetTransform().scale.x, 1.0f);
    EXPECT_FALSE(daily._focusedElement->ActiveSelf());

    list.GoToPage("InProgress", false, false);
    EXPECT_EQ(TitleColor(catalog), Grey);
    EXPECT_FLOAT_EQ(catalog._tabIconLoader->GameObject().GetTransform().scale.x, 1.0f);
    // A tab whose icon failed to load still shows its focus on the title and the mark.
    EXPECT_TRUE(log.ContainsSubstring("icon with Pages/TabIcons/InProgress NOT loaded"));
    EXPECT_EQ(TitleColor(noIcon), Violet);
    EXPECT_TRUE(noIcon._focusedElement->ActiveSelf());

    // The title changes without another Init or a frame, so the tab's text follows the language by
    // itself.
    texts->SetLanguage("German");
    EXPECT_EQ(catalog._tabHeaderText->text(), "Bilder");
}

TEST_F(PageTabsTest, ATapGoesToThePageAndReportsTheTabEvenWhenItIsFocused) {
    PagesScrollList& list = BuiltList({"Catalog", "Daily"});
    auto& daily = MakeTab("DailyTab");
    daily.Init(*list.Pages()[1], list);
    frames.Step(2);
    daily.GetButton()->OnClick().Invoke();
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "Daily");
    // The second tap finds Daily already focused and changes nothing in the list, but it must
    // still be reported, which is why two identical calls are expected.
    daily.GetButton()->OnClick().Invoke();
    EXPECT_THAT(analytics->Calls(), ElementsAre("CustomEvent tn_btn_click 0 pr_content_id=tab_Daily",
                                                "CustomEvent tn_btn_click 0 pr_content_id=tab_Daily"));
}

TEST_F(PageTabsTest, TheCompletedProgressTabShowsItsSymbolAndIsWider) {
    PagesScrollList& list = BuiltList({"InProgress", "Completed"});
    auto& inProgress = MakeTab<ProgressPageScrollTabButton>("InProgressTab");
    auto& completed = MakeTab<ProgressPageScrollTabButton>("CompletedTab");
    for (ProgressPageScrollTabButton* tab : {&inProgress, &completed}) {
        // The layout element and the symbol are set before Init, because Init is what applies the
        // width and swaps the title for the symbol; the checks below run without a frame in
        // between.
        tab->_layoutElement = &tab->GameObject().AddComponent<Engine::UI::LayoutElement>();
        tab->_symbol = &tab->GameObject().CreateChild("Symbol");
        // The symbol starts hidden, so finding it active on the completed tab proves that Init
        // showed it, and the other tab proves that Init leaves it alone for a different page.
        tab->_symbol->SetActive(false);
    }
    inProgress.Init(*list.Pages()[0], list);
    completed.Init(*list.Pages()[1], list);
    EXPECT_EQ(completed._layoutElement->PreferredWidth(), 300.0f);
    // The minimum equals the preferred width, so a layout group short of room can't squeeze the
    // tab below 300.
    EXPECT_EQ(completed._layoutElement->MinWidth(), 300.0f);
    EXPECT_FALSE(completed._tabHeaderText->GameObject().ActiveSelf());
    EXPECT_TRUE(completed._symbol->ActiveSelf());
    EXPECT_TRUE(inProgress._tabHeaderText->GameObject().ActiveSelf());
    EXPECT_FALSE(inProgress._symbol->ActiveSelf());
}

TEST_F(PageTabsTest, ALobbyTabsIconAnimatesWithTheFocusWhileShown) {
    frames.loop.PrefabRegistry().Register("Pages/TabIcons/Progress", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& icon = parent.CreateChild("AnimatedIcon");
        auto& animator = icon.AddComponent<Engine::Animator>();
        // The controller needs the Active parameter, since the test reads the focus through it.
        // The single state has no length, as no motion is checked.
        animator.SetController(Engine::AnimatorBuilder().Bool("Active").State("Idle", 0.0).Build());
        icon.AddComponent<LobbyTabButtonIconHandler>()._anim = &animator;
        return icon;
    });
    RegisterPage("Progress");
    PagesScrollList& list = BuiltList({"Catalog", "Progress"});
    auto& tab = MakeTab<LobbyTabButton>("ProgressTab");
    tab.Init(*list.Pages()[1], list);
    frames.Step(3);
    EXPECT_TRUE(log.Contains("PAGEGG Progress"));
    Engine::SceneObject& icon = *tab._tabIconLoader->GameObject().Child(0);
    auto& animator = *icon.GetComponent<Engine::Animator>();
    EXPECT_FALSE(animator.GetBool("Active"));
    list.GoToPage("Progress", false, false);
    EXPECT_TRUE(animator.GetBool("Active"));
    // Hiding the tab while its page is focused leaves Active at true. The focus then moves to
    // Catalog unseen by the icon, and showing the tab again reads the current focus and sets it to
    // false.
    tab.GameObject().SetActive(false);
    list.GoToPage("Catalog", false, false);
    EXPECT_TRUE(animator.GetBool("Active")) << "a hidden icon does not follow";
    tab.GameObject().SetActive(true);
    EXPECT_FALSE(animator.GetBool("Active")) << "it catches up when shown again";
}

TEST_F(PageTabsTest, AStripMakesOneTabPerPageInPageOrderAndSkipsAMissingTemplate) {
    frames.loop.PrefabRegistry().Register("Tabs/Tab", [this](Engine::SceneObject& parent) -> Engine::SceneObject& {
        PagesScrollTabButton& tab = MakeTab("Tab");
        // MakeTab builds under the canvas, so the template moves the finished tab to the parent it
        // was asked to fill.
        tab.GameObject().SetParent(&parent);
        return tab.GameObject();
    });
    PagesScrollList& list = MakePagesList(*canvas);
    list.GameObject().SetActive(true);
    Engine::SceneObject& strip = canvas->CreateChild("Strip");
    strip.SetActive(false);
    auto& tabs = strip.AddComponent<PagesScrollTabs>();
    tabs._pagesScrollList = &list;
    tabs._tabResource = "Tabs/Tab";
    strip.SetActive(true);
    frames.Step();
    // The strip is already active when the list gets its pages, so it has to wait for them before
    // it makes tabs. The second strip below is activated after the list is built, which covers the
    // opposite order.
    list.Init({"Catalog", "Daily", "Completed"});
    ASSERT_TRUE(StepUntil([&] { return tabs.TabsMade(); }));
    std::vector<std::string> pages;
    for (const auto& tab : tabs.Tabs()) pages.push_back(tab->GetPage()->UniqueID());
    EXPECT_THAT(pages, ElementsAre("Catalog", "Daily", "Completed"));

    Engine::SceneObject& missing = canvas->CreateChild("MissingStrip");
    missing.SetActive(false);
    auto& none = missing.AddComponent<PagesScrollTabs>();
    none._pagesScrollList = &list;
    none._tabResource = "Tabs/Missing";
    missing.SetActive(true);
    // TabsMade turns true even when no tab could be made, so code that waits for it doesn't hang
    // on a wrong address.
    ASSERT_TRUE(StepUntil([&] { return none.TabsMade(); }));
    EXPECT_TRUE(none.Tabs().empty());
    // The template is looked up once for each page, so three pages leave three messages.
    EXPECT_EQ(std::ranges::count(log.Messages(), std::string("PagesScrollList: can't find address Tabs/Missing")), 3);
}
