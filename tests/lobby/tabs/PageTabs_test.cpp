/*
 * Checks the tab buttons that mirror a page list's focus, and the strips that create, bind and
 * move those tabs. A tab is tied to one page by Init; after that GoToPage on the list drives its
 * colours, icon size and focus mark, while a tap on the tab drives the list. The strips fill
 * themselves from the list's pages once it is built. The second argument of GoToPage tells a swipe
 * (true) from a tap or jump (false), and the virtual strips place their cells differently for
 * each. Positions are compared with offsets computed from the fixed view and cell sizes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "core/standins/FakeLocalisationManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/catalog/LoopListView.h"
#include "lobby/tabs/PagesScrollTabButton.h"
#include "lobby/tabs/PagesScrollTabs.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

namespace {

// The colours MakeTab gives each tab for the unfocused and the focused state.
constexpr Engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color Violet{0.5f, 0.3f, 1.0f, 1.0f};

// Registers the pages and icon prefabs and binds the analytics and text services before a test
// makes its first tab.
class PageTabsTest : public LobbyTest {
protected:
    PageTabsTest() {
        for (const char* id : {"Catalog", "Daily", "InProgress", "Completed"}) RegisterPage(id);
        // Icons for the first two pages only: an icon root with its image.
        for (const char* id : {"Catalog", "Daily"}) {
            // The address is the icon path followed by the page ID, so InProgress and Completed,
            // which get no entry here, exercise the failed icon load.
            frames.loop.PrefabRegistry().Register(std::string(PagesScrollTabButton::ICONS_PATH) + id,
                                                  [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                                      Engine::SceneObject& icon = parent.CreateChild("Icon");
                                                      icon.AddComponent<Engine::UI::Image>();
                                                      return icon;
                                                  });
        }
        Engine::SceneObject& services = frames.Create("Services");
        analytics = &services.AddComponent<Analytics::FakeAnalyticsManager>();
        Core::ServiceLocator::Bind<Analytics::IAnalyticsManager>(analytics);
        texts = &services.AddComponent<Localisation::FakeLocalisationManager>();
        // Catalog has a text in the default language and one in German. Daily has none, which lets
        // a test see the marked key "!Daily" instead.
        texts->SetTranslation("Catalog", "Pictures");
        texts->SetTranslation("Catalog", "Bilder", "German");
        texts->Load();
        Core::ServiceLocator::Bind<Localisation::ILocalisationManager>(texts);
    }

    // A tab with a title, an icon holder and a focus mark, like the scene's templates.
    template <class T = PagesScrollTabButton>
    T& MakeTab(const std::string& name) {
        Engine::SceneObject& root = canvas->CreateChild(name);
        // The tab stays inactive until its title, loader, mark and colours are assigned, so it
        // doesn't wake with null references.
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
    // Needs a tab whose icon has already loaded: the icon is the loader's first child, and without
    // it there is nothing to dereference. Step some frames after Init before calling this.
    static Engine::Color IconColor(PagesScrollTabButton& tab) {
        return tab._tabIconLoader->GameObject().Child(0)->GetComponent<Engine::UI::Image>()->GetColor();
    }

    Analytics::FakeAnalyticsManager* analytics = nullptr;
    Localisation::FakeLocalisationManager* texts = nullptr;
};

// A scroll view 500 wide (or high) at the canvas's top-left corner over a virtual list of cells
// 200 long, 20 apart, 10 in from both ends.
class ListViewTest : public PageTabsTest {
protected:
    // With these sizes cell i starts 10 + 220 x i into the content. Twenty cells make a content of
    // 10 + 20 x 200 + 19 x 20 + 10 = 4400, so it can move by at most 4400 - 500 = 3900. Eight
    // cells make 1760, with a limit of 1260, and seven make 1540, with a limit of 1040.
    static constexpr float ViewLength = 500.0f;
    static constexpr float CellLength = 200.0f;
    static constexpr float Spacing = 20.0f;
    static constexpr float EndPadding = 10.0f;
    static constexpr const char* TabCell = "Tabs/Cell";

    ListViewTest() {
        // MakeTab creates its object under the canvas, so the cell has to be moved to the parent
        // the list asks for.
        frames.loop.PrefabRegistry().Register(TabCell, [this](Engine::SceneObject& parent) -> Engine::SceneObject& {
            PagesScrollTabButton& tab = MakeTab("TabCell");
            tab.GameObject().SetParent(&parent);
            return tab.GameObject();
        });
    }

    // The view's object, inactive until the caller activates it.
    LoopListView& MakeListView(Engine::UI::Axis axis = Engine::UI::Axis::Horizontal) {
        const bool horizontal = axis == Engine::UI::Axis::Horizontal;
        Engine::SceneObject& root = canvas->CreateChild("Strip");
        root.SetActive(false);
        Engine::RectTransform& rect = root.GetRectTransform();
        // Equal anchors make sizeDelta the actual size, and the shared top-left pivot keeps the
        // view's start edge in the same place for both axes.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
        rect.sizeDelta = horizontal ? Engine::Vector2{ViewLength, 100.0f} : Engine::Vector2{100.0f, ViewLength};
        auto& scroll = root.AddComponent<Engine::UI::ScrollRect>();
        scroll.SetHorizontal(horizontal);
        scroll.SetVertical(!horizontal);
        // Without inertia the content stays where a move puts it, which the exact offset
        // comparisons rely on.
        scroll.SetInertia(false);
        Engine::SceneObject& content = root.CreateChild("Content");
        // The content grows from the view's left (or top) edge.
        content.GetRectTransform() = horizontal ? Engine::RectTransform{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}
                                                : Engine::RectTransform{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}};
        scroll.SetContent(&content);
        auto& cells = content.AddComponent<Engine::UI::VirtualList>();
        cells.SetAxis(axis);
        cells.SetItemSize(horizontal ? Engine::Vector2{CellLength, 100.0f} : Engine::Vector2{100.0f, CellLength});
        cells.SetSpacing(horizontal ? Engine::Vector2{Spacing, 0.0f} : Engine::Vector2{0.0f, Spacing});
        // The end padding goes to the first two sides for a horizontal list and to the last two
        // for a vertical one, so it always lies along the scrolling axis.
        cells.SetPadding(horizontal ? Engine::UI::RectOffset{EndPadding, EndPadding, 0, 0}
                                    : Engine::UI::RectOffset{0, 0, EndPadding, EndPadding});
        auto& view = root.AddComponent<LoopListView>();
        view._list = &cells;
        view._itemTemplates = {TabCell};
        return view;
    }
    // Puts the strip on the view's own object, which MakeListView left inactive. The caller sets
    // further options, such as _ignoreFirstPage, and then activates the object.
    template <class TStrip>
    TStrip& MakeStrip(PagesScrollList& list) {
        LoopListView& view = MakeListView();
        auto& strip = view.GameObject().AddComponent<TStrip>();
        strip._pagesScrollList = &list;
        strip._loopListView = &view;
        return strip;
    }

    // How far the cell's start edge lies from the view's start edge, in the view's units; NaN
    // when the cell is not shown.
    static float CellOffset(const LoopListView& view, int index) {
        // Only a cell that is currently shown has an object, so an index scrolled out of view
        // gives null here.
        const Engine::SceneObject* cell = view.List()->ViewForIndex(index);
        Engine::Rect rect;
        // NaN equals nothing, so a float comparison on a cell that isn't shown fails instead of
        // passing by chance.
        if (!cell || !Engine::UI::RectInLocalSpaceOf(*cell, view.GameObject(), rect)) return std::nanf("");
        const Engine::Rect own = Engine::UI::LocalRect(view.GameObject());
        // Rect y grows upwards, so a vertical offset is taken down from the two top edges, while a
        // horizontal one runs from left edge to left edge.
        return view.List()->GetAxis() == Engine::UI::Axis::Horizontal ? rect.x - own.x : own.YMax() - rect.YMax();
    }
    // The offset at which a cell's middle meets the view's middle: 250 - 100 = 150.
    static float CentredOffset() { return ViewLength / 2.0f - CellLength / 2.0f; }
    // Gives "-" when the cell isn't shown, has no tab or has a tab without a page, so a failed
    // comparison names the page that was found.
    static std::string PageOfCell(const LoopListView& view, int index) {
        const Engine::SceneObject* cell = view.List()->ViewForIndex(index);
        const auto* tab = cell ? cell->GetComponent<PagesScrollTabButton>() : nullptr;
        return tab && tab->GetPage() ? tab->GetPage()->UniqueID() : "-";
    }
    // The number in each ID equals the page's index in the list, so "Page3" is the page that
    // GoToPage(3) reaches.
    static std::vector<std::string> PageIds(int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back("Page" + std::to_string(i));
        return ids;
    }
    // Call it before the list is built from the same IDs.
    void RegisterPages(int count) {
        for (const std::string& id : PageIds(count)) RegisterPage(id);
    }
};

}  // namespace

TEST_F(PageTabsTest, ATabFollowsItsPageFocusWithColoursIconSizeAndFocusMark) {
    PagesScrollList& list = BuiltList({"Catalog", "Daily", "InProgress"});
    auto& catalog = MakeTab("CatalogTab");
    auto& daily = MakeTab("DailyTab");
    auto& noIcon = MakeTab("InProgressTab");
    // Set before Init, so the first focus update already applies the enlarged size to the focused
    // tab.
    for (PagesScrollTabButton* tab : {&catalog, &daily, &noIcon}) tab->_changeIconSize = 1.2f;
    catalog.Init(*list.Pages()[0], list);
    daily.Init(*list.Pages()[1], list);
    noIcon.Init(*list.Pages()[2], list);
    // The icons load over frames; the colour and scale checks below need them in place.
    frames.Step(3);

    EXPECT_EQ(catalog._tabHeaderText->text(), "Pictures");
    EXPECT_EQ(daily._tabHeaderText->text(), "!Daily") << "the page ID is the text key";
    EXPECT_EQ(TitleColor(catalog), Violet);
    EXPECT_EQ(IconColor(catalog), Violet);
    EXPECT_FLOAT_EQ(catalog._tabIconLoader->GameObject().GetTransform().scale.x, 1.2f);
    EXPECT_TRUE(catalog._focusedElement->ActiveSelf());
    EXPECT_EQ(TitleColor(daily), Grey);
    EXPECT_FLOAT_EQ(daily._tabIconLoader->GameObject().GetTransform().scale.x, 1.0f);
    EXPECT_FALSE(daily._focusedElement->ActiveSelf());

    // No frame is stepped after this, so the checks below also require that a focus change reaches
    // the tabs within the call.
    list.GoToPage("InProgress", false, false);
    EXPECT_EQ(TitleColor(catalog), Grey);
    EXPECT_FLOAT_EQ(catalog._tabIconLoader->GameObject().GetTransform().scale.x, 1.0f);
    // A tab whose icon failed to load still shows its focus on the title and the mark.
    EXPECT_TRUE(log.ContainsSubstring("icon with Pages/TabIcons/InProgress NOT loaded"));
    EXPECT_EQ(TitleColor(noIcon), Violet);
    EXPECT_TRUE(noIcon._focusedElement->ActiveSelf());

    // The tab isn't initialised again: its title has to follow the language change by itself.
    texts->SetLanguage("German");
    EXPECT_EQ(catalog._tabHeaderText->text(), "Bilder");
}

TEST_F(PageTabsTest, ATapGoesToThePageAndReportsTheTabEvenWhenItIsFocused) {
    PagesScrollList& list = BuiltList({"Catalog", "Daily"});
    auto& daily = MakeTab("DailyTab");
    daily.Init(*list.Pages()[1], list);
    frames.Step(2);
    // The first tap moves the list from Catalog to Daily. The second finds Daily already focused,
    // and must still add its own analytics entry.
    daily.GetButton()->OnClick().Invoke();
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "Daily");
    daily.GetButton()->OnClick().Invoke();
    EXPECT_THAT(analytics->Calls(), ElementsAre("CustomEvent tn_btn_click 0 pr_content_id=tab_Daily",
                                                "CustomEvent tn_btn_click 0 pr_content_id=tab_Daily"));
}

TEST_F(PageTabsTest, TheCompletedProgressTabShowsItsSymbolAndIsWider) {
    PagesScrollList& list = BuiltList({"InProgress", "Completed"});
    auto& inProgress = MakeTab<ProgressPageScrollTabButton>("InProgressTab");
    auto& completed = MakeTab<ProgressPageScrollTabButton>("CompletedTab");
    for (ProgressPageScrollTabButton* tab : {&inProgress, &completed}) {
        // These parts are added before Init because Init itself applies the layout: no frame is
        // stepped before the checks.
        tab->_layoutElement = &tab->GameObject().AddComponent<Engine::UI::LayoutElement>();
        tab->_symbol = &tab->GameObject().CreateChild("Symbol");
        tab->_symbol->SetActive(false);
    }
    inProgress.Init(*list.Pages()[0], list);
    completed.Init(*list.Pages()[1], list);
    // Preferred and minimum width are both raised, so a layout group short of space can't squeeze
    // the tab below 300.
    EXPECT_EQ(completed._layoutElement->PreferredWidth(), 300.0f);
    EXPECT_EQ(completed._layoutElement->MinWidth(), 300.0f);
    // The title is swapped for the symbol on Completed only; InProgress, of the same class, keeps
    // its title and leaves the symbol hidden.
    EXPECT_FALSE(completed._tabHeaderText->GameObject().ActiveSelf());
    EXPECT_TRUE(completed._symbol->ActiveSelf());
    EXPECT_TRUE(inProgress._tabHeaderText->GameObject().ActiveSelf());
    EXPECT_FALSE(inProgress._symbol->ActiveSelf());
}

TEST_F(PageTabsTest, ALobbyTabsIconAnimatesWithTheFocusWhileShown) {
    frames.loop.PrefabRegistry().Register("Pages/TabIcons/Progress", [](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& icon = parent.CreateChild("AnimatedIcon");
        auto& animator = icon.AddComponent<Engine::Animator>();
        // One idle state is enough, since the test reads only the "Active" parameter and not the
        // animation.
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
    // Catalog holds the focus at first, so the Progress icon starts out inactive.
    EXPECT_FALSE(animator.GetBool("Active"));
    list.GoToPage("Progress", false, false);
    EXPECT_TRUE(animator.GetBool("Active"));
    // Hiding the tab before the focus leaves Progress makes the icon miss that change, so its
    // parameter keeps the old value.
    tab.GameObject().SetActive(false);
    list.GoToPage("Catalog", false, false);
    EXPECT_TRUE(animator.GetBool("Active")) << "a hidden icon does not follow";
    // Showing the tab has to read the present focus again, as no new focus change will arrive to
    // correct the icon.
    tab.GameObject().SetActive(true);
    EXPECT_FALSE(animator.GetBool("Active")) << "it catches up when shown again";
}

TEST_F(PageTabsTest, AStripMakesOneTabPerPageInPageOrderAndSkipsAMissingTemplate) {
    frames.loop.PrefabRegistry().Register("Tabs/Tab", [this](Engine::SceneObject& parent) -> Engine::SceneObject& {
        PagesScrollTabButton& tab = MakeTab("Tab");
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
    // Gives the active strip a frame while the list has no pages yet, so it has to wait for the
    // Init below before making tabs.
    frames.Step();
    list.Init({"Catalog", "Daily", "Completed"});
    ASSERT_TRUE(StepUntil([&] { return tabs.TabsMade(); }));
    std::vector<std::string> pages;
    for (const auto& tab : tabs.Tabs()) pages.push_back(tab->GetPage()->UniqueID());
    EXPECT_THAT(pages, ElementsAre("Catalog", "Daily", "Completed"));

    // This strip meets a list that is already built, the opposite order to the first one.
    Engine::SceneObject& missing = canvas->CreateChild("MissingStrip");
    missing.SetActive(false);
    auto& none = missing.AddComponent<PagesScrollTabs>();
    none._pagesScrollList = &list;
    none._tabResource = "Tabs/Missing";
    missing.SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return none.TabsMade(); }));
    EXPECT_TRUE(none.Tabs().empty());
    // The message comes once for each of the three pages. A failed tab is skipped and doesn't stop
    // the strip from finishing.
    EXPECT_EQ(std::ranges::count(log.Messages(), std::string("PagesScrollList: can't find address Tabs/Missing")), 3);
}

TEST_F(PageTabsTest, ATabBoundAgainWhileFocusedKeepsTheIconScaleItHadAtItsFirstInit) {
    PagesScrollList& list = BuiltList({"Catalog", "Daily"});
    auto& tab = MakeTab("CatalogTab");
    tab._changeIconSize = 1.2f;
    tab.Init(*list.Pages()[0], list);
    frames.Step(3);
    // A strip's recycled cell is bound again while its icon is enlarged.
    tab.Init(*list.Pages()[0], list);
    frames.Step(3);
    // If the second Init took the enlarged 1.2 as the normal size, focus would give 1.44 and
    // losing it would give 1.2, where 1.2 and 1.0 are expected.
    EXPECT_FLOAT_EQ(tab._tabIconLoader->GameObject().GetTransform().scale.x, 1.2f);
    list.GoToPage("Daily", false, false);
    EXPECT_FLOAT_EQ(tab._tabIconLoader->GameObject().GetTransform().scale.x, 1.0f);
}

TEST_F(ListViewTest, AListViewPutsACellAtAnOffsetFromItsStartAsFarAsItsContentMoves) {
    for (const Engine::UI::Axis axis : {Engine::UI::Axis::Horizontal, Engine::UI::Axis::Vertical}) {
        SCOPED_TRACE(axis == Engine::UI::Axis::Horizontal ? "horizontal" : "vertical");
        LoopListView& view = MakeListView(axis);
        view.GameObject().SetActive(true);
        // The callback ignores the index and binds no page, because this test looks only at where
        // the cells lie.
        view.InitListView(20, [](LoopListView& cells, int) { return cells.NewListViewItem(TabCell); });
        EXPECT_FLOAT_EQ(CellOffset(view, 0), EndPadding) << "a new list starts at its start";
        // Cell 6 starts at 10 + 6 x 220 = 1330, so the content moves by 1280, well within its
        // limit of 3900.
        view.MovePanelToItemIndex(6, 50.0f);
        EXPECT_FLOAT_EQ(CellOffset(view, 6), 50.0f);
        // Cell 1 starts at 230, so an offset of 250 would need the content at -20. It stops at 0,
        // which leaves cell 0 at its padding.
        view.MovePanelToItemIndex(1, 250.0f);
        EXPECT_FLOAT_EQ(CellOffset(view, 0), EndPadding) << "the content does not move past its start";
        // Cell 19 starts at 4190 but the content stops at 3900, so the cell ends up at 290 and not
        // at 0.
        view.MovePanelToItemIndex(19, 0.0f);
        EXPECT_FLOAT_EQ(CellOffset(view, 19), ViewLength - EndPadding - CellLength) << "nor past its end";
        // Valid indices end at 19. One past the end is logged and leaves the content where it was.
        view.MovePanelToItemIndex(20, 0.0f);
        EXPECT_FLOAT_EQ(CellOffset(view, 19), ViewLength - EndPadding - CellLength);
        EXPECT_TRUE(log.Contains("LoopListView: Strip has no item 20 to move to"));
        // Each axis gets a view of its own, so the finished one is put away before the next is
        // made.
        view.GameObject().SetActive(false);
    }
}

TEST_F(ListViewTest, ALoopListStripBindsATabPerPageAndMovesASwipedToTabToItsStart) {
    RegisterPages(8);
    PagesScrollList& list = BuiltList(PageIds(8));
    auto& strip = MakeStrip<PagesScrollTabsLoopList>(list);
    strip.GameObject().SetActive(true);
    LoopListView& view = *strip._loopListView;
    EXPECT_EQ(view.ItemCount(), 8);
    EXPECT_EQ(PageOfCell(view, 0), "Page0");
    EXPECT_EQ(PageOfCell(view, 2), "Page2");

    // Cell 4 starts at 890, below the limit of 1260, so it can reach the very start. Cell 5 then
    // lies at 220, inside the view.
    list.GoToPage(4, true, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 4), 0.0f);
    EXPECT_EQ(PageOfCell(view, 5), "Page5") << "cells scrolled in are bound to their pages";
    list.GoToPage(6, false, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 4), 0.0f) << "a tap or a jump does not move this strip";
}

TEST_F(ListViewTest, ACentredStripWithoutAFirstTabCentresATappedTabAndPutsASwipedOneAtTheStart) {
    RegisterPages(8);
    PagesScrollList& list = MakePagesList(*canvas);
    list.GameObject().SetActive(true);
    // Made before the list is built: it waits for the build.
    auto& strip = MakeStrip<PagesScrollCenteredTabs>(list);
    // Both options have to be set before activation, which is when the strip starts working with
    // them.
    strip._ignoreFirstPage = true;
    strip._content = &strip.GameObject();
    strip.GameObject().SetActive(true);
    // The strip runs for a frame over a list without pages, so its cells can only come from the
    // later build.
    frames.Step();
    list.Init(PageIds(8));
    ASSERT_TRUE(StepUntil([&] { return list.IsInited(); }));
    LoopListView& view = *strip._loopListView;
    // Eight pages less the first one, which gets no tab. From here on a cell's index is one below
    // its page's index.
    EXPECT_EQ(view.ItemCount(), 7);
    EXPECT_EQ(strip.Tabs().size(), 7u);
    EXPECT_EQ(PageOfCell(view, 0), "Page1") << "the tab of page i + 1 is cell i";
    EXPECT_EQ(PageOfCell(view, 2), "Page3");
    EXPECT_EQ(strip.Tabs()[2]->GetPage()->UniqueID(), "Page3");
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "Page0");
    EXPECT_FLOAT_EQ(CellOffset(view, 0), EndPadding) << "the first page has no tab to move to";

    // Page 3 is cell 2, which starts at 450. Moving the content by 300 puts it at the centred 150.
    list.GoToPage(3, false, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 2), CentredOffset()) << "a tapped tab is centred";
    // Page 4 is cell 3, starting at 670. A swipe moves the content by all of that, so the offset
    // becomes 0.
    list.GoToPage(4, true, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 3), 0.0f) << "a swiped-to tab ends at the start";
    // Page 0 would map to cell -1, so the strip has to leave its position alone, both for this
    // swipe and for the jump further down.
    list.GoToPage(0, true, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 3), 0.0f) << "swiping to the first page moves nothing";
    list.GoToPage(5, false, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 4), CentredOffset());
    list.GoToPage(0, false, false);
    EXPECT_FLOAT_EQ(CellOffset(view, 4), CentredOffset()) << "nor does a jump to it";

    // The last page's tab is the last cell; centring it stops at the content's end.
    list.GoToPage(7, false, false);
    EXPECT_EQ(PageOfCell(view, 6), "Page7");
    // Cell 6 starts at 1330, so centring would need 1180, but the content stops at 1040 and the
    // cell rests at 290.
    EXPECT_FLOAT_EQ(CellOffset(view, 6), ViewLength - EndPadding - CellLength);
}
