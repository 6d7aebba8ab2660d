// The grid pages of albums and saved stories over stand-ins for the albums and stories services
// and their cells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/ui/RectMath.h"
#include "lobby/CatalogWorld.h"
#include "lobby/catalog/AlbumAndStoryPages.h"
#include "lobby/catalog/GridLayoutMath.h"
#include "lobby/contracts/AlbumsAndStories.h"

using namespace LobbyTests;
using Progression::Album;
using Progression::SaveStory;
using ::testing::ElementsAre;

namespace {

// The list is handed out by reference and can be replaced by a test at any time. Tests use this to
// tell whether a page has read the service again or still shows what it took earlier.
class StandInAlbums final : public Engine::Component, public Progression::IContentAlbumsList {
public:
    const std::vector<Album>& AlbumsList() const override { return albums; }
    std::vector<Album> albums;
};

class StandInStories final : public Engine::Component, public Progression::IStoriesList {
public:
    const std::vector<SaveStory>& GetAllStory() const override { return stories; }
    std::vector<SaveStory> stories;
};

// Records what it was bound to, so a test can compare IDs instead of visuals. The
// using-declaration is needed because the override below would otherwise hide the base's other
// Init overloads, among them the one taking std::any.
class StandInAlbumCell final : public Engine::Component, public IContentAlbumItemView {
public:
    using IContentAlbumItemView::Init;
    void Init(const Album& album, const std::string& page) override {
        albumID = album.ID;
        pageID = page;
    }
    std::string albumID;
    std::string pageID;
};

// The cover keeps only the story's ID, and it too has to bring back the overloads its own Init
// would hide.
class StandInStoryCover final : public Engine::Component, public IStoryCover {
public:
    using IStoryCover::Init;
    void Init(const SaveStory& story) override { storyID = story.ID; }
    std::string storyID;
};

// Items of those IDs, the rest at their defaults.
template <class T>
std::vector<T> WithIds(std::initializer_list<const char*> ids) {
    std::vector<T> items;
    for (const char* id : ids) {
        T item;
        item.ID = id;
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<Album> Albums(std::initializer_list<const char*> ids) { return WithIds<Album>(ids); }

class AlbumAndStoryPagesTest : public CatalogWorldTest {
protected:
    static constexpr const char* AlbumCellTemplate = "Cells/Album";
    static constexpr const char* StoryCellTemplate = "Cells/Story";
    // Neither size matches the 310 x 410 configured for the AlbumsFixed grid, so a test can see
    // whether a size came from the template or from the grid's settings.
    static constexpr Engine::Vector2 AlbumCellSize{300.0f, 420.0f};
    static constexpr Engine::Vector2 StoryCellSize{333.0f, 480.0f};

    AlbumAndStoryPagesTest() {
        RegisterCell<StandInAlbumCell>(AlbumCellTemplate, AlbumCellSize);
        RegisterCell<StandInStoryCover>(StoryCellTemplate, StoryCellSize);
        // The coefficient is the cell's height over its width: a cell 495 wide becomes 742.5 high.
        RegisterGridPage<AlbumsPage>("Albums", AlbumCellTemplate, [](AlbumsPage& page) { page._sizeCoefficient = 1.5f; });
        RegisterGridPage<AlbumsPage>("AlbumsFixed", AlbumCellTemplate, [](AlbumsPage& page) {
            page.IsUseInspectorParm = true;
            // In order: padding left, right, top and bottom, then the spacing, a count, and the
            // item size. The left and right padding are zero here, so the side margins the test
            // finds must have been computed by the page.
            page._loopGridView->_configured = {{0.0f, 0.0f, 40.0f, 50.0f}, {24.0f, 36.0f}, 1, {310.0f, 410.0f}};
        });
        RegisterGridPage<StoryPage>("Stories", StoryCellTemplate, [](StoryPage& page) {
            page._paddingTop = 60;
            page._paddingBottom = 90;
            page._paddingX = 45;
            page._paddingY = 20;
        });
        // The services are components on one scene object that belongs to the test's world, so the
        // raw pointers kept here are for access only and the fixture never deletes them.
        Engine::SceneObject& services = frames.Create("Services");
        services.AddComponent<Core::ScreenUtility>();
        albums = &services.AddComponent<StandInAlbums>();
        Core::ServiceLocator::Bind<Progression::IContentAlbumsList>(albums);
        stories = &services.AddComponent<StandInStories>();
        Core::ServiceLocator::Bind<Progression::IStoriesList>(stories);
        // One frame passes so that the new components have started before a page looks for them.
        frames.Step();
    }

    // The builder runs later, each time the address is instantiated, so it captures the size by
    // value; a reference to the parameter would dangle by then.
    template <class TCell>
    void RegisterCell(const char* address, Engine::Vector2 size) {
        frames.loop.PrefabRegistry().Register(address, [size](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = parent.CreateChild("Cell");
            root.GetRectTransform().sizeDelta = size;
            root.AddComponent<TCell>();
            return root;
        });
    }
    // The "Pages/" prefix is the address under which a list looks for a page ID, so a list can ask
    // simply for "Albums". The setup runs on every page built from the template, right after
    // BuildGridPage has made its grid.
    template <class TPage, class Setup>
    void RegisterGridPage(const std::string& id, const char* cellTemplate, Setup setup) {
        frames.loop.PrefabRegistry().Register("Pages/" + id, [cellTemplate, setup](Engine::SceneObject& parent) -> Engine::SceneObject& {
            Engine::SceneObject& root = FillingChild(parent, "GridPage");
            setup(BuildGridPage<TPage>(root, cellTemplate));
            return root;
        });
    }

    // The list must hold the page and the page must be of type T: the result of the lookup is used
    // as an index unchecked, and a failed cast would be dereferenced as null.
    template <class T>
    static T& PageOf(PagesScrollList& list, const std::string& id) {
        return *dynamic_cast<T*>(list.Pages()[static_cast<size_t>(list.IndexOfPage(id))].Get());
    }
    // The cells of the kind in view, in item order.
    template <class TCell>
    static std::vector<TCell*> Shown(const CatalogGridPage& page) {
        std::vector<TCell*> cells;
        const Engine::UI::VirtualGrid& grid = *page._loopGridView->Grid();
        // Walks item indices, not child objects, so the result is in item order even if the grid
        // reuses its cells in another order.
        for (int i = grid.FirstShownIndex(); i < grid.FirstShownIndex() + grid.ShownCount(); ++i) {
            Engine::SceneObject* view = grid.ViewForIndex(i);
            // An index may have no view, or one that is switched off, and both are left out; an
            // empty result therefore means that nothing is visible.
            if (view && view->ActiveSelf()) cells.push_back(view->GetComponent<TCell>());
        }
        return cells;
    }
    static std::vector<std::string> ShownAlbums(const CatalogGridPage& page) {
        std::vector<std::string> ids;
        for (const auto* cell : Shown<StandInAlbumCell>(page)) ids.push_back(cell->albumID);
        return ids;
    }
    // The order is left, right, top, bottom, and the expected lists in the tests follow it.
    static std::vector<float> Padding(const CatalogGridPage& page) {
        const Engine::UI::RectOffset& padding = page._loopGridView->Grid()->Padding();
        return {padding.left, padding.right, padding.top, padding.bottom};
    }
    // Where a cell's top-left corner lies from the page's top-left corner.
    static Engine::Vector2 CornerInPage(const Engine::Component& cell, const Engine::SceneObject& page) {
        Engine::Rect rect;
        EXPECT_TRUE(Engine::UI::RectInLocalSpaceOf(cell.GameObject(), page, rect));
        const Engine::Rect own = Engine::UI::LocalRect(page);
        // The rectangles have y growing upwards, so the distance down from the page's top is the
        // page's YMax minus the cell's YMax. A cell whose top edge is 30 units below the page's
        // top gives y = 30.
        return {rect.x - own.x, own.YMax() - rect.YMax()};
    }

    StandInAlbums* albums = nullptr;
    StandInStories* stories = nullptr;
};

}  // namespace

// Spacing counts only between columns, so six columns use five gaps: 5 x 30 = 150. Both the
// remainder and its half are cut to whole numbers, which is why 369 gives 184 and 100.9 gives 50.
TEST(GridLayoutMath, CentredColumnsShareWhatIsLeftOfTheWidthByWholeNumbers) {
    struct Case {
        float pageWidth, itemWidth;
        int columns;
        float spacing;
        int margin;
    };
    for (const Case& c : {
             Case{1080.0f, 333.0f, 2, 45.0f, 184},   // 369 left over, halved downwards
             Case{1080.0f, 300.0f, 2, 24.0f, 228},   // 456
             Case{2048.0f, 300.0f, 6, 30.0f, 49},    // 2048 - 1800 - 150 = 98
             Case{1000.9f, 300.0f, 3, 0.0f, 50},     // the whole part of 100.9 first
         }) {
        EXPECT_EQ(GridLayoutMath::CentredSideMargin(c.pageWidth, c.itemWidth, c.columns, c.spacing), c.margin)
            << c.pageWidth << " wide, " << c.columns << " columns of " << c.itemWidth;
    }
}

// On a page 1080 wide, two columns with three gaps of 30 leave (1080 - 90) / 2 = 495 for each
// cell. The cell's height comes from the coefficient and not from the template's 420.
TEST_F(AlbumAndStoryPagesTest, TheAlbumsPageShowsTheServicesAlbumsInCellsSizedToThePage) {
    albums->albums = Albums({"spring", "summer", "autumn"});
    PagesScrollList& list = BuiltList({"Albums", "Stories"});
    frames.Step(2);
    auto& page = PageOf<AlbumsPage>(list, "Albums");
    EXPECT_EQ(page.ColumnCount(), 2);
    EXPECT_FLOAT_EQ(page.ItemSize().x, 495.0f);
    EXPECT_FLOAT_EQ(page.ItemSize().y, 742.5f) << "1.5 times as high as wide";
    EXPECT_THAT(Padding(page), ElementsAre(30.0f, 30.0f, 30.0f, 30.0f));
    EXPECT_THAT(ShownAlbums(page), ElementsAre("spring", "summer", "autumn"));
    const std::vector<StandInAlbumCell*> cells = Shown<StandInAlbumCell>(page);
    EXPECT_EQ(cells[0]->pageID, "Albums");
    EXPECT_EQ(Engine::UI::RectSize(cells[1]->GameObject()), (Engine::Vector2{495.0f, 742.5f}));
    EXPECT_EQ(CornerInPage(*cells[1], page.GameObject()), (Engine::Vector2{30.0f + 495.0f + 30.0f, 30.0f}));

    // An argument holding something other than an album must be refused with the logged error and
    // leave the cell bound to what it showed before.
    cells[0]->Init(std::any(42), "Albums");
    EXPECT_TRUE(log.Contains(IContentAlbumItemView::NoAlbumError));
    EXPECT_EQ(cells[0]->albumID, "spring");
}

TEST_F(AlbumAndStoryPagesTest, AnAlbumsRefreshAskedForWhileNotFocusedWaitsForItsNextShow) {
    albums->albums = Albums({"spring", "summer"});
    PagesScrollList& list = BuiltList({"Albums", "Stories"});
    // With refreshing on each show switched off, only a remembered request can explain the new
    // album appearing later.
    list._refreshPageEveryShow = false;
    auto& page = PageOf<AlbumsPage>(list, "Albums");
    list.GoToPage("Stories", false, false);

    albums->albums = Albums({"spring", "summer", "winter"});
    // The page is not focused at this point, so the request is just noted: the page still holds
    // the two albums it read earlier although the service now has three.
    page.Refresh();
    EXPECT_EQ(page.Albums().size(), 2u);
    EXPECT_TRUE(page.RefreshWaitsForShow());
    list.GoToPage("Albums", false, false);
    frames.Step();
    EXPECT_FALSE(page.RefreshWaitsForShow());
    EXPECT_THAT(ShownAlbums(page), ElementsAre("spring", "summer", "winter"));

    // Without a refresh asked for, a show keeps the list it has; while focused a refresh runs at once.
    albums->albums = Albums({"winter"});
    list.GoToPage("Stories", false, false);
    list.GoToPage("Albums", false, false);
    EXPECT_EQ(page.Albums().size(), 3u);
    page.Refresh();
    frames.Step();
    EXPECT_THAT(ShownAlbums(page), ElementsAre("winter"));
}

// The margin tells which width is used: 2 x 300 + 24 leaves 456, or 228 a side, while the
// configured width of 310 would leave 436, or 218. ItemSize on the page still reports the
// configured size, whereas the grid lays out with the template's.
TEST_F(AlbumAndStoryPagesTest, WithItsOwnSettingsTheAlbumsGridCentresColumnsOfTemplateSizedCells) {
    albums->albums = Albums({"spring", "summer", "autumn"});
    PagesScrollList& list = BuiltList({"AlbumsFixed"});
    frames.Step(2);
    auto& page = PageOf<AlbumsPage>(list, "AlbumsFixed");
    const Engine::UI::VirtualGrid& grid = *page._loopGridView->Grid();
    // (1080 - 2 x 300 - 24) / 2 on each side; the grid's own spacing and top and bottom margins.
    EXPECT_THAT(Padding(page), ElementsAre(228.0f, 228.0f, 40.0f, 50.0f));
    EXPECT_EQ(grid.Spacing(), (Engine::Vector2{24.0f, 36.0f}));
    EXPECT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.ItemSize(), AlbumCellSize);
    EXPECT_EQ(page.ItemSize(), (Engine::Vector2{310.0f, 410.0f})) << "the grid's own item size";
    EXPECT_THAT(ShownAlbums(page), ElementsAre("spring", "summer", "autumn"));
}

// Three covers in two columns check both directions: the second tests the horizontal spacing and
// the third, wrapped to a new row, the vertical one.
TEST_F(AlbumAndStoryPagesTest, TheStoryGridCentresItsColumnsOfTemplateSizedCovers) {
    stories->stories = WithIds<SaveStory>({"forest", "harbour", "castle"});
    PagesScrollList& list = BuiltList({"Albums", "Stories"});
    list.GoToPage("Stories", false, false);
    frames.Step(2);
    auto& page = PageOf<StoryPage>(list, "Stories");
    const Engine::UI::VirtualGrid& grid = *page._loopGridView->Grid();
    // 1080 - 2 x 333 - 45 leaves 369: 184 on each side.
    EXPECT_THAT(Padding(page), ElementsAre(184.0f, 184.0f, 60.0f, 90.0f));
    EXPECT_EQ(grid.Spacing(), (Engine::Vector2{45.0f, 20.0f}));
    EXPECT_EQ(grid.ItemSize(), StoryCellSize);
    const std::vector<StandInStoryCover*> covers = Shown<StandInStoryCover>(page);
    // An ASSERT, because the lines below index into the vector and must not run if covers are
    // missing.
    ASSERT_EQ(covers.size(), 3u);
    EXPECT_EQ(covers[0]->storyID, "forest");
    EXPECT_EQ(covers[2]->storyID, "castle");
    // The second column starts at 184 + 333 + 45 = 562. The third cover is back at the left
    // margin, at 60 + 480 + 20 = 560 from the top.
    EXPECT_EQ(CornerInPage(*covers[1], page.GameObject()), (Engine::Vector2{184.0f + 333.0f + 45.0f, 60.0f}));
    EXPECT_EQ(CornerInPage(*covers[2], page.GameObject()), (Engine::Vector2{184.0f, 60.0f + 480.0f + 20.0f}));
    EXPECT_EQ(Engine::UI::RectSize(covers[0]->GameObject()), StoryCellSize);

    // Without a stories service the page says so and shows no stories.
    Core::ServiceLocator::Unbind<Progression::IStoriesList>();
    list.GoToPage("Albums", false, false);
    list.GoToPage("Stories", false, false);
    frames.Step();
    EXPECT_TRUE(log.Contains("StoryPage: Stories has no stories service; it shows no stories"));
    EXPECT_TRUE(Shown<StandInStoryCover>(page).empty());
}
