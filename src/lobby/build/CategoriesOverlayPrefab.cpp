// The list of all categories: a dim over the lobby that closes it when tapped, and a white sheet
// anchored to the bottom whose height opens and closes, with a handle to drag it down, a title,
// a close button and the category chips wrapped into rows.

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "lobby/categories/ListCategoriesOverlay.h"

namespace Tintora::Lobby {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

// Above the chips: the handle, the title and the close button.
constexpr float SheetHeader = 170.0f;
constexpr float SheetSide = 40.0f;
constexpr float SheetBottom = 90.0f;
constexpr float ChipHeight = 84.0f;
constexpr float RowGap = 26.0f;
constexpr float ChipGap = 18.0f;

void CloseOnClick(Engine::UI::Button& button, ListCategoriesOverlay& overlay) {
    const Engine::Ref<ListCategoriesOverlay> target = &overlay;
    button.OnClick().AddListener([target] {
        if (ListCategoriesOverlay* live = target.Get()) live->Hide();
    });
}

Engine::SceneObject& AddSheet(Engine::SceneObject& root, ListCategoriesOverlay& overlay) {
    Engine::SceneObject& sheet = root.CreateChild("Panel");
    Engine::RectTransform& rect = sheet.GetRectTransform();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    // The background reaches below the sheet, where the sheet's clip cuts its lower corners off.
    Engine::SceneObject& background = Build::Filling(sheet, "Background");
    Engine::UI::SetOffsetMin(background, {0.0f, -SheetSide});
    Build::Sprite(background, "panel_rounded", Palette::White, true);
    sheet.AddComponent<Engine::UI::RectMask2D>();
    auto& drag = sheet.AddComponent<MovingPanel>();
    drag._panel = &sheet;
    drag._categories = &overlay;

    Engine::SceneObject& handle = Look::Pinned(sheet, "Handle", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {110.0f, 12.0f});
    Build::Sprite(handle, "tab_selected", Palette::Hex(0xC9C6D6));
    Engine::SceneObject& title = Look::Pinned(sheet, "Title", {0.0f, 1.0f}, {0.0f, 1.0f}, {SheetSide, -56.0f}, {760.0f, 80.0f});
    Build::Label(title, "All categories", 52, Palette::Ink, TextAnchor::MiddleLeft, true);
    Build::Localised(title, "AllCategories");
    Engine::SceneObject& close = Look::RoundBadge(sheet, "Close", {1.0f, 1.0f}, {-SheetSide, -56.0f}, 80.0f,
                                                  Palette::Hex(0xC9C6D6), "close_x");
    close.GetRectTransform().pivot = {1.0f, 1.0f};
    close.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    CloseOnClick(close.AddComponent<Engine::UI::Button>(), overlay);

    // The chips' row line: each chip is centred on it, the rows below it.
    Engine::SceneObject& chips = Look::TopBand(sheet, "Tabs", SheetHeader + ChipHeight / 2.0f, 0.0f);
    return chips;
}

}  // namespace

void AddCategoriesOverlay(Engine::SceneObject& body) {
    Engine::SceneObject& root = Build::Filling(body, "CategoriesOverlay");
    auto& overlay = root.AddComponent<ListCategoriesOverlay>();
    Engine::SceneObject& dim = Build::Filling(root, "Dim");
    Build::Sprite(dim, "", Look::Dim, true);
    CloseOnClick(dim.AddComponent<Engine::UI::Button>(), overlay);
    dim.SetActive(false);
    overlay._bg = &dim;
    Engine::SceneObject& chips = AddSheet(root, overlay);
    overlay._contentBg = chips.Parent();
    overlay._content = &chips;
    overlay._leftOffset = SheetSide;
    overlay._rightOffset = SheetSide;
    overlay._hightTab = ChipHeight;
    overlay._offsetBeforeRows = RowGap;
    overlay._offsetBeforeTabs = ChipGap;
    overlay._tabsAlignment = TabsAlignment::Left;
    overlay._minHeightPanel = SheetHeader + ChipHeight + SheetBottom;
    overlay._deilyTemplate = DailyCategoryTabAddress;
}

}  // namespace Tintora::Lobby
