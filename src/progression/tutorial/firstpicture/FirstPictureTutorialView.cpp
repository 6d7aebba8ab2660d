/*
 * Lays the overlay out for one tutorial step and keeps it aligned while the view or the palette
 * changes. Show activates the view, picks the message, fits the canvas and then lets Place move
 * the hole, hand and card to what LayoutFor computes. Place also records the view size and palette
 * position it worked from, and LateUpdate compares these with the current ones to decide on a new
 * layout. Positions count from the view's lower left corner in its own units; ToViewUnits brings
 * the world positions of palette cells into them.
 */
#include "progression/tutorial/firstpicture/FirstPictureTutorialView.h"

#include <algorithm>

#include "coloring/build/ColoringLook.h"
#include "coloring/palette/PalletNumbersColorView.h"
#include "engine/Find.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMath.h"
#include "progression/tutorial/firstpicture/FirstPictureTutorialNames.h"
#include "ui/text/LocalizedText.h"

namespace Tintora::Progression {
namespace {

namespace Names = FirstPictureTutorialNames;
namespace ColoringLook = Coloring::Look;

struct StepText {
    const char* stepTeg;
    const char* textKey;
};

constexpr StepText StepTexts[] = {
    {Names::PickColorStep, "Tutorial/PickColor"},
    {Names::FillSegmentStep, "Tutorial/FillSegment"},
    {Names::ZoomStep, "Tutorial/Zoom"},
};

Engine::Vector3 At(Engine::Vector2 point) { return {point.x, point.y, 0.0f}; }

}  // namespace

void FirstPictureTutorialView::Show(int stepId, const std::string& stepTeg, const TutorialViewData& data) {
    TutorialContentViewWithMaskObject::Show(stepId, stepTeg, data);
    _stepTeg = stepTeg;
    // A step name outside the table leaves the message with the key it had.
    for (const StepText& text : StepTexts) {
        if (stepTeg != text.stepTeg) continue;
        if (UI::LocalizedText* message = _message.Get()) message->SetKey(text.textKey);
    }
    // Has to come before Place, which reads the view's size to compute the layout.
    FitToScreen();
    // The first step appears in place, fading in; the later ones glide there.
    Place(_placed ? MoveSeconds : 0.0);
    if (!_placed) ChangeMaskAlpha(0.0f, _maskBGAlpha, FadeSeconds);
    _placed = true;
    TapHand();
}

void FirstPictureTutorialView::LateUpdate() {
    if (!_placed) return;
    // Place stores exactly the values these calls return, so an exact float comparison settles as
    // soon as nothing moves.
    if (Engine::UI::RectSize(GameObject()) == _placedSize && PaletteBottom() == _placedPaletteBottom) return;
    Place(0.0);
}

void FirstPictureTutorialView::FitToScreen() {
    auto* canvas = GetComponent<Engine::UI::Canvas>();
    // A nested canvas gets its size from its parent, so only a root canvas is fitted here.
    if (!canvas || !canvas->IsRootCanvas()) return;
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    const Engine::Vector2 size{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
    if (const auto* scaler = GetComponent<Engine::UI::CanvasScaler>()) canvas->SetScaleFactor(scaler->ScaleFactorFor(size));
    canvas->FitToScreen(size);
}

void FirstPictureTutorialView::Place(double moveTime) {
    _placedSize = Engine::UI::RectSize(GameObject());
    _placedPaletteBottom = PaletteBottom();
    const Layout layout = LayoutFor(_stepTeg);
    MoveMask(At(layout.hole.Center()), moveTime, false);
    СhangeMaskSize({layout.hole.width, layout.hole.height}, moveTime);
    MoveArrow(At(layout.hand), moveTime);
    // The turn starts from the hand's present angle, so once it leans by HandTilt later steps
    // leave it as it is.
    if (Engine::SceneObject* hand = _arrow.Get()) RotateMaskObject(*hand, hand->GetTransform().rotationZ, HandTilt, moveTime, false);
    if (Engine::SceneObject* card = _card.Get()) {
        MoveMaskObject(*card, At(card->GetRectTransform().anchoredPosition), At(layout.card), moveTime, false);
    }
}

// Anything but the colour step gets the play field layout, so filling and zooming share one hole
// and one card place.
FirstPictureTutorialView::Layout FirstPictureTutorialView::LayoutFor(const std::string& stepTeg) const {
    const Engine::Vector2 size = Engine::UI::RectSize(GameObject());
    const float paletteBottom = PaletteBottom();
    if (stepTeg == Names::PickColorStep) {
        // The padding counts twice, below and above the band. The hole also starts 12 units left
        // of the view and ends 12 units right of it, so its side edges fall off the screen.
        const float holeHeight = ColoringLook::PaletteHeight + 2.0f * HolePadding;
        return {{-HolePadding, paletteBottom - HolePadding, size.x + 2.0f * HolePadding, holeHeight},
                FirstPaletteCell(size),
                {size.x * 0.5f, paletteBottom + holeHeight + CardMargin + CardHeight * 0.5f}};
    }
    // The play field, below the card under the top panel and above the palette.
    const float cardTop = size.y - ColoringLook::TopPanelHeight - CardMargin;
    // Counted down from the top: panel, margin of 32, card of 300, margin of 32. With cardTop at
    // 1700 the field ends at 1368.
    const float fieldTop = cardTop - CardHeight - CardMargin;
    const float fieldBottom = paletteBottom + ColoringLook::PaletteHeight + HolePadding;
    // On a view too low for both card and palette the height stops at 0 instead of turning
    // negative.
    const Engine::Rect field{HolePadding, fieldBottom, size.x - 2.0f * HolePadding, std::max(fieldTop - fieldBottom, 0.0f)};
    return {field, field.Center(), {size.x * 0.5f, cardTop - CardHeight * 0.5f}};
}

bool FirstPictureTutorialView::ToViewUnits(Engine::Vector2 world, Engine::Vector2 canvasSize, Engine::Vector2& out) const {
    const Engine::Rect view = Engine::UI::WorldRect(GameObject());
    if (view.width <= 0.0f || view.height <= 0.0f) return false;
    // Scales the distance from the view's corner: with a view 540 world units wide starting at 0
    // and a canvas 1080 wide, world x 270 becomes 540.
    out = {(world.x - view.x) * canvasSize.x / view.width, (world.y - view.y) * canvasSize.y / view.height};
    return true;
}

float FirstPictureTutorialView::PaletteBottom() const {
    // The cell is looked up again only while the reference is empty, since LateUpdate asks for
    // this value every frame once a step is placed.
    if (!_paletteCell) _paletteCell = Engine::FindObjectOfType<Coloring::PalletNumbersColorView>();
    const Coloring::PalletNumbersColorView* cell = _paletteCell.Get();
    if (!cell) return 0.0f;
    Engine::Vector2 centre;
    if (!ToViewUnits(Engine::UI::WorldRect(cell->GameObject()).Center(), Engine::UI::RectSize(GameObject()), centre)) {
        return 0.0f;
    }
    // The cells stand in the middle of the palette's band.
    return std::max(0.0f, centre.y - ColoringLook::PaletteHeight * 0.5f);
}

Engine::Vector2 FirstPictureTutorialView::FirstPaletteCell(Engine::Vector2 canvasSize) const {
    // Used when the view has no size or no cell is on the screen: a third of the width, halfway up
    // the band. A canvas 1080 wide gives x 360.
    const Engine::Vector2 fallback{canvasSize.x / 3.0f, PaletteBottom() + ColoringLook::PaletteHeight * 0.5f};
    // The cell's middle in the view's units, then the hand's tip beside it.
    const Engine::Rect view = Engine::UI::WorldRect(GameObject());
    if (view.width <= 0.0f || view.height <= 0.0f) return fallback;
    const Coloring::PalletNumbersColorView* first = nullptr;
    float firstX = 0.0f;
    for (const Coloring::PalletNumbersColorView* cell : Engine::FindObjectsOfType<Coloring::PalletNumbersColorView>()) {
        const Engine::Rect rect = Engine::UI::WorldRect(cell->GameObject());
        // The leftmost cell whose middle is on the screen.
        if (rect.Center().x < view.x || rect.Center().x > view.XMax()) continue;
        // firstX means nothing until a cell has been taken, hence the test of first before the
        // comparison.
        if (!first || rect.Center().x < firstX) {
            first = cell;
            firstX = rect.Center().x;
        }
    }
    if (!first) return fallback;
    Engine::Vector2 centre;
    if (!ToViewUnits(Engine::UI::WorldRect(first->GameObject()).Center(), canvasSize, centre)) return fallback;
    return centre + HandOffsetOnCell;
}

void FirstPictureTutorialView::TapHand() {
    Engine::SceneObject* hand = _arrowImage.Get();
    if (!hand) return;
    // Stops a tap still running from the previous step, so that two tweens don't drive the same
    // position; the reset below then gives the new tap its starting point.
    if (Engine::TweenManager* tweens = Engine::Tweens::ManagerOf(*hand)) tweens->KillByTarget(*hand);
    hand->GetRectTransform().anchoredPosition = {};
    // Each tap is two loops, down and back, so 3 taps make 6 loops of 0.4 seconds, 2.4 in all. The
    // even count brings the hand back to its resting place.
    Engine::Tweens::AnchorPosition(*hand, {0.0f, -HandTapDepth}, HandTapSeconds)
        .SetLoops(2 * HandTaps, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutQuad);
}

}  // namespace Tintora::Progression
