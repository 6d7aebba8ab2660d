// The albums' templates. The albums page: its title row over a grid of album cells. An album
// cell: a white card with the album's cover, its title, its picture count, the "new" flag and
// the price or ads pill of a locked album. The album popup: the cover, title and description,
// the picture count, the album's pictures in a grid of album picture cells (each under the lock
// of a locked ads album), and the coin or ads button of a locked album.

#include <string>

#include "economy/build/EconomyLook.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualCollection.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/catalog/AlbumAndStoryPages.h"
#include "lobby/catalog/ContentCatalogCategoryPage.h"
#include "lobby/catalog/LoopGridView.h"
#include "progression/albums/views/ContentAlbumItemView.h"
#include "progression/albums/views/ContentAlbumPopup.h"
#include "progression/albums/views/ContentCatalogAlbumPatternView.h"
#include "progression/build/ProgressionPrefabs.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Progression {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace Look = Lobby::Look;
namespace EconomyLook = Economy::Look;
using Engine::TextAnchor;
using Engine::Vector2;

// Used both to register the cell and to name it in the page's grid, so the two cannot drift apart.
constexpr const char* AlbumCellAddress = "Cells/Album";
// A cell is this many times as high as it is wide: the cover (2:1) over the title and the pills.
constexpr float CellHeightFactor = 0.82f;
constexpr float CellInset = 18.0f;
// With the other two measures this shapes the cover. A cell 572 wide is about 469 high, its card
// 536 by 433, and the cover 508 by 254, which is 2:1; other widths stray a little from that ratio.
constexpr float CoverInset = 14.0f;
// Height kept free under the cover. The title reaches from 84 to 154 above the card's bottom, and
// the count and the price pills stay below 84, so all of them fit under 165.
constexpr float CellFooter = 165.0f;

// Gives an existing object its label and returns the text component that a view writes through.
UI::UniversalText& Text(Engine::SceneObject& object, std::string_view english, int size, Engine::Color color,
                        TextAnchor anchor, bool bold) {
    Build::Label(object, english, size, color, anchor, bold);
    return object.AddComponent<UI::UniversalText>();
}

// ---- the cell ----

Engine::SceneObject& BuildAlbumCell(Engine::SceneObject& parent) {
    // The button and the view sit on the root, while everything visible hangs on the inset Card,
    // which leaves a margin around it in the grid.
    Engine::SceneObject& root = parent.CreateChild("AlbumCell");
    root.AddComponent<Engine::UI::Button>();
    auto& cell = root.AddComponent<ContentAlbumItemView>();
    Engine::SceneObject& card = Build::Filling(root, "Card", CellInset);
    Build::SoftShadow(card, 22.0f, 8.0f, 0.18f);
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White, true);

    Engine::SceneObject& cover = Look::Between(card, "Cover", CoverInset, CellFooter);
    // Between has set only the top and bottom distances as wanted; the offsets repeat those and
    // add the side insets. The upper right offset is negative because it points inward from that
    // corner.
    Engine::UI::SetOffsetMin(cover, {CoverInset, CellFooter});
    Engine::UI::SetOffsetMax(cover, {-CoverInset, -CoverInset});
    cell._cover = &Build::Sprite(cover, "album_cover_hidden", Palette::White);

    Engine::SceneObject& title = Look::Pinned(card, "Title", {0.0f, 0.0f}, {0.0f, 0.0f}, {28.0f, 84.0f}, {420.0f, 70.0f});
    cell._contentTitleLabel = &Text(title, "", 40, Palette::Ink, TextAnchor::MiddleLeft, true);
    Engine::SceneObject& count = Look::Pinned(card, "Count", {0.0f, 0.0f}, {0.0f, 0.0f}, {28.0f, 16.0f}, {260.0f, 56.0f});
    Engine::SceneObject& countIcon = Look::Pinned(count, "Icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
    Build::Sprite(countIcon, "placeholder_picture", Palette::InkSoft).SetPreserveAspect(true);
    Engine::SceneObject& countText = Look::Pinned(count, "Text", {0.0f, 0.5f}, {0.0f, 0.5f}, {54.0f, 0.0f}, {200.0f, 56.0f});
    cell._contentCounter = &Text(countText, "", 34, Palette::InkSoft, TextAnchor::MiddleLeft, false);

    // The coin and ads pills share one corner and one size, so no more than one may be shown at a
    // time. Both start hidden, as an open album needs neither, and "0" and "0/0" are placeholders.
    Engine::SceneObject& coins = Look::Pill(card, "CoinsPrice", {1.0f, 0.0f}, {-24.0f, 18.0f}, {170.0f, 60.0f},
                                            Look::Amber, "0", "coin");
    cell._buyForCoinsStyle = &coins;
    cell._costCoinsLabel = coins.GetComponentInChildren<UI::UniversalText>(true);
    coins.SetActive(false);
    Engine::SceneObject& ads = Look::Pill(card, "AdsProgress", {1.0f, 0.0f}, {-24.0f, 18.0f}, {170.0f, 60.0f},
                                          Palette::Violet, "0/0", "play_triangle");
    cell._buyForAdsStyle = &ads;
    cell._adsLabel = ads.GetComponentInChildren<UI::UniversalText>(true);
    ads.SetActive(false);
    Engine::SceneObject& fresh = Look::Pill(card, "New", {0.0f, 1.0f}, {28.0f, -28.0f}, {132.0f, 60.0f}, Palette::Coral, "New");
    // This pill has no icon, and its first child is the caption that takes the key.
    Build::Localised(*fresh.Child(0), "NewMark");
    fresh.SetActive(false);
    cell._newFlag = &fresh;
    return root;
}

// ---- the album's picture cell ----

constexpr const char* AlbumPictureCellAddress = "Cells/AlbumPicture";

// Builds the lobby's usual picture cell around the album's own view class, then adds the lock on
// top of it.
Engine::SceneObject& BuildAlbumPictureCell(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("AlbumPictureCell");
    root.AddComponent<Engine::UI::Button>();
    auto& cell = root.AddComponent<ContentCatalogAlbumPatternView>();
    // Must come before the lock: the root has no child until this call, and the lock is attached
    // to the first one it creates.
    Lobby::BuildPictureCellParts(root, cell);
    Engine::SceneObject& lock = Look::RoundBadge(*root.Child(0), "AlbumLock", {0.5f, 0.5f}, {0.0f, 0.0f}, 120.0f,
                                                 Palette::Violet, "lock");
    // Hidden until the view's refresh finds the picture locked by its album.
    lock.SetActive(false);
    cell._lockVisual = &lock;
    return root;
}

// ---- the page ----

Engine::SceneObject& BuildAlbumsPage(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "AlbumsPage");
    auto& page = root.AddComponent<Lobby::AlbumsPage>();
    // Gives the page the cell's proportion: a cell 500 wide becomes 410 high.
    page._sizeCoefficient = CellHeightFactor;
    Engine::SceneObject& row = Look::TopBand(root, "TitleRow", 0.0f, Look::StripHeight);
    Engine::SceneObject& title = Look::Between(row, "Title", 0.0f, 0.0f);
    Engine::UI::SetOffsetMin(title, {40.0f, 0.0f});
    Build::Label(title, "Albums", 50, Palette::Ink, TextAnchor::MiddleLeft, true);
    Build::Localised(title, "AlbumsTitle");
    // Starts at the same StripHeight that sets the title row's height, so the grid begins right
    // under the row.
    Engine::SceneObject& area = Look::Between(root, "Grid", Look::StripHeight, 0.0f);
    area.AddComponent<Engine::UI::RectMask2D>();
    Engine::UI::ScrollRect& scroll = Look::ScrollView(area, false, true);
    auto& grid = area.AddComponent<Lobby::LoopGridView>();
    grid._grid = &scroll.Content()->AddComponent<Engine::UI::VirtualGrid>();
    // The grid names its cell by address, so the cell template must be registered under the same
    // one.
    grid._itemTemplates = {AlbumCellAddress};
    page._loopGridView = &grid;
    return root;
}

// ---- the popup ----

constexpr Vector2 Panel{980.0f, 1640.0f};
constexpr float CoverTop = 40.0f;
constexpr Vector2 Cover{900.0f, 450.0f};
// The text begins at 40 + 450 + 20 = 510 and the pictures at 740. With 190 kept for the bottom
// bar, the pictures' window is 1640 - 740 - 190 = 710 high, and a taller cover shrinks it by the
// same amount.
constexpr float TextTop = CoverTop + Cover.y + 20.0f;
constexpr float PicturesTop = TextTop + 230.0f;
constexpr float BottomBar = 190.0f;

// Builds the popup with its fields wired and its texts empty. ContentAlbumPopup fills them when it
// is shown and decides which part of the bottom bar appears.
Engine::SceneObject& BuildAlbumPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<ContentAlbumPopup>(parent, "PopupAlbum", Panel);
    ContentAlbumPopup& popup = frame.popup;
    Engine::SceneObject& cover = Build::Placed(frame.panel, "Cover", UI::Anchors::Top, {0.0f, -CoverTop}, Cover);
    popup._cover = &Build::Sprite(cover, "album_cover_hidden", Palette::White);
    // Text lines are placed downward from the panel's top.
    popup._titleLabel = &EconomyLook::TextLine(frame.panel, "Title", -TextTop, 80.0f, "", 56, Palette::Ink, true);
    popup._descriptionLabel =
        &EconomyLook::TextLine(frame.panel, "Description", -(TextTop + 80.0f), 100.0f, "", 36, Palette::InkSoft, false);
    popup._contentCountLabel =
        &EconomyLook::TextLine(frame.panel, "Count", -(TextTop + 175.0f), 50.0f, "", 38, Palette::Violet, true);

    Engine::SceneObject& pictures = Look::Between(frame.panel, "Pictures", PicturesTop, BottomBar);
    pictures.AddComponent<Engine::UI::RectMask2D>();
    auto& page = pictures.AddComponent<Lobby::ContentCatalogAlbumPage>();
    page._paddingSide = 30;
    page._paddingTop = 10;
    page._paddingBottom = 30;
    Engine::UI::ScrollRect& scroll = Look::ScrollView(pictures, false, true);
    auto& grid = pictures.AddComponent<Lobby::LoopGridView>();
    grid._grid = &scroll.Content()->AddComponent<Engine::UI::VirtualGrid>();
    grid._itemTemplates = {AlbumPictureCellAddress};
    page._loopGridView = &grid;
    // The popup reaches its pictures through this page: it hands over the list on opening and asks
    // for a refresh when a lock may have changed.
    popup._patterns = &page;

    // A top distance of 1640 - 190 = 1450 leaves a bar 190 high, exactly the strip the pictures
    // stop short of.
    Engine::SceneObject& bar = Look::Between(frame.panel, "BottomBar", Panel.y - BottomBar, 0.0f);
    popup._bottomBar = &bar;
    Engine::UI::Button& buy = Build::PillButton(bar, "Buy", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 130.0f}, Look::Amber, "");
    Engine::SceneObject& buyPrice = Look::Pill(buy.GameObject(), "Price", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 90.0f},
                                               Look::Amber, "0", "coin");
    // The search starts at the price pill and not at the button, whose own caption is left empty,
    // so the price is written into the pill.
    popup._costLabel = buyPrice.GetComponentInChildren<UI::UniversalText>(true);
    popup._buyButtonBottom = &buy;
    // Both buttons and the notice share the bar's middle and start hidden; DrawCounters shows no
    // more than one of them.
    buy.GameObject().SetActive(false);
    Engine::UI::Button& ads = Build::PillButton(bar, "Watch", {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 130.0f}, Palette::Violet, "");
    Engine::SceneObject& adsProgress = Look::Pill(ads.GameObject(), "Progress", {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 90.0f},
                                                  Palette::Violet, "0/0", "play_triangle");
    popup._adsLabel = adsProgress.GetComponentInChildren<UI::UniversalText>(true);
    popup._adsButtonBottom = &ads;
    ads.GameObject().SetActive(false);
    Engine::SceneObject& unavailable = Look::Between(bar, "AdsUnavailable", 0.0f, 0.0f);
    Build::Label(unavailable, "Ads are not available yet", 40, Palette::InkSoft, TextAnchor::MiddleCenter, false);
    Build::Localised(unavailable, "AlbumAdsUnavailable");
    unavailable.SetActive(false);
    popup._adsUnavailable = &unavailable;
    EconomyLook::CloseCross(frame.panel);
    return frame.root;
}

}  // namespace

// The two cell addresses are the constants the grids name, so a grid finds its cell here. The page
// and popup addresses are plain strings and have to match those used to open them.
void RegisterAlbumPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Pages/Albums", BuildAlbumsPage);
    prefabs.Register(AlbumCellAddress, BuildAlbumCell);
    prefabs.Register(AlbumPictureCellAddress, BuildAlbumPictureCell);
    prefabs.Register("Popups/PopupAlbum", BuildAlbumPopup);
}

}  // namespace Tintora::Progression
