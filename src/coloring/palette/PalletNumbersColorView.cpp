/*
 * Binds a palette cell to a colour and keeps it current through subscriptions. Init stores the
 * colour, fills in the swatch, progress and number, and can be called again for another colour.
 * Selection and progress come from the palette while the cell is enabled; the controller's events
 * are kept until OnDestroy. Progress of 1 or more leads through CompleteColor to Completion, a
 * routine run by the palette, which plays the ending and then calls RemoveColorView. The cell may
 * be re-bound or destroyed during a wait, so Completion carries its own colour index and checks
 * its references again.
 */
#include "coloring/palette/PalletNumbersColorView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "coloring/palette/PalletNumbersView.h"
#include "coloring/palette/PalletNumbersViewCompleteAnimation.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"

namespace Tintora::Coloring {
namespace {

// The fallback completion: a punch of the swatch, the completed mark, a pause, a shrink.
constexpr float PunchSize = 0.5f;
// These times hold at speed 1, where the parts add up to 0.5 + 1.0 + 0.2 = 1.7 s.
// PlayFallbackCompletion divides each by the speed, so speed 2 takes 0.85 s.
constexpr double PunchSeconds = 0.5;
constexpr int PunchVibrato = 0;
constexpr double PunchElasticity = 0.1;
constexpr double CompletedPauseSeconds = 1.0;
constexpr double ShrinkSeconds = 0.2;

Engine::Color ToColor(Engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// The relative luminance of an sRGB colour (0 black, 1 white) and the contrast ratio of two.
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float RelativeLuminance(Engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
// The order of the arguments does not matter. White against black gives 1.05 / 0.05 = 21, and
// equal luminances give 1.
float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

}  // namespace

IColoringGameFieldController* PalletNumbersColorView::Controller() const {
    return _palletView ? _palletView->Controller() : nullptr;
}

// Keeps the swatch's own scale, so that Init can put it back after PlayFallbackCompletion has
// shrunk it to zero.
void PalletNumbersColorView::Awake() {
    if (_imageComponent) _swatchScale = _imageComponent->GameObject().GetTransform().scale;
}

void PalletNumbersColorView::Init(int colorIndex, int sortedColorIndex, float percent,
                                  std::shared_ptr<const DigitSprites> colorDigitSprite, Engine::Color32 color,
                                  PalletNumbersView& palletView) {
    // The old palette must be left before _palletView changes, because UnsubscribePalette reaches
    // it through that field. With the same palette the subscriptions stay as they are.
    if (_palletView.Get() != &palletView) UnsubscribePalette();
    _palletView = &palletView;
    SubscribePalette();
    // Completion switches the button off, so a cell bound to a new colour has to be made clickable
    // again.
    if (Engine::UI::Button* own = GameObject().GetComponent<Engine::UI::Button>()) own->SetInteractable(true);
    _colorIndex = colorIndex;
    _color = color;
    if (_itemBody) _itemBody->SetActive(true);
    if (_imageComponent) {
        _imageComponent->GameObject().SetActive(true);
        // A cell that finished another colour before left its swatch shrunk.
        _imageComponent->GameObject().GetTransform().scale = _swatchScale;
        _imageComponent->SetColor(ToColor(color));
    }
    // Cleared before UpdateColorPercent, which skips a finished colour while the flag is set.
    // _colorIndex must be set by then too, or the update would be ignored as another colour's. A
    // percent of 1 starts the completion from here.
    _completed = false;
    if (_progressCompleted) _progressCompleted->GameObject().SetActive(false);
    UpdateColorPercent(colorIndex, percent);
    OnColorSelected(palletView.SelectedColorIndex);
    IColoringGameFieldController* controller = Controller();
    // Init runs at every re-binding, so the controller's events are touched only when the
    // controller differs; otherwise the listeners would pile up.
    if (controller != _subscribedController.Get()) {
        if (IColoringGameFieldController* old = _subscribedController.Get()) {
            old->SetActiveColor().Unsubscribe(_activeColorSubscription);
            old->OnProtectColor().Unsubscribe(_protectSubscription);
        }
        _activeColorSubscription = 0;
        _protectSubscription = 0;
        _subscribedController = controller;
        if (controller) {
            _activeColorSubscription = controller->SetActiveColor().Subscribe([this](int selected) { OnColorSelected(selected); });
        }
    }

    _sortedColorIndex = sortedColorIndex;
    _digits = std::move(colorDigitSprite);
    const Engine::Color digitColor = DigitColor();
    if (_digits && _colorIndexIcon) {
        _colorIndexIcon->SetDigits(_digits);
        _colorIndexIcon->SetNumber(sortedColorIndex);
        _colorIndexIcon->SetColor(digitColor);
        _colorIndexIcon->GameObject().SetActive(true);
        if (_textNum) _textNum->GameObject().SetActive(false);
    } else if (_textNum) {
        _textNum->SetText(std::to_string(sortedColorIndex));
        _textNum->SetColor(digitColor);
        _textNum->GameObject().SetActive(true);
        if (_colorIndexIcon) _colorIndexIcon->GameObject().SetActive(false);
    }
    ShowProtection();
}

// For yellow (luminance about 0.93) with the default digit colours, black gives 0.98 / 0.05, about
// 19.6, and white 1.05 / 0.98, about 1.1, so the digits are black. Pure blue (about 0.07) gives
// about 2.4 and 8.6, so they are white. A tie goes to dark.
Engine::Color PalletNumbersColorView::DigitColor() const {
    const float swatch = RelativeLuminance(ToColor(_color));
    const float dark = ContrastRatio(swatch, RelativeLuminance(_colorIndexTextDark));
    const float light = ContrastRatio(swatch, RelativeLuminance(_colorIndexTextLight));
    return dark >= light ? _colorIndexTextDark : _colorIndexTextLight;
}

// Sets the icon both ways, since a re-bound cell may still show the previous colour's state. The
// listener made in Start can only switch it on.
void PalletNumbersColorView::ShowProtection() {
    if (!_protectIcon) return;
    IColoringGameFieldController* controller = Controller();
    _protectIcon->SetActive(controller && controller->IsProtectColor(_colorIndex));
}

void PalletNumbersColorView::SubscribePalette() {
    // _percentSubscription stands for both palette subscriptions, which are made and cleared
    // together. The test lets Init and OnEnable both call this without subscribing twice.
    if (!_palletView || _percentSubscription != 0) return;
    _percentSubscription = _palletView->UpdateColorPercentEvent().Subscribe(
        [this](int colorIndex, float percent) { UpdateColorPercent(colorIndex, percent); });
    _selectedSubscription =
        _palletView->UpdateSelectedColorEvent().Subscribe([this](int selected) { OnColorSelected(selected); });
}

void PalletNumbersColorView::UnsubscribePalette() {
    if (PalletNumbersView* palette = _palletView.Get()) {
        palette->UpdateColorPercentEvent().Unsubscribe(_percentSubscription);
        palette->UpdateSelectedColorEvent().Unsubscribe(_selectedSubscription);
    }
    _percentSubscription = 0;
    _selectedSubscription = 0;
}

void PalletNumbersColorView::Start() {
    UI::ButtonClickListener::Start();
    // Until now OnColorSelected has only stored the status and left the animator alone; the call
    // below passes on the selection that Init recorded.
    _setuped = true;
    if (_palletView) OnColorSelected(_palletView->SelectedColorIndex);
    if (_protectIcon && _protectSubscription == 0) {
        if (IColoringGameFieldController* controller = Controller()) {
            // The listener reads _colorIndex when the event arrives, so one subscription serves
            // whichever colour the cell is bound to by then.
            _protectSubscription = controller->OnProtectColor().Subscribe([this](int colorIndex) {
                if (colorIndex == _colorIndex && _protectIcon) _protectIcon->SetActive(true);
            });
        }
    }
}

void PalletNumbersColorView::OnEnable() {
    SubscribePalette();
    // Selections made while the cell was disabled did not reach it, so the current one is read
    // again.
    if (_palletView) OnColorSelected(_palletView->SelectedColorIndex);
}

void PalletNumbersColorView::OnDisable() { UnsubscribePalette(); }

void PalletNumbersColorView::OnDestroy() {
    // Both listeners capture this cell and must not outlive it. The palette's subscriptions are
    // dropped in OnDisable instead.
    if (IColoringGameFieldController* controller = _subscribedController.Get()) {
        controller->SetActiveColor().Unsubscribe(_activeColorSubscription);
        controller->OnProtectColor().Unsubscribe(_protectSubscription);
    }
    UI::ButtonClickListener::OnDestroy();
}

void PalletNumbersColorView::OnColorSelected(int selectedColorIndex) {
    _selectedStatus = selectedColorIndex == _colorIndex;
    if (_setuped && _animator) _animator->SetBool(SelectedParameter, _selectedStatus);
}

// At 0 or below the bar takes the hide colour, and 0.25 fills a quarter of it in the start colour.
// From 1 up the completion starts, once per binding thanks to _completed.
void PalletNumbersColorView::UpdateColorPercent(int colorIndex, float percent) {
    if (colorIndex != _colorIndex) return;
    if (percent <= 0.0f) {
        if (_progressBarImage) _progressBarImage->SetFillAmount(0.0f);
        if (_progressBar) _progressBar->SetColor(_progressHideColor);
    } else if (percent < 1.0f) {
        if (_progressBar && _progressBarImage) {
            _progressBarImage->SetFillAmount(percent);
            _progressBar->SetColor(_progressStartColor);
        }
    } else if (!_completed) {
        CompleteColor();
    }
}

void PalletNumbersColorView::OnButtonClick() {
    if (PalletNumbersView* palette = _palletView.Get()) palette->SelectColor(_colorIndex, true, false, true);
}

Engine::RoutineHandle PalletNumbersColorView::CompleteColor() {
    _completed = true;
    PalletNumbersView* palette = _palletView.Get();
    if (!palette) return {};
    return palette->StartRoutine(Completion(this, palette, _colorIndex));
}

// Static, with references and the colour index held by value, so that a re-bound cell does not
// change which colour is removed and a destroyed cell does not stop the removal. In cheat mode the
// ending is skipped and the colour is removed straight away.
Engine::Routine PalletNumbersColorView::Completion(Engine::Ref<PalletNumbersColorView> cell,
                                                   Engine::Ref<PalletNumbersView> palette, int colorIndex) {
    const IColoringGameFieldController* controller = cell ? cell->Controller() : nullptr;
    if (cell && !(controller && controller->CheatModeEnabled())) {
        if (Engine::UI::Button* own = cell->GameObject().GetComponent<Engine::UI::Button>()) own->SetInteractable(false);
        // When Init starts the completion, it has not yet stored the digits and the number that
        // the effect reads; this wait comes before they are needed.
        co_await Engine::WaitForFixedStep{};
        if (cell && cell->_completeAnimationObject) {
            co_await cell->PlayCompleteEffect();
        } else if (cell) {
            co_await cell->PlayFallbackCompletion();
        }
    }
    // The colour goes whether or not its cell is still there to watch.
    if (palette) palette->RemoveColorView(colorIndex);
    // If the cell was given another colour meanwhile, its selected state is worked out again for
    // that colour.
    if (cell && palette && cell->IsActiveAndEnabled() && cell->_colorIndex != colorIndex) {
        cell->OnColorSelected(palette->SelectedColorIndex);
    }
}

Engine::Routine PalletNumbersColorView::PlayCompleteEffect() {
    // The effect takes the place of the body; the next Init shows the body again.
    if (_itemBody) _itemBody->SetActive(false);
    // The layer above the scrolling strip: the second child of the cell's grandparent.
    Engine::SceneObject* parent = GameObject().Parent();
    Engine::SceneObject* grandparent = parent ? parent->Parent() : nullptr;
    Engine::SceneObject* layer = grandparent && grandparent->ChildCount() > 1 ? grandparent->Child(1) : parent;
    if (!layer) co_return;
    Engine::SceneObject& effectObject = _completeAnimationObject(*layer);
    effectObject.SetName(GameObject().Name() + CompleteSuffix);
    // At the cell's place: anchored at the layer's pivot, which is the origin of its local space.
    Engine::RectTransform& rect = effectObject.GetRectTransform();
    rect.anchorMin = rect.anchorMax = layer->GetRectTransform().pivot;
    Engine::Vector2 local;
    const Engine::Rect cellRect = Engine::UI::WorldRect(GameObject());
    if (Engine::UI::ScreenPointToLocalPoint(*layer, cellRect.Center(), local)) rect.anchoredPosition = local;
    const Engine::Ref<PalletNumberItemViewCompleteAnimation> effect =
        effectObject.GetComponent<PalletNumberItemViewCompleteAnimation>();
    if (!effect) co_return;
    Engine::Color digitColor = Engine::Color::White();
    if (_digits && _colorIndexIcon) {
        digitColor = _colorIndexIcon->GetColor();
    } else if (_textNum) {
        digitColor = _textNum->color();
    }
    const Engine::Vector3 swatchScale = _imageComponent ? _imageComponent->GameObject().GetTransform().scale : Engine::Vector3::One();
    effect->Init(_digits, digitColor, ToColor(_color), swatchScale, _sortedColorIndex);
    // This is the last step, so nothing of the cell is read after the wait and no check of the
    // cell is needed. The condition holds just the effect's reference and also ends the wait if
    // the effect is destroyed.
    co_await Engine::WaitUntil([effect] { return !effect || effect->CanHide; });
}

Engine::Routine PalletNumbersColorView::PlayFallbackCompletion() {
    const Engine::Ref<PalletNumbersColorView> self = this;
    // A speed of zero or less counts as 1, which keeps the divisions below valid.
    const float speed = _completedAnimationSpeed > 0.0f ? _completedAnimationSpeed : 1.0f;
    if (!_imageComponent) co_return;
    Engine::SceneObject& swatch = _imageComponent->GameObject();
    Engine::Tween punch = Engine::Tweens::PunchScale(swatch, {PunchSize, PunchSize, PunchSize}, PunchSeconds / speed,
                                                     PunchVibrato, PunchElasticity);
    co_await Engine::WaitUntil([punch] { return !punch.IsActive(); });
    // The cell may have gone during the wait, so self is tested before a member is read; the
    // swatch is tested again after the next wait for the same reason.
    if (!self) co_return;
    if (_progressCompleted) _progressCompleted->GameObject().SetActive(true);
    co_await Engine::WaitForRealSeconds{CompletedPauseSeconds / speed};
    if (!self || !_imageComponent) co_return;
    Engine::Tween shrink = Engine::Tweens::Scale(_imageComponent->GameObject(), Engine::Vector3::Zero(), ShrinkSeconds / speed);
    co_await Engine::WaitUntil([shrink] { return !shrink.IsActive(); });
}

}  // namespace Tintora::Coloring
