// The picture cells: a white card with a soft shadow and the picture inset in it, the loading
// picture while the preview loads, and the marks around it (completed, new, locks, rarity).

#include "coloring/build/ColoringPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/cells/CatalogItemViewColorHandler.h"
#include "lobby/cells/ContentCatalogItemView.h"
#include "lobby/cells/ContentCatalogItemViewDaily.h"
#include "lobby/cells/NextPictureCell.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Lobby {
namespace {

using Look::Pill;
using Look::RoundBadge;
using UI::Palette::Hex;
namespace Palette = UI::Palette;
namespace Build = UI::Build;

constexpr float PictureInset = 18.0f;
constexpr float BadgeSize = 78.0f;
constexpr float BadgeMargin = 20.0f;
constexpr float BadgeGap = 12.0f;
constexpr float TodayMarkWidth = 190.0f;
constexpr Engine::Vector2 TopLeft{0.0f, 1.0f};
constexpr Engine::Vector2 TopCentre{0.5f, 1.0f};
constexpr Engine::Vector2 TopRight{1.0f, 1.0f};
constexpr Engine::Vector2 BottomRight{1.0f, 0.0f};
constexpr Engine::Vector2 BottomLeft{0.0f, 0.0f};

// Everything a cell has, inside `margin` of its rect (daily cells keep their gaps inside).
void FillCellParts(Engine::SceneObject& root, float margin, ContentCatalogItemView& cell) {
    Engine::SceneObject& card = Build::Filling(root, "Card", margin);
    Build::SoftShadow(card, 22.0f, 8.0f, 0.18f);
    // The card takes the tap.
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White, true);

    Engine::SceneObject& loading = Build::Filling(card, "Loading", PictureInset);
    Build::Sprite(loading, "panel_rounded", Palette::Groove);
    Build::Sprite(Build::Filling(loading, "Icon", 0.0f), "placeholder_picture", Hex(0xC9C6D6)).SetPreserveAspect(true);
    Engine::RectTransform& icon = loading.Child(0)->GetRectTransform();
    icon.anchorMin = {0.3f, 0.3f};
    icon.anchorMax = {0.7f, 0.7f};
    cell._loadingVisual = &loading;

    Engine::SceneObject& preview = Build::Filling(card, "Preview", PictureInset);
    cell._contentPreview = &preview.AddComponent<Engine::UI::RawImage>();
    preview.SetActive(false);

    Engine::SceneObject& filter = card.CreateChild("GreyFilter");
    filter.SetActive(false);
    auto& grey = filter.AddComponent<CatalogItemViewColorHandler>();
    grey._contentPreview = cell._contentPreview.Get();
    grey._contentPreviewGray = Look::GreyPreviewMaterial();
    filter.SetActive(true);
    cell._colorHandler = &grey;

    Engine::SceneObject& border = Build::Filling(card, "Borders");
    for (auto [name, color] : {std::pair{"Default", Look::Frame}, std::pair{"Silver", Look::Silver},
                               std::pair{"Gold", Look::Gold}}) {
        Engine::SceneObject& frame = Build::Filling(border, name);
        Build::Sprite(frame, "frame_outline", color);
        frame.SetActive(false);
    }
    cell._borderDefault = border.Child(0);
    cell._borderSilver = border.Child(1);
    cell._borderGold = border.Child(2);
    // The gold frame says what it is: a rare picture. (The silver one comes with the ad lock's
    // badge, which speaks for it.)
    Engine::SceneObject& rare =
        Pill(*border.Child(2), "RareMark", TopCentre, {0.0f, -BadgeMargin}, {150.0f, 56.0f}, Look::Gold, "Rare", "star_filled");
    Build::Localised(*rare.Child(0), "RareMark");

    Engine::SceneObject& completed =
        RoundBadge(card, "Completed", BottomRight, {-BadgeMargin, BadgeMargin}, BadgeSize, Palette::Success, "checkmark");
    completed.SetActive(false);
    cell._completedVisual = &completed;

    Engine::SceneObject& ad =
        RoundBadge(card, "AdLock", TopRight, {-BadgeMargin, -BadgeMargin}, BadgeSize, Palette::Violet, "play_triangle");
    ad.SetActive(false);
    cell._blockedAdVisual = &ad;

    // The price stands at the foot of the card, clear of the marks along its top (the pictures
    // sold for coins are rare ones, whose mark takes the top's middle), where the completed badge
    // would be: a picture is bought before it can be completed.
    Engine::SceneObject& coins = Pill(card, "CoinLock", BottomRight, {-BadgeMargin, BadgeMargin}, {150.0f, 64.0f},
                                      Look::Amber, "0", "coin");
    coins.SetActive(false);
    cell._blockedCurrencyVisual = &coins;
    cell._blockedCurrencyPrice = coins.GetComponentInChildren<UI::UniversalText>(true);

    Engine::SceneObject& fresh = Pill(card, "New", TopLeft, {BadgeMargin, -BadgeMargin}, {132.0f, 60.0f}, Palette::Coral, "New");
    Build::Localised(*fresh.Child(0), "NewMark");
    fresh.SetActive(false);
    cell._newVisual = &fresh;
}

template <class TCell>
TCell& BuildCellParts(Engine::SceneObject& root, float margin) {
    auto& cell = root.AddComponent<TCell>();
    FillCellParts(root, margin, cell);
    return cell;
}

Engine::SceneObject& BuildPictureCell(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("PictureCell");
    root.AddComponent<Engine::UI::Button>();
    BuildCellParts<ContentCatalogItemView>(root, 0.0f);
    return root;
}

// Daily cells add today's mark, the open date and the lock of a day not come yet.
Engine::SceneObject& BuildDailyCell(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("DailyCell");
    root.AddComponent<Engine::UI::Button>();
    auto& cell = BuildCellParts<ContentCatalogItemViewDaily>(root, Look::CellCornerInset);
    Engine::SceneObject& card = *root.Child(0);

    // The mark of the newest open picture: it names no day, since the newest may have opened on
    // an earlier one (the date beside it says which); the "new" mark of a picture opened today
    // stands to its right.
    Engine::SceneObject& today = Pill(card, "Today", TopLeft, {BadgeMargin, -BadgeMargin}, {TodayMarkWidth, 64.0f},
                                      Look::Amber, "Latest", "sparkle");
    Build::Localised(*today.Child(0), "TodayMark");
    today.SetActive(false);
    cell._today = &today;
    if (Engine::SceneObject* fresh = cell._newVisual.Get()) {
        fresh->GetRectTransform().anchoredPosition.x = BadgeMargin + TodayMarkWidth + BadgeGap;
    }

    Engine::SceneObject& date = Pill(card, "OpenDate", BottomLeft, {BadgeMargin, BadgeMargin}, {210.0f, 56.0f},
                                     Hex(0x2D2A3E, 0.7f), "");
    date.SetActive(false);
    cell._openDateVisual = &date;
    cell._openDateText = date.GetComponentInChildren<UI::UniversalText>(true);

    Engine::SceneObject& lockBorder = Build::Filling(card, "LockedBorder");
    Build::Sprite(lockBorder, "frame_outline", Palette::InkSoft);
    lockBorder.SetActive(false);
    cell._borderLocked = &lockBorder;
    Engine::SceneObject& lock = RoundBadge(card, "DayLock", {0.5f, 0.5f}, {0.0f, 0.0f}, 120.0f, Look::Dim, "lock");
    lock.SetActive(false);
    cell._blockedLockVisual = &lock;
    return root;
}

// The completion popup's next pictures: a picture cell that the popup's panel binds.
Engine::SceneObject& BuildNextPictureCell(Engine::SceneObject& parent) {
    Engine::SceneObject& root = BuildPictureCell(parent);
    root.SetName("NextPictureCell");
    auto* cell = root.GetComponent<ContentCatalogItemView>();
    cell->AutoButtonClick = false;
    root.AddComponent<NextPictureCell>()._cell = cell;
    return root;
}

}  // namespace

void BuildPictureCellParts(Engine::SceneObject& root, ContentCatalogItemView& cell) { FillCellParts(root, 0.0f, cell); }

void RegisterCellPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(PictureCellAddress, BuildPictureCell);
    prefabs.Register(DailyCellAddress, BuildDailyCell);
    prefabs.Register(Coloring::NextPictureCellAddress, BuildNextPictureCell);
}

}  // namespace Tintora::Lobby
