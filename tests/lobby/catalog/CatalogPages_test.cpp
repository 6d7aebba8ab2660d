/*
 * Builds a small catalogue in memory, shows its pages on a simulated phone or tablet, and checks
 * the pictures listed, their layout and the way drags travel. The pure layout arithmetic is tested
 * first without a scene, and the page tests then expect the same numbers from live grids. Page
 * tests set the screen size if they need a tablet, start the services with a configuration, and
 * show the catalogue or an album page. Frames are stepped before cells are read, because the grids
 * fill as the loop runs. Drags go from a page to the catalogue view and on to the top panel, which
 * moves the edge of the catalogue with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen/ScreenUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectMath.h"
#include "lobby/CatalogWorld.h"
#include "lobby/catalog/CatalogContentViews.h"
#include "lobby/catalog/GridLayoutMath.h"

using namespace LobbyTests;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class CatalogPagesTest : public CatalogWorldTest {
protected:
    // A catalogue of a few pictures in two sorted categories and eleven open daily pictures.
    static nlohmann::json Catalogue() {
        // The complexities are out of step with the listing order, so sorted and unsorted pages
        // cannot be confused. Ascending gives dog 0.1, fox 0.2, cat 0.3, owl 0.5.
        nlohmann::json content = nlohmann::json::array({
            Picture("cat", {{"Complexity", 0.3}}),
            Picture("dog", {{"Complexity", 0.1}, {"BlockedAd", true}}),
            Picture("fox", {{"Complexity", 0.2}, {"CurrencyCostTypeIndex", 1}}),
            Picture("owl", {{"Complexity", 0.5}, {"ContentRaretyIndex", 2}}),
        });
        nlohmann::json daily = nlohmann::json::array();
        // Today's number is 75, so days 65 to 75 inclusive make eleven pictures. The layout tests
        // depend on that count.
        for (int day = 65; day <= TodayNumber; ++day) {
            const std::string id = "day" + std::to_string(day);
            content.push_back(Picture(id, {{"ClosedForDay", day}}));
        }
        // Sorting type 1 is expected to sort by rising complexity and 2 by falling, while "Plain"
        // has none and keeps its listed order. "missing" names no picture and checks that such ids
        // are left out. A category page is addressed both with and without the "Pages/" prefix,
        // and both must work.
        return {{"OpenDaysOnStart", 10},
                {"Content", content},
                {"Categories",
                 nlohmann::json::array({
                     {{"ID", "Daily"}, {"PrefabAddress", "Pages/DailyGrid"}},
                     {{"ID", "Easy"}, {"PrefabAddress", "Pages/Category"}, {"SortingType", 1},
                      {"ContentList", {"cat", "dog", "fox", "owl"}}},
                     {{"ID", "Hard"}, {"PrefabAddress", "Category"}, {"SortingType", 2},
                      {"ContentList", {"cat", "dog", "fox", "owl"}}},
                     {{"ID", "Plain"}, {"PrefabAddress", "Category"}, {"ContentList", {"owl", "cat", "missing"}}},
                 })}};
    }

    // The catalogue content view over a pages list, shown, with its pages built.
    PagesScrollList& ShowCatalogue() {
        PagesScrollList& list = MakePagesList(*canvas, "Categories");
        Engine::SceneObject& holder = canvas->CreateChild("CatalogContent");
        view = &holder.AddComponent<ContentCatalogContent>();
        view->_pagesScrollList = &list;
        // Index 1 is "Easy", since "Daily" comes first. Tests can therefore use the "Easy" page
        // without moving to it.
        list.SetDefaultPageIndex(1);
        list.GameObject().SetActive(true);
        frames.Step();
        view->Show({});
        view->Show({});  // shown twice while building: the pages follow the drags once
        EXPECT_TRUE(StepUntil([&] { return list.IsInited(); }));
        frames.Step(2);
        return list;
    }
    // The id must be in the list and T must fit the page's real type, because the cast result is
    // dereferenced directly. Name DailyCatalogCategoryPage to reach the big cell and the side
    // grid.
    template <class T = ContentCatalogCategoryPage>
    static T& PageOf(PagesScrollList& list, const std::string& id) {
        return *dynamic_cast<T*>(list.Pages()[static_cast<size_t>(list.IndexOfPage(id))].Get());
    }
    static std::vector<std::string> Ids(const ContentApp::ContentInfoList& list) {
        std::vector<std::string> ids;
        // Entries are dereferenced unchecked, so the list must hold no nulls. The pages' own lists
        // meet this because they leave gaps out.
        for (const auto* entry : list) ids.push_back(entry->ID);
        return ids;
    }

    // Null until ShowCatalogue has run. The component lives on an object under the canvas.
    ContentCatalogContent* view = nullptr;
};

}  // namespace

TEST(GridLayoutMath, CellSidesAndColumnsFollowTheDeviceAndOrientation) {
    using namespace GridLayoutMath;
    EXPECT_FLOAT_EQ(ItemSize(1080.0f, 2, 30.0f, 30.0f), 495.0f) << "a phone: (1080 - 30 - 60) / 2";
    // The flags are tablet, then landscape. Turning the device changes the count only on a tablet,
    // from 4 to 6.
    const ColumnCounts counts;
    EXPECT_EQ(ColumnCount(counts, false, false), 2);
    EXPECT_EQ(ColumnCount(counts, false, true), 2);
    EXPECT_EQ(ColumnCount(counts, true, false), 4);
    EXPECT_EQ(ColumnCount(counts, true, true), 6);
}

TEST(GridLayoutMath, TheDailyLayoutPutsTwoRowsBesideTheBigPicture) {
    using namespace GridLayoutMath;
    // The 20 pictures split into 1 big, 8 beside it and 11 below. The big one takes the width of
    // two of the six columns, which leaves 4 columns by 2 rows at its side.
    const DailyLayout tablet = Daily(20, 6, 1663.0f, 30.0f, 30.0f, true);
    EXPECT_EQ(tablet.sideCount, 8);
    EXPECT_EQ(tablet.side.fixedColumnCount, 4);
    EXPECT_EQ(tablet.baseCount, 11);
    EXPECT_EQ(DailySideItem(0), 1);
    EXPECT_EQ(DailySideItem(7), 8);
    // The main grid carries on after the big picture and the side grid: item 0 is picture 0 + 1 +
    // 8 = 9.
    EXPECT_EQ(DailyMainItem(0, tablet.sideCount), 9);
    // Six cells share 1663 - 5 * 30 - 2 * 30 = 1453, about 242.17 each. The padding uses the whole
    // part, 242, so it comes to 30 + 484 = 514.
    const float side = ItemSize(1663.0f, 6, 30.0f, 30.0f);
    EXPECT_FLOAT_EQ(tablet.main.padding.top, 30.0f + 2.0f * static_cast<int>(side));
    EXPECT_FLOAT_EQ(tablet.side.padding.left, 30.0f + 2.0f * static_cast<int>(side));

    // Two columns leave no room beside the big picture, so the other four pictures all go to the
    // main grid.
    const DailyLayout phone = Daily(5, 2, 1080.0f, 30.0f, 30.0f, true);
    EXPECT_EQ(phone.sideCount, 0);
    EXPECT_FALSE(phone.HasSideGrid());
    EXPECT_EQ(phone.baseCount, 4);
    EXPECT_EQ(DailyMainItem(0, phone.sideCount), 1);

    // Without a big picture the side count is -1, not 0. The same index sum then starts the main
    // grid at 0 + 1 - 1 = 0, so no picture is skipped.
    const DailyLayout plain = Daily(5, 2, 1080.0f, 30.0f, 30.0f, false);
    EXPECT_EQ(plain.sideCount, -1);
    EXPECT_EQ(plain.baseCount, 5);
    EXPECT_EQ(DailyMainItem(0, plain.sideCount), 0);
    // Three pictures less the big one and eight side places would be -6, so the count must stop at
    // zero.
    EXPECT_EQ(Daily(3, 6, 1663.0f, 30.0f, 30.0f, true).baseCount, 0) << "fewer pictures than the side grid holds";
}

TEST_F(CatalogPagesTest, CategoryPagesListTheirPicturesSortedAndSizedForAPhone) {
    StartServices(Catalogue());
    PagesScrollList& list = ShowCatalogue();
    EXPECT_THAT(Names(list.Pages()), ElementsAre("Daily", "Easy", "Hard", "Plain"));
    auto& easy = PageOf(list, "Easy");
    EXPECT_EQ(easy.ColumnCount(), 2);
    EXPECT_FLOAT_EQ(easy.ItemSize(), 495.0f);
    EXPECT_THAT(Ids(easy.CategoryContent()), ElementsAre("dog", "fox", "cat", "owl"));
    list.GoToPage("Hard", false, false);
    EXPECT_THAT(Ids(PageOf(list, "Hard").CategoryContent()), ElementsAre("owl", "cat", "fox", "dog"));
    list.GoToPage("Plain", false, false);
    EXPECT_THAT(Ids(PageOf(list, "Plain").CategoryContent()), ElementsAre("owl", "cat")) << "as listed, without gaps";
    // The page's list can be read straight after the move, but the grid's cells are checked only
    // once these frames have run.
    frames.Step(2);
    EXPECT_THAT(ShownIds(*PageOf(list, "Plain")._loopGridView), ElementsAre("owl", "cat"));
}

TEST_F(CatalogPagesTest, HiddenPagesDropTheirCellsPreviewsAndShownAgainReloadThem) {
    for (const char* id : {"cat", "dog", "fox", "owl"}) PublishPreview(id);
    StartServices(Catalogue());
    PagesScrollList& list = ShowCatalogue();
    auto& easy = PageOf(list, "Easy");
    SettleLoads();
    // The cell pointers are kept so that the later loops look at the same cells, and not at
    // whichever ones are showing by then.
    const auto cells = ShownCells(*easy._loopGridView);
    ASSERT_EQ(cells.size(), 4u);
    for (auto* cell : cells) {
        ASSERT_NE(cell->_contentPreview->GetTexture(), nullptr) << cell->BoundContent()->ID;
        // The texture carries the picture's id as its name, which catches a preview loaded into
        // the wrong cell.
        EXPECT_EQ(cell->_contentPreview->GetTexture()->Name(), cell->BoundContent()->ID);
        EXPECT_FALSE(cell->_loadingVisual->ActiveSelf());
    }
    list.GoToPage("Hard", false, false);
    // No frame is stepped after the move, so hiding the page must drop the textures at once.
    for (auto* cell : cells) {
        EXPECT_FALSE(cell->GameObject().ActiveSelf());
        EXPECT_EQ(cell->_contentPreview->GetTexture(), nullptr);
    }
    // Without a refresh on show the same cells come back and load their previews again.
    list._refreshPageEveryShow = false;
    list.GoToPage("Easy", false, false);
    SettleLoads();
    for (auto* cell : cells) {
        EXPECT_TRUE(cell->GameObject().ActiveSelf());
        EXPECT_NE(cell->_contentPreview->GetTexture(), nullptr);
    }
}

TEST_F(CatalogPagesTest, ATabletTurnedSidewaysGoesFromFourToSixColumns) {
    // The tablet size is set before the services start, so the pages are first built in portrait
    // and the later turn is a real change.
    SetScreen({1536.0f, 2048.0f}, true);
    StartServices(Catalogue());
    PagesScrollList& list = ShowCatalogue();
    auto& easy = PageOf(list, "Easy");
    EXPECT_EQ(easy.ColumnCount(), 4);
    SetScreen({2048.0f, 1536.0f}, true);
    // The page picks up the new screen size while frames run, so the columns are read only after a
    // few of them.
    frames.Step(10);
    EXPECT_EQ(easy.ColumnCount(), 6);
    EXPECT_EQ(easy._loopGridView->Grid()->ColumnCount(), 6);
    EXPECT_EQ(easy._loopGridView->Grid()->FirstShownIndex(), 0) << "the grid starts again at the top";
}

TEST_F(CatalogPagesTest, TheDailyPageOnATabletInLandscapeShowsEightBesideTheBigPictureAndTheRestBelow) {
    SetScreen({2048.0f, 1536.0f}, true);
    StartServices(Catalogue());
    PagesScrollList& list = ShowCatalogue();
    list.GoToPage("Daily", false, false);
    frames.Step(2);
    auto& daily = PageOf<DailyCatalogCategoryPage>(list, "Daily");
    ASSERT_EQ(daily.CategoryContent().size(), 11u);
    EXPECT_EQ(daily.ColumnCount(), 6);
    EXPECT_EQ(daily.SideCount(), 8);
    // Of eleven pictures, 1 is big and 8 stand beside it, which leaves 2 for the main grid.
    EXPECT_EQ(daily.BaseCount(), 2);
    const std::vector<std::string> newestFirst = Ids(daily.CategoryContent());
    EXPECT_EQ(newestFirst.front(), "day75");
    ASSERT_NE(daily.BigCell(), nullptr);
    EXPECT_EQ(daily.BigCell()->Name(), "Daily pattern");
    EXPECT_EQ(daily.BigCell()->GetComponent<ContentCatalogItemView>()->BoundContent()->ID, "day75");
    EXPECT_FLOAT_EQ(daily.BigCell()->GetRectTransform().sizeDelta.x, 2.5f * daily.ItemSize());
    EXPECT_TRUE(daily.BigCell()->GetComponent<ContentCatalogItemViewDaily>()->IsFirst());
    // The end of the range is exclusive, so this covers entries 1 to 8. Entry 0 is the big
    // picture, and 9 and 10 follow in the main grid.
    EXPECT_THAT(ShownIds(*daily._loopGridViewSide),
                ElementsAreArray(std::vector<std::string>(newestFirst.begin() + 1, newestFirst.begin() + 9)));
    EXPECT_THAT(ShownIds(*daily._loopGridView), ElementsAre(newestFirst[9], newestFirst[10]));
    // The main grid starts two cell heights further down, which keeps its first row clear of the
    // big picture and the side grid.
    EXPECT_FLOAT_EQ(daily._loopGridView->Grid()->Padding().top, 30.0f + 2.0f * static_cast<int>(daily.ItemSize()));
}

TEST_F(CatalogPagesTest, TheDailyPageOnAPhoneShowsTheBigPictureAndTheRestInTheMainGrid) {
    StartServices(Catalogue());
    PagesScrollList& list = ShowCatalogue();
    list.GoToPage("Daily", false, false);
    frames.Step(2);
    auto& daily = PageOf<DailyCatalogCategoryPage>(list, "Daily");
    EXPECT_EQ(daily.SideCount(), 0);
    // With nothing to place beside the big picture, the side grid is not even set up.
    EXPECT_FALSE(daily._loopGridViewSide->IsInited());
    const std::vector<std::string> ids = Ids(daily.CategoryContent());
    EXPECT_EQ(daily.BigCell()->GetComponent<ContentCatalogItemView>()->BoundContent()->ID, ids[0]);
    // Only the first cell is compared, since the rows further down may lie outside the view and
    // have no cell.
    EXPECT_EQ(ShownIds(*daily._loopGridView).front(), ids[1]);
    // The grid starts at its top: the big picture above the first row is in view.
    EXPECT_FLOAT_EQ(daily._loopGridView->Container()->GetRectTransform().anchoredPosition.y, 0.0f);
}

// An empty daily page says why it is empty; one with a picture open shows it big instead.
struct DailyNotice {
    // The name also becomes part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    int closedForDay;  // today's number is 75
    bool noticeShown;
};

// Named in test listings by its case.
void PrintTo(const DailyNotice& notice, std::ostream* out) { *out << notice.name; }

// Joins the catalogue fixture with the parameter interface, so one test body has both
// ShowCatalogue and GetParam.
class DailyPageNotice : public CatalogPagesTest, public ::testing::WithParamInterface<DailyNotice> {};

TEST_P(DailyPageNotice, ShowsOnlyWhileNoDailyPictureIsOpen) {
    nlohmann::json config = Catalogue();
    // Replaces the whole content, including the eleven open days, so "later" is the only daily
    // picture. "cat" has no closing day and does not count as one.
    config["Content"] = nlohmann::json::array({Picture("cat"), Picture("later", {{"ClosedForDay", GetParam().closedForDay}})});
    StartServices(config);
    PagesScrollList& list = ShowCatalogue();
    list.GoToPage("Daily", false, false);
    frames.Step(2);
    auto& daily = PageOf<DailyCatalogCategoryPage>(list, "Daily");
    ASSERT_NE(daily._emptyNotice.Get(), nullptr);
    EXPECT_EQ(daily._emptyNotice->ActiveSelf(), GetParam().noticeShown);
    EXPECT_EQ(daily.BigCell() != nullptr, !GetParam().noticeShown) << "a big picture only when one is open";
}

// Today is 75, so day 70 is already open and day 90 is still to come.
INSTANTIATE_TEST_SUITE_P(CatalogPages, DailyPageNotice,
                         ::testing::Values(DailyNotice{"OnePictureOpen", 70, false}, DailyNotice{"NoneOpenYet", 90, true}),
                         [](const ::testing::TestParamInfo<DailyNotice>& info) { return std::string(info.param.name); });

TEST_F(CatalogPagesTest, ThePagesFollowDragsOnceAndTheTopPanelSlidesBetweenItsBounds) {
    StartServices(Catalogue());
    PagesScrollList& list = ShowCatalogue();
    std::vector<float> drags;
    view->VerticalDragEvent.Subscribe([&](float, float y) { drags.push_back(y); });
    PageOf(list, "Easy").DragEvent.Raise(0.0f, 50.0f);
    // ShowCatalogue calls Show twice. If each call had subscribed to the page, this list would
    // hold 50 two times.
    EXPECT_THAT(drags, ElementsAre(50.0f)) << "each page's drags reach the view once";

    Engine::SceneObject& catalogue = FillingChild(*canvas, "CatalogueRect");
    Engine::SceneObject& panel = canvas->CreateChild("TopPanel");
    // Both anchors lie on the top edge, so the panel's position is measured down from there and
    // -300 is 300 below it.
    panel.GetRectTransform().anchorMin = {0.0f, 1.0f};
    panel.GetRectTransform().anchorMax = {1.0f, 1.0f};
    panel.GetRectTransform().anchoredPosition = {0.0f, -300.0f};
    auto& top = panel.AddComponent<ContentCatalogScrollDependedTopPanel>();
    top._contentCatalog = view;
    top._rectCatalog = &catalogue;
    // Both references are in place before this frame, and the panel must be following the view
    // before the next drag is raised.
    frames.Step();
    PageOf(list, "Easy").DragEvent.Raise(0.0f, 50.0f);
    EXPECT_FLOAT_EQ(panel.GetRectTransform().anchoredPosition.y, -250.0f);
    // The panel's lower edge and the catalogue's upper edge are both measured from the top of the
    // canvas, so equal values mean that they meet.
    EXPECT_FLOAT_EQ(Engine::UI::OffsetMax(catalogue).y, Engine::UI::OffsetMin(panel).y);
    // -250 + 400 would be 150, but the panel stops at its upper bound of -100. The drag of -1000
    // that follows stops at -300, where the panel began.
    PageOf(list, "Easy").DragEvent.Raise(0.0f, 400.0f);
    EXPECT_FLOAT_EQ(panel.GetRectTransform().anchoredPosition.y, -100.0f);
    PageOf(list, "Easy").DragEvent.Raise(0.0f, -1000.0f);
    EXPECT_FLOAT_EQ(panel.GetRectTransform().anchoredPosition.y, -300.0f);
    EXPECT_FLOAT_EQ(Engine::UI::OffsetMax(catalogue).y, Engine::UI::OffsetMin(panel).y);
}

TEST_F(CatalogPagesTest, TheGridKeepsOnlyTheCellsInViewWhileScrollingAThousandPictures) {
    nlohmann::json config = Catalogue();
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "pic_" + std::to_string(i);
        config["Content"].push_back(Picture(id));
        many.push_back(id);
    }
    config["Categories"].push_back({{"ID", "Many"}, {"PrefabAddress", "Category"}, {"ContentList", many}});
    StartServices(config);
    PagesScrollList& list = ShowCatalogue();
    list.GoToPage("Many", false, false);
    frames.Step(2);
    auto& page = PageOf(list, "Many");
    ASSERT_EQ(page.CategoryContent().size(), 1000u);
    auto& scroll = *page.GetComponent<Engine::UI::ScrollRect>();
    // 1920 high, rows of 495 + 30: up to five rows reach into view, one more on each side.
    const size_t mostCells = 2 * (5 + 2);
    size_t mostActive = 0;
    // Position 1 is the top and 0 the bottom, so 101 stops cover the whole list. A frame after
    // each lets the grid reuse its cells before they are counted.
    for (int step = 0; step <= 100; ++step) {
        scroll.SetVerticalNormalizedPosition(1.0f - step / 100.0f);
        frames.Step();
        size_t active = 0;
        for (size_t i = 0; i < page._loopGridView->Container()->ChildCount(); ++i) {
            // ActiveSelf adds 0 or 1. Inactive children are cells kept for reuse and must not
            // count as in view.
            active += page._loopGridView->Container()->Child(i)->ActiveSelf();
        }
        mostActive = std::max(mostActive, active);
    }
    EXPECT_LE(mostActive, mostCells);
    // Counts the cells ever created, including idle ones. Two spares above the 14 are allowed, so
    // 16 at most for a thousand pictures.
    EXPECT_LE(static_cast<size_t>(page._loopGridView->Grid()->CreatedViewCount()), mostCells + 2);
    // The loop ended at the bottom, so the last picture must be in the last cell shown.
    EXPECT_EQ(ShownIds(*page._loopGridView).back(), "pic_999");
}

TEST_F(CatalogPagesTest, TheAlbumPageShowsTheGivenPicturesInItsOwnMarginsAndPassesDragsToItsOwnEvent) {
    StartServices(Catalogue());
    Engine::SceneObject& root = FillingChild(*canvas, "AlbumPictures");
    // The page stays inactive while its margins are set, so it cannot start with the default ones.
    root.SetActive(false);
    auto& page = BuildGridPage<ContentCatalogAlbumPage>(root, CellTemplate);
    page._paddingTop = 100;
    page._paddingSide = 40;
    page._paddingBottom = 20;
    root.SetActive(true);
    frames.Step();
    // The null entry stands for a picture that could not be found, and the page must leave it out
    // while keeping the order given.
    const ContentApp::ContentInfoList pictures{catalog->GetContentByID("owl"), nullptr, catalog->GetContentByID("dog"),
                                               catalog->GetContentByID("cat")};
    page.Show(pictures, false);
    frames.Step(2);
    EXPECT_THAT(Ids(page.CategoryContent()), ElementsAre("owl", "dog", "cat")) << "as given, without gaps";
    const Engine::UI::RectOffset& padding = page._loopGridView->Grid()->Padding();
    EXPECT_THAT((std::vector<float>{padding.left, padding.right, padding.top, padding.bottom}),
                ElementsAre(40.0f, 40.0f, 100.0f, 20.0f));
    // The cell size does not follow the album's side margin: a margin of 40 would give (1080 - 30
    // - 80) / 2 = 485, while 495 is the size for 30.
    EXPECT_FLOAT_EQ(page.ItemSize(), 495.0f);
    EXPECT_THAT(ShownIds(*page._loopGridView), ElementsAre("owl", "dog", "cat"));

    std::vector<float> albumDrags, categoryDrags;
    page.DragEvent.Subscribe([&](float, float y) { albumDrags.push_back(y); });
    // The album page has a DragEvent of its own that hides the one it inherits, so the cast is
    // needed to reach the category page's event.
    static_cast<ContentCatalogCategoryPage&>(page).DragEvent.Subscribe([&](float, float y) { categoryDrags.push_back(y); });
    // Raised on the scroll rect, where a real drag begins, so the page's forwarding is tested too.
    page.GetComponent<UI::ScrollRectNested>()->DragEvent.Raise(0.0f, 25.0f);
    EXPECT_THAT(albumDrags, ElementsAre(25.0f));
    EXPECT_TRUE(categoryDrags.empty());

    // A refresh, or a show without a list, keeps the album's pictures.
    page.Refresh();
    // An empty std::any carries no list, and the page must take that as keeping its pictures, not
    // as clearing them.
    page.Show(std::any(), true);
    EXPECT_THAT(Ids(page.CategoryContent()), ElementsAre("owl", "dog", "cat"));
}
