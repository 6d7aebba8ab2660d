// The lobby's pages: the catalogue (its category strip with the daily button over the category
// pages), the daily page, the progress pages, the stories page, and the grid pages they nest.

#include "analytics/trackers/ButtonClickTracker.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/banner/BannerScrollSource.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/catalog/AlbumAndStoryPages.h"
#include "lobby/catalog/CatalogContentViews.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"
#include "lobby/catalog/LoopGridView.h"
#include "lobby/categories/ListCategoriesOverlay.h"
#include "lobby/categories/PageScrollCategories.h"
#include "lobby/feed/MyFeedPage.h"
#include "lobby/pages/PagesScrollList.h"
#include "lobby/popups/ContinueColoring.h"
#include "lobby/tabs/PagesScrollTabs.h"
#include "ui/layout/BelowOptionalBand.h"
#include "ui/layout/OptionalTemplate.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Lobby {
namespace {

// What the lobby's buttons without a click report of their own report as their clicks.
constexpr const char* DailyButtonClickKey = "daily";
constexpr const char* AllCategoriesClickKey = "all_categories";
constexpr const char* ContinueClickKey = "continue_coloring";

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

constexpr float DailyButtonLeft = 30.0f;
constexpr float DailyButtonNarrow = 84.0f;
constexpr float DailyButtonWide = 236.0f;
constexpr float StripGap = 16.0f;
// The button at the strip's right end that opens the list of all categories.
constexpr float AllButtonSide = 84.0f;
constexpr float AllButtonRight = 30.0f;
constexpr float StripRightInset = AllButtonRight + AllButtonSide + StripGap;
// The share of the strip's scroll range its centring moves each frame: the tab of a category
// chosen at the far end of the list of all categories comes to the middle in about half a second.
constexpr float StripCentringStep = 0.03f;
// The big daily cell (2.5 cells) drawn at 0.8 of its size, so it covers two rows of cells.
constexpr float BigCellScale = 0.8f;
constexpr Engine::Vector2 BigCellOrigin{6.0f, -6.0f};
// The words an empty daily page shows, across its top.
constexpr float EmptyNoticeTop = 120.0f;
constexpr float EmptyNoticeHeight = 200.0f;

// A grid page: a vertical nested scroll view over a virtual grid of cells from cellAddress.
template <class TPage>
TPage& GridPage(Engine::SceneObject& root, const char* cellAddress) {
    auto& page = root.AddComponent<TPage>();
    Engine::UI::ScrollRect& scroll = Look::ScrollView(root, false, true);
    auto& grid = root.AddComponent<LoopGridView>();
    grid._grid = &scroll.Content()->AddComponent<Engine::UI::VirtualGrid>();
    grid._itemTemplates = {cellAddress};
    page._loopGridView = &grid;
    return page;
}

Engine::SceneObject& BuildCategoryPage(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "CategoryPage");
    GridPage<ContentCatalogCategoryPage>(root, PictureCellAddress);
    return root;
}

Engine::SceneObject& BuildDailyGridPage(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "DailyGridPage");
    auto& page = GridPage<DailyCatalogCategoryPage>(root, DailyCellAddress);
    // The daily cells keep their gaps inside them.
    page._padding = static_cast<int>(Look::CellCornerInset) - 1;
    page._itemPadding = 0;
    Engine::SceneObject& content = *page._loopGridView->Container();
    Engine::SceneObject& side = Look::TopBand(content, "SideGrid", 0.0f, 0.0f);
    auto& sideGrid = side.AddComponent<LoopGridView>();
    sideGrid._grid = &side.AddComponent<Engine::UI::VirtualGrid>();
    sideGrid._itemTemplates = {DailyCellAddress};
    page._loopGridViewSide = &sideGrid;
    Engine::SceneObject& big = Look::Pinned(content, "BigCell", {0.0f, 1.0f}, {0.0f, 1.0f}, BigCellOrigin, {0.0f, 0.0f});
    big.GetTransform().scale = {BigCellScale, BigCellScale, 1.0f};
    page._contentParent = &big;
    Engine::SceneObject& empty = Look::TopBand(root, "EmptyNotice", EmptyNoticeTop, EmptyNoticeHeight);
    Build::Label(empty, "No daily pictures yet: each one opens on its day.", 42, Palette::InkSoft);
    Build::Localised(empty, "DailyEmpty");
    empty.SetActive(false);
    page._emptyNotice = &empty;
    return root;
}

// The stories page: the saved stories' covers in two centred columns.
Engine::SceneObject& BuildStoriesPage(Engine::SceneObject& parent) {
    constexpr int StoriesMargin = 40;
    constexpr int StoriesGap = 40;
    Engine::SceneObject& root = Build::Filling(parent, "StoriesPage");
    auto& page = GridPage<StoryPage>(root, StoryCoverAddress);
    page._paddingTop = StoriesMargin;
    page._paddingBottom = StoriesMargin;
    page._paddingX = StoriesGap;
    page._paddingY = StoriesGap;
    return root;
}

// The promotions' banner carousel, made by address when they have one, and the height of its band.
constexpr const char* PromoCarouselAddress = "Ads/PromoCarousel";
constexpr float PromoCarouselHeight = 300.0f;

// The area of a nested pages list under parent, below its strip. With the carousel registered
// (and `prefabs` given), the carousel's band stands at the area's top and the list under it; the
// list takes the band's room once the carousel hides itself for want of banners.
Engine::SceneObject& PagesArea(Engine::SceneObject& parent, float top, Engine::Prefabs* prefabs) {
    Engine::SceneObject& pages = Look::Between(parent, "Pages", top, 0.0f);
    if (!prefabs || !prefabs->IsRegistered(PromoCarouselAddress)) return pages;
    Engine::SceneObject& band = Look::TopBand(parent, "PromoBand", top, PromoCarouselHeight);
    Engine::SceneObject* carousel = UI::OptionalTemplate(*prefabs, PromoCarouselAddress, band);
    auto& below = pages.AddComponent<UI::BelowOptionalBand>();
    below._band = carousel;
    below._top = top;
    below._bandHeight = PromoCarouselHeight;
    below.Apply();
    return pages;
}

// A nested pages list under parent, below its strip.
PagesScrollList& NestedList(Engine::SceneObject& parent, float top, int defaultIndex, Engine::Prefabs* prefabs = nullptr) {
    Engine::SceneObject& object = PagesArea(parent, top, prefabs);
    Engine::UI::ScrollRect& scroll = Look::ScrollView(object, true, false);
    scroll.SetInertia(false);
    auto& list = object.AddComponent<PagesScrollList>();
    list.SetDefaultPageIndex(defaultIndex);
    return list;
}

// A horizontal row of chips that keep their own widths; in a scroll view its content grows to
// hold them.
Engine::UI::HorizontalLayoutGroup& ChipRow(Engine::SceneObject& content, float left, bool grows) {
    auto& row = content.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.SetPadding({left, 30.0f, 0.0f, 0.0f});
    row.SetSpacing(StripGap);
    row.SetChildAlignment(Engine::UI::TextAnchor::MiddleLeft);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    if (grows) {
        content.AddComponent<Engine::UI::ContentSizeFitter>().SetHorizontalFit(
            Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    }
    return row;
}

// The grids of the page's nested list drive the lobby's banner while the page is in view.
void FollowWithBanner(Engine::SceneObject& root, Page& page, PagesScrollList& list) {
    auto& source = root.AddComponent<BannerScrollSource>();
    source._page = &page;
    source._pagesScrollList = &list;
}

template <class TContent>
struct PageFrame {
    Engine::SceneObject& root;
    Page& page;
    TContent& content;
    PagesScrollList& list;
};

// A lobby page whose content is a nested pages list below its strip, opening on the list's page
// at defaultIndex, with the banner following its grids. The caller builds the strip.
template <class TContent>
PageFrame<TContent> BuildPageFrame(Engine::SceneObject& parent, std::string name, int defaultIndex,
                                   Engine::Prefabs* prefabs = nullptr) {
    Engine::SceneObject& root = Build::Filling(parent, std::move(name));
    auto& page = root.AddComponent<Page>();
    auto& content = root.AddComponent<TContent>();
    page._content = &content;
    PagesScrollList& list = NestedList(root, Look::StripHeight, defaultIndex, prefabs);
    content._pagesScrollList = &list;
    FollowWithBanner(root, page, list);
    return {root, page, content, list};
}

// The button at the strip's right end: it opens the list of all the category pages.
void AddAllCategoriesButton(Engine::SceneObject& strip, Page& page, PagesScrollList& list) {
    Engine::SceneObject& button = Look::Pinned(strip, "AllCategories", {1.0f, 0.5f}, {1.0f, 0.5f}, {-AllButtonRight, 0.0f},
                                               {AllButtonSide, AllButtonSide});
    Build::Sprite(button, "tab_selected", Palette::VioletMist, true);
    Build::Sprite(Build::Filling(button, "Icon", 18.0f), "tab_all_categories", Palette::Violet).SetPreserveAspect(true);
    auto& all = button.AddComponent<ListAllCategories>();
    all._pagesScrollList = &list;
    all._page = &page;
    all._tabTemplate = CategoryTabAddress;
    const Engine::Ref<ListAllCategories> allRef = &all;
    button.AddComponent<Engine::UI::Button>().OnClick().AddListener([allRef] {
        if (ListAllCategories* pressed = allRef.Get()) pressed->Show();
    });
    button.AddComponent<Analytics::ButtonClickTracker>(AllCategoriesClickKey);
}

// The continue panel: a card at the bottom of the page that slides in with the picture last
// coloured and slides out again.
void AddContinuePanel(Engine::SceneObject& root, Page& page) {
    constexpr float Rest = 24.0f;
    constexpr float Away = -260.0f;
    constexpr double SlideSeconds = 0.35;
    Engine::SceneObject& card = Look::Pinned(root, "ContinuePanel", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Away},
                                             {1000.0f, 180.0f});
    Build::SoftShadow(card, 30.0f, 10.0f, 0.22f);
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White, true);
    Engine::SceneObject& thumb = Look::Pinned(card, "Preview", {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f}, {132.0f, 132.0f});
    Build::Sprite(Build::Filling(thumb, "Frame", -6.0f), "panel_rounded", Palette::Groove);
    auto& preview = Build::Filling(thumb, "Image").AddComponent<Engine::UI::RawImage>();
    Engine::SceneObject& title = Look::Pinned(card, "Title", {0.0f, 0.5f}, {0.0f, 0.0f}, {190.0f, 4.0f}, {620.0f, 60.0f});
    Build::Label(title, "Continue colouring", 44, Palette::Ink, TextAnchor::MiddleLeft, true);
    Build::Localised(title, "ContinueTitle");
    Engine::SceneObject& body = Look::Pinned(card, "Body", {0.0f, 0.5f}, {0.0f, 1.0f}, {190.0f, -4.0f}, {620.0f, 50.0f});
    Build::Label(body, "Your pictures in progress", 34, Palette::InkSoft, TextAnchor::MiddleLeft, false);
    Build::Localised(body, "ContinueBody");
    Look::RoundBadge(card, "Go", {1.0f, 0.5f}, {-70.0f, 0.0f}, 96.0f, Palette::Coral, "play_triangle");

    auto& animator = card.AddComponent<Engine::Animator>();
    animator.SetUnscaledTime(true);
    animator.SetController(Engine::AnimatorBuilder()
                               .DefaultState("Idle")
                               .State("Idle", 0.0)
                               .State(ContinueColoring::ShowState, SlideSeconds)
                               .State(ContinueColoring::HideState, SlideSeconds)
                               .State(ContinueColoring::QuickHideState, 0.0)
                               .Build());
    const Engine::Ref<Engine::SceneObject> cardRef = &card;
    auto slide = [cardRef](float y, double seconds) {
        Engine::SceneObject* panel = cardRef.Get();
        if (!panel) return;
        if (Engine::TweenManager* tweens = Engine::Tweens::ManagerOf(*panel)) tweens->KillByTarget(*panel);
        if (seconds <= 0.0) {
            panel->GetRectTransform().anchoredPosition.y = y;
            return;
        }
        Engine::Tweens::AnchorPosition(*panel, {0.0f, y}, seconds).SetEase(Engine::Ease::OutBack).SetUnscaledTime();
    };
    animator.SetEnterHook(ContinueColoring::ShowState, [slide] { slide(Rest, SlideSeconds); });
    animator.SetEnterHook(ContinueColoring::HideState, [slide] { slide(Away, SlideSeconds); });
    animator.SetEnterHook(ContinueColoring::QuickHideState, [slide] { slide(Away, 0.0); });

    auto& panel = card.AddComponent<ContinueColoring>();
    panel._animator = &animator;
    panel._contentPreview = &preview;
    panel._button = &card.AddComponent<Engine::UI::Button>();
    card.AddComponent<Analytics::ButtonClickTracker>(ContinueClickKey);
    panel._page = &page;
}

// The catalogue: the daily button and the category strip over the promotions' carousel and the
// category pages.
Engine::SceneObject& BuildCatalogPage(Engine::SceneObject& parent, Engine::Prefabs& prefabs) {
    auto [root, page, view, list] = BuildPageFrame<ContentCatalogContent>(parent, "CatalogPage", 1, &prefabs);
    Engine::SceneObject& strip = Look::TopBand(root, "Strip", 0.0f, Look::StripHeight);
    Engine::SceneObject& tabs = Look::Between(strip, "Tabs", 0.0f, 0.0f);
    Engine::UI::SetOffsetMin(tabs, {DailyButtonLeft + DailyButtonNarrow + StripGap, 0.0f});
    Engine::UI::SetOffsetMax(tabs, {-StripRightInset, 0.0f});
    tabs.AddComponent<Engine::UI::RectMask2D>();
    Engine::UI::ScrollRect& scroll = Look::ScrollView(tabs, true, false);
    ChipRow(*scroll.Content(), 0.0f, true);
    auto& categories = tabs.AddComponent<PageScrollCategories>();
    categories._pagesScrollList = &list;
    categories._stepScroll = StripCentringStep;

    Engine::SceneObject& button = Look::Pinned(strip, "DailyButton", {0.0f, 0.5f}, {0.0f, 0.5f}, {DailyButtonLeft, 0.0f},
                                               {DailyButtonNarrow, 84.0f});
    Build::Sprite(button, "tab_selected", Look::Amber, true);
    button.AddComponent<Engine::UI::RectMask2D>();
    Engine::SceneObject& icon = Look::Pinned(button, "Icon", {0.0f, 0.5f}, {0.5f, 0.5f}, {DailyButtonNarrow / 2.0f, 0.0f},
                                             {52.0f, 52.0f});
    Build::Sprite(icon, "tab_daily", Palette::White).SetPreserveAspect(true);
    Engine::SceneObject& label = Look::Pinned(button, "Title", {0.0f, 0.5f}, {0.0f, 0.5f}, {DailyButtonNarrow - 6.0f, 0.0f},
                                              {140.0f, 60.0f});
    Build::FitOnOneLine(Build::Label(label, "Daily", 38, Palette::White, TextAnchor::MiddleLeft, true));
    Build::Localised(label, "Daily");
    auto& daily = button.AddComponent<LobbyDailyButton>();
    daily._pagesScrollList = &list;
    daily._pageScrollCategories = &categories;
    daily._tabsRect = &tabs;
    daily._buttonRect = &button;
    daily._minTabsLeft = DailyButtonLeft + DailyButtonNarrow + StripGap;
    daily._maxTabsLeft = DailyButtonLeft + DailyButtonWide + StripGap;
    daily._minButtonWidth = DailyButtonNarrow;
    daily._maxButtonWidth = DailyButtonWide;
    // Without a daily category the strip starts where the button would have stood.
    daily._posXDaily = (DailyButtonLeft - StripRightInset) / 2.0f;
    daily._xSizeDaily = -static_cast<int>(DailyButtonLeft + StripRightInset);
    AddAllCategoriesButton(strip, page, list);
    AddContinuePanel(root, page);
    const Engine::Ref<LobbyDailyButton> dailyRef = &daily;
    button.AddComponent<Engine::UI::Button>().OnClick().AddListener([dailyRef] {
        if (LobbyDailyButton* pressed = dailyRef.Get()) pressed->OnPressButton();
    });
    button.AddComponent<Analytics::ButtonClickTracker>(DailyButtonClickKey);
    return root;
}

// A page's title row: a bold title and, on the right, an optional second label.
UI::UniversalText& TitleRow(Engine::SceneObject& root, const char* key, const char* english) {
    Engine::SceneObject& row = Look::TopBand(root, "TitleRow", 0.0f, Look::StripHeight);
    Engine::SceneObject& title = Look::Between(row, "Title", 0.0f, 0.0f);
    Engine::UI::SetOffsetMin(title, {40.0f, 0.0f});
    Build::Label(title, english, 50, Palette::Ink, TextAnchor::MiddleLeft, true);
    Build::Localised(title, key);
    Engine::SceneObject& side = Look::Pinned(row, "Date", {1.0f, 0.5f}, {1.0f, 0.5f}, {-40.0f, 0.0f}, {420.0f, 70.0f});
    Build::Label(side, "", 40, Palette::InkSoft, TextAnchor::MiddleRight, false);
    return side.AddComponent<UI::UniversalText>();
}

Engine::SceneObject& BuildDailyPage(Engine::SceneObject& parent) {
    auto frame = BuildPageFrame<ContentCatalogDailyContent>(parent, "DailyPage", 0);
    frame.content._dailyCategoryPageAddress = "DailyGrid";
    UI::UniversalText& date = TitleRow(frame.root, "DailyTitle", "Daily pictures");
    auto& today = date.GameObject().AddComponent<WriteDataToDay>();
    today._text = &date;
    today._dateFormat = "MMMM dd";
    return frame.root;
}

Engine::SceneObject& BuildProgressPage(Engine::SceneObject& parent) {
    auto frame = BuildPageFrame<ContentCatalogProgressContent>(parent, "ProgressPage", 0);
    frame.content._progressCategoryPageAddress = "ProgressGrid";
    Engine::SceneObject& strip = Look::TopBand(frame.root, "Strip", 0.0f, Look::StripHeight);
    ChipRow(strip, 30.0f, false).SetChildControlWidth(true);
    auto& tabs = strip.AddComponent<PagesScrollTabs>();
    tabs._pagesScrollList = &frame.list;
    tabs._tabResource = ProgressTabAddress;
    return frame.root;
}

// The feed page: its title row over a vertical scroll of the feed's blocks (the daily quests, the
// achievements and the offer wall), made from their template addresses one under another.
Engine::SceneObject& BuildMyFeedPage(Engine::SceneObject& parent) {
    constexpr float FeedMargin = 30.0f;
    constexpr float BlockGap = 30.0f;
    Engine::SceneObject& root = Build::Filling(parent, "MyFeedPage");
    auto& page = root.AddComponent<Page>();
    auto& feed = root.AddComponent<MyFeedPage>();
    page._content = &feed;
    TitleRow(root, "MyFeedTitle", "My feed");
    Engine::SceneObject& blocks = Look::Between(root, "Blocks", Look::StripHeight, 0.0f);
    blocks.AddComponent<Engine::UI::RectMask2D>();
    Engine::SceneObject& content = *Look::ScrollView(blocks, false, true).Content();
    auto& column = content.AddComponent<Engine::UI::VerticalLayoutGroup>();
    column.SetPadding({FeedMargin, FeedMargin, 0.0f, FeedMargin});
    column.SetSpacing(BlockGap);
    column.SetChildControlWidth(true);
    column.SetChildControlHeight(true);
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    content.AddComponent<Engine::UI::ContentSizeFitter>().SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    feed.Container = &content;
    feed._myFeedCategories = {MyFeedQuestsAddress, MyFeedAchievementsAddress, MyFeedOffersAddress};
    return root;
}

}  // namespace

void RegisterPagePrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Pages/MyFeed", BuildMyFeedPage);
    prefabs.Register("Pages/All", BuildCategoryPage);
    prefabs.Register("Pages/Category", BuildCategoryPage);
    prefabs.Register("Pages/ProgressGrid", BuildCategoryPage);
    prefabs.Register("Pages/DailyGrid", BuildDailyGridPage);
    prefabs.Register("Pages/Catalog", [&prefabs](Engine::SceneObject& parent) -> Engine::SceneObject& {
        return BuildCatalogPage(parent, prefabs);
    });
    prefabs.Register("Pages/Daily", BuildDailyPage);
    prefabs.Register("Pages/Progress", BuildProgressPage);
    prefabs.Register("Pages/Stories", BuildStoriesPage);
}

}  // namespace Tintora::Lobby
