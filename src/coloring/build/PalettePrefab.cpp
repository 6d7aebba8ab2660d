// The palette strip under the picture: a horizontal virtualised list of colour cells. A cell is
// a round swatch of its colour with its number on it, the ring of the selected colour around
// it, and the colour's progress in a thin bar under it. The palette is marked as a themed
// template, so a run with themes may make its cells in another look.

#include "coloring/build/ColoringBuildParts.h"
#include "coloring/build/ColoringLook.h"
#include "coloring/build/ColoringPrefabs.h"
#include "coloring/palette/DigitsImage.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "coloring/palette/PalletNumbersView.h"
#include "coloring/palette/PalletNumbersViewNumbers.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualCollection.h"
#include "ui/ThemedParts.h"
#include "ui/text/UniversalText.h"
#include "ui/widgets/HorizontalStrip.h"

namespace Tintora::Coloring {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;

constexpr float SwatchTop = 22.0f;
constexpr float RingSide = Look::SwatchSide * 1.28f;
constexpr float DigitsHeight = 52.0f;
constexpr float NumberSize = 54;
constexpr Engine::Vector2 BarSize{112.0f, 14.0f};
constexpr float BarBottom = 26.0f;
constexpr float DoneMarkSide = 56.0f;
constexpr float StripPadding = 24.0f;

Engine::SceneObject& SwatchArea(Engine::SceneObject& cell) {
    return Build::Placed(cell, "SwatchArea", UI::Anchors::Top, {0.0f, -SwatchTop}, {Look::SwatchSide, Look::SwatchSide});
}

void AddNumber(Engine::SceneObject& swatch, PalletNumbersColorView& view) {
    Engine::SceneObject& digits =
        Build::Placed(swatch, "Digits", UI::Anchors::Centre, {0.0f, 0.0f}, {Look::SwatchSide, DigitsHeight});
    auto& image = digits.AddComponent<DigitsImage>();
    image.SetRaycastTarget(false);
    view._colorIndexIcon = &image;
    Engine::SceneObject& text = Build::Filling(swatch, "Number");
    Build::Label(text, "", static_cast<int>(NumberSize), Palette::Ink, Engine::TextAnchor::MiddleCenter, true);
    view._textNum = &text.AddComponent<UI::UniversalText>();
    view._colorIndexTextDark = Palette::Ink;
    view._colorIndexTextLight = Palette::White;
}

void AddProgress(Engine::SceneObject& cell, PalletNumbersColorView& view) {
    Engine::SceneObject& bar = Build::Placed(cell, "Progress", UI::Anchors::Bottom, {0.0f, BarBottom}, BarSize);
    view._progressBar = &Build::Sprite(bar, "progress_bar_bg", Palette::Groove);
    auto& fill = Build::Sprite(Build::Filling(bar, "Fill"), "", Palette::Success);
    fill.SetType(Engine::UI::ImageType::Filled);
    fill.SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    view._progressBarImage = &fill;
    view._progressHideColor = {Palette::Groove.r, Palette::Groove.g, Palette::Groove.b, 0.0f};
    view._progressStartColor = Palette::Groove;
}

}  // namespace

Engine::SceneObject& BuildPaletteCell(Engine::SceneObject& content, const PaletteCellLook& look) {
    Engine::SceneObject& cell = content.CreateChild(PalletNumbersView::CellNamePrefix);
    // Built asleep and woken whole: the strip makes cells while it runs, and a part woken as it
    // is added would not yet know its sprite.
    cell.SetActive(false);
    cell.GetRectTransform().sizeDelta = Look::PaletteCellSize;
    // The whole cell takes the tap.
    cell.AddComponent<Engine::UI::Image>().SetColor(Engine::Color::Clear());
    cell.AddComponent<Engine::UI::Button>();
    auto& view = cell.AddComponent<PalletNumbersColorView>();
    Engine::SceneObject& area = SwatchArea(cell);
    Engine::SceneObject& ring =
        Build::Placed(area, "SelectedRing", UI::Anchors::Centre, {0.0f, 0.0f}, {RingSide, RingSide});
    Build::Sprite(ring, look.ring, Look::SelectionRing);
    ring.SetActive(false);
    Engine::SceneObject& swatch = Build::Filling(area, "Swatch");
    view._imageComponent = &Build::Sprite(swatch, look.swatch, Palette::White);
    AddNumber(swatch, view);
    AddProgress(cell, view);
    Engine::SceneObject& done =
        Build::Placed(area, "Done", UI::Anchors::Centre, {0.0f, 0.0f}, {DoneMarkSide, DoneMarkSide});
    view._progressCompleted = &Build::Sprite(done, "checkmark", Palette::Success);
    done.SetActive(false);
    auto& animator = cell.AddComponent<Engine::Animator>();
    Look::AttachPaletteCellAnimation(animator, ring, swatch);
    view._animator = &animator;
    cell.SetActive(true);
    return cell;
}

PalletNumbersViewNumbers& BuildPaletteStrip(Engine::SceneObject& object) {
    auto& palette = object.AddComponent<PalletNumbersViewNumbers>();
    palette._loopItemTemplate = [](Engine::SceneObject& content) -> Engine::SceneObject& {
        return BuildPaletteCell(content, RoundPaletteCell);
    };
    UI::MarkThemed(object, UI::ThemeSlots::PaletteCell, UI::ThemedPartKind::Template);
    Engine::SceneObject& viewport = Build::Filling(object, "Viewport");
    auto& list = UI::HorizontalStrip(viewport, Look::PaletteCellSize, StripPadding);
    palette._loopListView = &list;
    palette._contentAnchor = &list.GameObject();
    return palette;
}

}  // namespace Tintora::Coloring
