/*
 * Checks the row arithmetic for category tabs, the category sheet that opens and closes, the
 * banner that hides as the user drags, and the feed that loads its blocks one after another. The
 * row arithmetic is called directly; the rest builds scene objects under the fixture's canvas,
 * drives them by calls or raised events and steps frames by hand, so heights and offsets can be
 * compared with exact numbers. The sheet helpers build a pages list first and then hand its pages
 * to the overlay. The two drag tests run on a phone and on a tablet, because finger pixels and
 * canvas units differ once a canvas is scaled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/contracts/IAdsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/banner/BannerChangeAnimation.h"
#include "lobby/banner/BannerScrollSource.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/categories/ListCategoriesOverlay.h"
#include "lobby/feed/MyFeedPage.h"
#include "ui/layout/LayoutContainers.h"

using namespace LobbyTests;
using ::testing::ElementsAre;

// ---- the category overlay's rows ----

TEST(CategoryRows, TabsWrapWhenTheRowIsFullAndFullRowsAreAligned) {
    using namespace CategoryRows;
    // The row is 700 wide and starts at x = -300. A tab of 200 uses up 240 of the room left, its
    // width plus both settings of 20, but the next tab starts only 220 further on, hence -300 and
    // then -80.
    const RowSettings left{700.0f, -300.0f, 20.0f, 20.0f, TabsAlignment::Left};
    // 460 left after the first, 220 after the second, -20 after the third: two rows.
    const RowLayout three = Wrap({200.0f, 200.0f, 200.0f}, left);
    // The rows value is the index of the last row, not a count: two rows give 1 and a single row
    // gives 0.
    EXPECT_EQ(three.rows, 1);
    EXPECT_FLOAT_EQ(three.tabs[0].x, -300.0f);
    EXPECT_FLOAT_EQ(three.tabs[1].x, -80.0f);
    EXPECT_EQ(three.tabs[2].row, 1);
    EXPECT_FLOAT_EQ(three.tabs[2].x, -300.0f);
    EXPECT_EQ(Wrap({200.0f}, left).rows, 0) << "one row";
    // A first tab wider than the row: the empty first row, then the tab one row lower.
    const RowLayout wide = Wrap({800.0f}, left);
    EXPECT_EQ(wide.tabs[0].row, 1);

    // Right moves the row by the whole d. Center moves it by 150, half of 700 - 400 with the gaps
    // left out. Justify spreads d over the three gaps between four tabs, so tab i moves by i * 220
    // / 3 and the last one lands where Right puts it.
    struct Case {
        TabsAlignment alignment;
        std::vector<float> shifts;  // of the first row's four tabs
    };
    // Four tabs of 100 and a fifth that wraps: S = 400, c = 4, d = 700 - 400 - 80 = 220.
    const Case cases[] = {
        {TabsAlignment::Left, {0, 0, 0, 0}},
        {TabsAlignment::Right, {220, 220, 220, 220}},
        {TabsAlignment::Center, {150, 150, 150, 150}},
        {TabsAlignment::Justify, {0, 220.0f / 3, 440.0f / 3, 220}},
    };
    // The left-aligned layout is the baseline: the table holds shifts from it, so the expected
    // values don't depend on the row's starting x.
    const RowLayout plain = Wrap({100, 100, 100, 100, 300}, left);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        RowSettings settings = left;
        settings.alignment = c.alignment;
        const RowLayout layout = Wrap({100, 100, 100, 100, 300}, settings);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(layout.tabs[i].x - plain.tabs[i].x, c.shifts[i], 1e-3f) << i;
        EXPECT_FLOAT_EQ(layout.tabs[4].x, plain.tabs[4].x) << "the last row is never aligned";
    }
    // The result holds indices, not sizes. After index 0 the rest go from small to large, and the
    // two tabs of 100 keep their order, 1 before 3, so the sort has to be stable.
    EXPECT_THAT(OrderBySize({300, 100, 200, 100}), ElementsAre(0, 1, 3, 2)) << "the first stays first";
    EXPECT_EQ(ColumnCount(false, false), 3);
    EXPECT_EQ(ColumnCount(true, true), 7);
    EXPECT_EQ(ColumnCount(true, false), 4);
}

namespace {

class LobbyWidgetsTest : public LobbyTest {
protected:
    // The lobby's list of all categories over the canvas, handed the pages of a built list by a
    // ListAllCategories (whose page's focus closes it).
    ListAllCategories& CategoriesOverlay(const std::vector<std::string>& ids) {
        // The tab templates and pages are registered before anything asks for them by address, and
        // the list is fully built before the overlay exists, so there are pages to make tabs from
        // when the holder is activated.
        RegisterTabPrefabs(frames.loop.PrefabRegistry());
        for (const std::string& id : ids) RegisterPage(id);
        PagesScrollList& list = BuiltList(ids);
        AddCategoriesOverlay(*canvas);
        overlay = ListCategoriesOverlay::Instance();
        Engine::SceneObject& holder = canvas->CreateChild("AllCategories");
        // The holder stays inactive while its list, page and tab address are filled in, so the
        // component is not enabled with empty fields. Activating it has to remain the last step.
        holder.SetActive(false);
        auto& all = holder.AddComponent<ListAllCategories>();
        all._pagesScrollList = &list;
        all._page = &FillingChild(*canvas, "Catalog").AddComponent<Page>();
        all._tabTemplate = CategoryTabAddress;
        holder.SetActive(true);
        panel = overlay->_contentBg.Get();
        return all;
    }
    // This is the height the panel has now, in canvas units, while the overlay's own PanelHeight
    // is the height it opens to. Tests compare the two to tell whether the motion has finished.
    float PanelHeight() const { return panel->GetRectTransform().sizeDelta.y; }
    // Comparing floats exactly works because the opening ends by setting the target height itself
    // rather than stopping near it. The wait is limited to 60 frames, so at 50 units a frame a
    // target above about 3000 would report failure.
    bool Open(ListAllCategories& all) {
        all.Show();
        return StepUntil([&] { return PanelHeight() == overlay->PanelHeight(); });
    }
    // The height is tested with <= because the animated closing may stop below zero, for example
    // at -30. The dim must be off too, as a height at zero alone doesn't show that the closing has
    // ended.
    bool Closed() const { return PanelHeight() <= 0.0f && !overlay->_bg->ActiveSelf(); }

    // Both pointers are borrowed from the scene and stay null until CategoriesOverlay has run, so
    // the helpers above must not be called before it.
    ListCategoriesOverlay* overlay = nullptr;
    Engine::SceneObject* panel = nullptr;
};

// A feed block that counts its openings and says when it has loaded.
class TestBlock : public Engine::Component, public IMyFeedElement {
public:
    bool IsLoaded() const override { return loaded; }
    bool IsUse() const override { return use; }
    void OnPageOpen() override { ++opened; }
    // A block starts as not loaded, which holds the feed at this block until a test sets the flag.
    bool loaded = false;
    bool use = true;
    int opened = 0;
};

}  // namespace

TEST_F(LobbyWidgetsTest, TheOverlayOpensAndClosesFiftyUnitsAFrame) {
    Engine::SceneObject& root = FillingChild(*canvas, "Overlay");
    auto& overlay = root.AddComponent<ListCategoriesOverlay>();
    Engine::SceneObject& panel = root.CreateChild("Panel");
    panel.GetRectTransform().sizeDelta = {1080.0f, 0.0f};
    overlay._contentBg = &panel;
    overlay._bg = &root.CreateChild("Dim");
    overlay._content = &FillingChild(root, "Tabs");
    RegisterPage("A");
    PagesScrollList& list = BuiltList({"A"});
    overlay._minHeightPanel = 520.0f;
    // No template is registered at this address, so no tab adds to the height and the target stays
    // at the minimum of 520.
    overlay.ScrollInit(list.Pages(), "Tabs/Missing", list);
    ASSERT_FLOAT_EQ(overlay.PanelHeight(), 520.0f);
    overlay.StartRoutine(overlay.ShowPanel());
    // The first height is read before any frame is stepped and is already 50, because the routine
    // runs up to its first wait as soon as it is started.
    std::vector<float> heights{panel.GetRectTransform().sizeDelta.y};
    for (int i = 0; i < 11; ++i) {
        frames.Step();
        heights.push_back(panel.GetRectTransform().sizeDelta.y);
    }
    // 520 is not a multiple of 50, so the eleventh step overshoots to 550 and the next frame sets
    // the exact target.
    EXPECT_THAT(heights, ElementsAre(50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 520));
    overlay.Hide();
    // Closing has no such final correction: eleven steps of 50 from 520 give -30. Twelve frames
    // leave room to spare and also show that the height stays there.
    for (int i = 0; i < 12; ++i) frames.Step();
    EXPECT_FLOAT_EQ(panel.GetRectTransform().sizeDelta.y, -30.0f) << "ends below 0 by less than a step";
    EXPECT_FALSE(overlay._bg->ActiveSelf());
}

TEST_F(LobbyWidgetsTest, TheBannerFollowsDragsHidesPastItsThresholdAndSpringsBack) {
    Engine::SceneObject& root = FillingChild(*canvas, "Lobby");
    Engine::SceneObject& top = root.CreateChild("TopPanel");
    Engine::SceneObject& catalogue = FillingChild(root, "Catalogue");
    Engine::SceneObject& list = catalogue.CreateChild("List");
    Engine::SceneObject& title = top.CreateChild("Title");
    title.GetRectTransform().sizeDelta = {600.0f, 200.0f};
    root.SetActive(false);
    auto& banner = root.AddComponent<BannerChangeAnimation>();
    banner._rectTopPanel = &top;
    banner._rectCatalog = &catalogue;
    banner._rectCatalogList = &list;
    banner._rectTitleImage = &title;
    banner._minOffset = -100.0f;
    banner._speed = 1000.0f;
    root.SetActive(true);
    // The resting position is read after activation and before the first drag, so later checks
    // measure only what the banner moved.
    const float restY = Engine::UI::LocalPosition(top).y;

    banner.OnBeginDrag();
    // Drag deltas add up: 40 and 60 give an offset of 100, which raises the top panel and the
    // catalogue's upper edge by the same amount.
    for (float delta : {40.0f, 60.0f}) banner.OnDrag(0.0f, delta);
    banner.OnEndDrag();
    EXPECT_FLOAT_EQ(Engine::UI::LocalPosition(top).y, restY + 100.0f);
    EXPECT_FLOAT_EQ(Engine::UI::OffsetMax(catalogue).y, 100.0f);
    frames.Step(10);
    EXPECT_FLOAT_EQ(banner.Offset(), 100.0f) << "hidden by less than 280: it stays";

    banner.OnBeginDrag();
    // The offset carries over from the last drag, so 100 + 200 = 300 passes the threshold of 280.
    // Releasing then starts a correction that takes the banner on to 500 over the following
    // frames.
    banner.OnDrag(0.0f, 200.0f);
    banner.OnEndDrag();
    frames.Step(20);
    EXPECT_FLOAT_EQ(banner.Offset(), 500.0f) << "past 280 it finishes hiding";
    EXPECT_FALSE(banner.IsCorrecting());

    // Down while the list is scrolled away from its top: the list goes first.
    list.GetRectTransform().anchoredPosition.y = 50.0f;
    banner.OnBeginDrag();
    banner.OnDrag(0.0f, -100.0f);
    EXPECT_FLOAT_EQ(banner.Offset(), 500.0f);
    list.GetRectTransform().anchoredPosition.y = 0.0f;
    // With the list back at its top the banner takes the drag again. 500 - 1000 would be -500, but
    // the offset is clamped to _minOffset, -100.
    banner.OnDrag(0.0f, -1000.0f);
    EXPECT_FLOAT_EQ(banner.Offset(), -100.0f) << "never below the over-pull limit";
    // This leaves the offset at -50, and the title grows by the over-pull divided by its height: 1
    // + 50 / 200 = 1.25. A frame is stepped before the scale is read.
    banner.OnDrag(0.0f, 50.0f);
    frames.Step();
    EXPECT_FLOAT_EQ(title.GetTransform().scale.x, 1.25f) << "an over-pull of 50 on a 200 high title";
    banner.OnEndDrag();
    frames.Step(20);
    EXPECT_FLOAT_EQ(banner.Offset(), 0.0f);
    EXPECT_FLOAT_EQ(title.GetTransform().scale.x, 1.0f);
}

TEST_F(LobbyWidgetsTest, TheFeedWaitsForEachBlockInUseAndOpensOnlyWhatIsLoaded) {
    std::vector<TestBlock*> made;
    for (const char* name : {"Quests", "Unused", "Stories"}) {
        // Blocks are recorded in the order the feed creates them, so made[i] follows the load
        // order and leaves out addresses that have no prefab.
        frames.loop.PrefabRegistry().Register(std::string("Feed/") + name, [&made, name](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& block = parent.CreateChild(name);
            auto& element = block.AddComponent<TestBlock>();
            element.use = std::string(name) != "Unused";
            made.push_back(&element);
            return block;
        });
    }
    Engine::SceneObject& root = FillingChild(*canvas, "Feed");
    root.SetActive(false);
    auto& feed = root.AddComponent<MyFeedPage>();
    feed.Container = &root.CreateChild("Container");
    feed._myFeedCategories = {"Feed/Quests", "Feed/Missing", "Feed/Unused", "Feed/Stories"};
    root.SetActive(true);
    frames.Step(5);
    ASSERT_EQ(made.size(), 1u) << "the second waits for the first to load";
    feed.Show({});
    // Quests has been created but still reports that it isn't loaded, and Show opens it all the
    // same. IsLoaded holds back the creation of the next block, not the opening of this one.
    EXPECT_EQ(made[0]->opened, 1);
    made[0]->loaded = true;
    // Once Quests has loaded, the feed logs and skips the missing address, doesn't wait for the
    // unused block although that one never loads, and goes on to create Stories.
    frames.Step(8);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_TRUE(log.Contains("MyFeed category Feed/Missing can't be loaded"));
    feed.Show({});
    EXPECT_EQ(made[0]->opened, 2);
    EXPECT_EQ(made[1]->opened, 0) << "a block not in use is never opened";
    EXPECT_EQ(made[2]->opened, 1);
    EXPECT_EQ(feed.Container->ChildCount(), 3u);

    // Enabled again, the feed starts over from released blocks.
    root.SetActive(false);
    root.SetActive(true);
    frames.Step(3);
    // The fourth block is a new Quests, and as it hasn't loaded nothing follows it. The first
    // three pointers in made refer to released blocks and must not be read from here on.
    EXPECT_EQ(made.size(), 4u);
}

TEST_F(LobbyWidgetsTest, EveryPageGetsATabNamedAfterItAndATapGoesToThePageAndCloses) {
    ListAllCategories& all = CategoriesOverlay({"Daily", "Animals", "Flowers"});
    ASSERT_NE(overlay, nullptr);
    std::vector<std::string> names;
    for (const auto& tab : overlay->Tabs()) names.push_back(tab ? tab->Name() : "<none>");
    EXPECT_THAT(names, ElementsAre("Daily", "Animals", "Flowers"));
    EXPECT_EQ(overlay->Tabs()[0]->GetComponent<Engine::UI::Image>()->GetColor(), Look::Amber) << "the daily template";
    EXPECT_TRUE(Closed());

    ASSERT_TRUE(Open(all));
    EXPECT_TRUE(overlay->_bg->ActiveSelf());
    overlay->Tabs()[2]->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    EXPECT_TRUE(StepUntil([&] { return Closed(); }));
    PagesScrollList& list = *all._pagesScrollList;
    EXPECT_EQ(list.FocusedPage()->UniqueID(), "Flowers");
}

TEST_F(LobbyWidgetsTest, TheMotionStartedLastWinsAndThePagesFocusClosesAtOnce) {
    ListAllCategories& all = CategoriesOverlay({"Animals", "Flowers"});
    all.Show();
    // The sheet is only a few steps of 50 up when Hide is called, so eight frames are enough to
    // bring it down again. The five frames after that would reveal an opening routine that was
    // still running.
    frames.Step(3);
    overlay->Hide();  // while it still opens: the closing takes over
    frames.Step(8);
    EXPECT_TRUE(Closed());
    frames.Step(5);
    EXPECT_LE(PanelHeight(), 0.0f) << "nothing opens it again";

    ASSERT_TRUE(Open(all));
    all._page->SetIsFocused(true);
    // No frame is stepped and the height is exactly 0, unlike the animated closing, which may end
    // below it.
    EXPECT_EQ(PanelHeight(), 0.0f);
    EXPECT_FALSE(overlay->_bg->ActiveSelf());
}

// The sheet's edge follows the finger on the reference phone and on a tablet whose canvas is
// scaled; lifted below where it began, the sheet closes.
class OverlayDrag : public LobbyWidgetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OverlayDrag, TheSheetFollowsTheFingerDownAndClosesWhenLifted) {
    // The screen is set before the overlay is built, so the sheet is laid out for the canvas scale
    // under test.
    if (GetParam()) SetScreen({2732.0f, 2048.0f}, true);
    ListAllCategories& all = CategoriesOverlay({"Animals", "Flowers", "Places"});
    ASSERT_TRUE(Open(all));
    auto& drag = *panel->GetComponent<MovingPanel>();
    // The sheet is measured once, before the drag, because its rectangle changes as soon as the
    // finger moves. World y grows upwards, so YMax is the upper edge and the finger starts 20
    // pixels below it.
    const Engine::Rect sheet = Engine::UI::WorldRect(*panel);
    Engine::UI::PointerEventData pointer;
    pointer.position = {sheet.Center().x, sheet.YMax() - 20.0f};
    drag.OnBeginDrag(pointer);
    pointer.position.y = sheet.y + sheet.height / 2.0f;
    drag.OnDrag(pointer);
    // Half of the sheet in pixels is also half of its height in canvas units, so the same
    // expectation holds at both scales. FingerLift is added on top.
    EXPECT_NEAR(PanelHeight(), overlay->PanelHeight() / 2.0f + MovingPanel::FingerLift, 0.5f);
    drag.OnEndDrag(pointer);
    EXPECT_TRUE(StepUntil([&] { return Closed(); }));
}

INSTANTIATE_TEST_SUITE_P(Screens, OverlayDrag, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

// A banner over a catalogue under a canvas, following a nested scroll view's drags.
class BannerFollow : public LobbyWidgetsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BannerFollow, TheBannerKeepsUpWithTheFingerOfTheGridInView) {
    if (GetParam()) SetScreen({2732.0f, 2048.0f}, true);
    Engine::SceneObject& root = FillingChild(*canvas, "Lobby");
    root.SetActive(false);
    Engine::SceneObject& top = root.CreateChild("TopPanel");
    Engine::SceneObject& catalogue = FillingChild(root, "Catalogue");
    auto& banner = root.AddComponent<BannerChangeAnimation>();
    banner._rectTopPanel = &top;
    banner._rectCatalog = &catalogue;
    banner._rectTitleImage = &top;
    root.SetActive(true);

    // Two grid pages in a list on a lobby page: the banner follows the focused one.
    for (const char* id : {"A", "B"}) {
        frames.loop.PrefabRegistry().Register(std::string(PagesScrollList::PagesAddressPrefix) + id,
                                              [](Engine::SceneObject& parent) -> Engine::SceneObject& {
                                                  Engine::SceneObject& page = FillingChild(parent, "Grid");
                                                  page.AddComponent<Page>();
                                                  auto& scroll = page.AddComponent<UI::ScrollRectNested>();
                                                  scroll.SetContent(&page.CreateChild("Content"));
                                                  return page;
                                              });
    }
    Engine::SceneObject& lobbyPage = FillingChild(catalogue, "Catalog");
    auto& page = lobbyPage.AddComponent<Page>();
    PagesScrollList& list = MakePagesList(lobbyPage);
    list.GameObject().SetActive(true);
    frames.Step();
    list.Init({"A", "B"});
    ASSERT_TRUE(StepUntil([&] { return list.IsInited(); }));
    auto& source = lobbyPage.AddComponent<BannerScrollSource>();
    source._page = &page;
    source._pagesScrollList = &list;
    // Focus comes after the source has both of its references, and after one more frame the banner
    // follows the grid of the focused page. A later page change reaches it without a frame.
    page.SetIsFocused(true);
    frames.Step();
    auto gridOf = [&](int index) { return list.Pages()[static_cast<size_t>(index)]->GetComponent<UI::ScrollRectNested>(); };
    EXPECT_EQ(banner.Scroll(), gridOf(0));
    list.GoToPage(1, false, false);
    EXPECT_EQ(banner.Scroll(), gridOf(1));

    const float before = Engine::UI::WorldRect(top).y;
    Engine::UI::PointerEventData pointer;
    gridOf(1)->BeginDragEvent.Raise(pointer);
    // The delta is in screen pixels and the top panel is compared in world coordinates, so on the
    // scaled tablet canvas the banner has to convert it to move by the same 60.
    gridOf(1)->DragEvent.Raise(0.0f, 60.0f);
    EXPECT_NEAR(Engine::UI::WorldRect(top).y - before, 60.0f, 0.05f) << "60 pixels up on the screen";
    gridOf(0)->DragEvent.Raise(0.0f, 60.0f);
    EXPECT_NEAR(Engine::UI::WorldRect(top).y - before, 60.0f, 0.05f) << "the grid out of view drives nothing";
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerFollow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

TEST_F(LobbyWidgetsTest, TheColumnLayoutCountsARowMoreThanFullRowsOfTheDevicesColumns) {
    struct Case {
        Engine::Vector2 screen;
        bool tablet;
        int pages;
        int rows;
    };
    // 3 columns on a phone: 7 and 6 pages both give 3 rows; 7 on a tablet held sideways give 2.
    const Case cases[] = {{PhoneScreen, false, 7, 3}, {PhoneScreen, false, 6, 3}, {{2732.0f, 2048.0f}, true, 7, 2}};
    // The counter runs on across the cases because they share one prefab registry, which keeps
    // every page's ID and address unique.
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pages << " pages, tablet " << c.tablet);
        SetScreen(c.screen, c.tablet);
        frames.Step();
        std::vector<std::string> ids;
        for (int i = 0; i < c.pages; ++i) {
            ids.push_back("P" + std::to_string(made++));
            RegisterPage(ids.back());
        }
        PagesScrollList& list = BuiltList(ids);
        Engine::SceneObject& root = FillingChild(*canvas, "Columns");
        auto& overlay = root.AddComponent<ListCategoriesOverlay>();
        overlay._isSortByColumns = true;
        overlay._contentSortByColumns = &FillingChild(root, "Grid");
        overlay._grid = &overlay._contentSortByColumns->AddComponent<Engine::UI::GridLayoutGroup>();
        overlay.ScrollInit(list.Pages(), "Tabs/Missing", list);
        // The row count is pages / columns + 1 in whole numbers: 7 / 3 + 1 and 6 / 3 + 1 are both
        // 3, so a full last row still adds one. Each row takes a tab's height plus the offset
        // before it.
        EXPECT_FLOAT_EQ(overlay.PanelHeight(), c.rows * (overlay._hightTab + overlay._offsetBeforeRows) + overlay._minHeightPanel);
        // Both are destroyed at once rather than at the end of a frame, so the next case starts
        // without this overlay and list on the shared canvas.
        Engine::DestroyImmediate(root);
        Engine::DestroyImmediate(list.GameObject());
    }
}
