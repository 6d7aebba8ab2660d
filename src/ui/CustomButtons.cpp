/*
 * Implements the button family on a shared click path: OnPointerClick filters the event, then the
 * virtual OnClickOverrideAction runs the callback and the event. Enabling takes a similar route,
 * from SetEnabled through the virtual EnabledChanged, where the indicator button also updates its
 * badge. The toggle flips its state before passing the click on to the base. Callbacks may destroy
 * the button they came from, so the click code rechecks a Ref to itself between calls.
 */
#include "ui/CustomButtons.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/text/NumberText.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

namespace Tintora::UI {
namespace {

using Engine::UI::PointerEventData;

void SetObjectActive(Engine::Component* component, bool active) {
    if (component) component->GameObject().SetActive(active);
}

}  // namespace

// ---- CustomButton ----

void CustomButton::Awake() {
    if (!_button) _button = GetComponent<Engine::UI::Selectable>();
}

bool CustomButton::Enabled() const {
    const Engine::UI::Selectable* button = _button.Get();
    return button && button->Interactable();
}

void CustomButton::SetEnabled(bool value) {
    // Controls and badge are updated before the event, so listeners already see the new state.
    EnabledChanged(value);
    OnEnabledChanged.Invoke(value);
}

void CustomButton::EnabledChanged(bool value) {
    if (Engine::UI::Selectable* button = _button.Get()) button->SetInteractable(value);
    // Icon() is null without an icon control and also when that control has no Image; in the
    // second case the icon's interactable flag stays as it was.
    if (Icon()) _icon->SetInteractable(value);
}

Engine::UI::Image* CustomButton::Icon() const {
    const Engine::UI::Selectable* icon = _icon.Get();
    return icon ? icon->GetComponent<Engine::UI::Image>() : nullptr;
}

Engine::UI::Image* CustomButton::MainImage() const {
    const Engine::UI::Selectable* button = _button.Get();
    return button ? button->GetComponent<Engine::UI::Image>() : nullptr;
}

bool CustomButton::MainInteractable() const {
    const Engine::UI::Selectable* button = _button.Get();
    return button && button->IsInteractable();
}

void CustomButton::SetLabel(const std::string& label) {
    if (!_label) _label = GameObject().GetComponentInChildren<UniversalText>(true);
    if (UniversalText* text = _label.Get()) text->SetText(label);
}

bool CustomButton::HandlesPointer(const PointerEventData& eventData) const {
    // With the flag set, a disabled button still takes input, but a drag blocks it in either case.
    return !eventData.dragging && (MainInteractable() || _pointerInputOnDisabled);
}

void CustomButton::OnPointerClick(PointerEventData& eventData) {
    if (HandlesPointer(eventData)) OnClickOverrideAction();
}

void CustomButton::OnClickOverrideAction() {
    // The callback may destroy this button. The Ref on the stack then turns null and OnClick, a
    // member of the destroyed object, is not touched.
    const Engine::Ref<CustomButton> self = this;
    if (_clickCallback) _clickCallback();
    if (self) OnClick.Invoke(*this);
}

void CustomButton::OnPointerDown(PointerEventData& eventData) {
    if (!HandlesPointer(eventData)) return;
    if (Engine::UI::Selectable* icon = _icon.Get()) icon->OnPointerDown(eventData);
    if (Engine::UI::Selectable* button = _button.Get()) button->OnPointerDown(eventData);
    OnDownEvent.Invoke();
}

void CustomButton::OnPointerUp(PointerEventData& eventData) {
    if (!HandlesPointer(eventData)) return;
    if (Engine::UI::Selectable* icon = _icon.Get()) icon->OnPointerUp(eventData);
    if (Engine::UI::Selectable* button = _button.Get()) button->OnPointerUp(eventData);
    OnUpEvent.Invoke();
}

void CustomButton::OnDestroy() {
    // Dropping the callback also releases whatever it captured.
    _clickCallback = nullptr;
    OnDownEvent.RemoveAllListeners();
    OnUpEvent.RemoveAllListeners();
    OnClick.RemoveAllListeners();
    OnEnabledChanged.RemoveAllListeners();
}

// ---- ButtonIndicator ----

void ButtonIndicator::SetState(IndicatorState state) {
    if (state == IndicatorState::Active && _chargeWhenEmptyCounter) {
        const std::string count = _counter ? _counter->text() : std::string();
        // Active with the count "0" becomes Charge, and that replaced state is what State()
        // returns. SetCount does not run this test again, so after a change of count
        // SetState(Active) must be called to choose anew.
        if (count.empty() || count == "0") state = IndicatorState::Charge;
    }
    _state = state;
    // At most one of the three icons is on; Empty matches none of them and hides all three.
    SetObjectActive(_icon.Get(), state == IndicatorState::Active);
    SetObjectActive(_chargeStateIcon.Get(), state == IndicatorState::Charge);
    SetObjectActive(_disabledStateIcon.Get(), state == IndicatorState::Inactive);
}

void ButtonIndicator::ShowCounter(bool value) { SetObjectActive(_counter.Get(), value); }

void ButtonIndicator::SetCount(int count) { SetCount(Engine::NumberText::FromInt64(count)); }

void ButtonIndicator::SetCount(const std::string& count) {
    if (UniversalText* counter = _counter.Get()) counter->SetText(count);
}

// ---- CustomIndicatorButton ----

void CustomIndicatorButton::Start() {
    if (!_indicator) {
        Engine::Log::Error("TintoraIndicatorButton with name:" + GameObject().Name() + " indicator not Set!", this);
    }
}

void CustomIndicatorButton::EnabledChanged(bool value) {
    CustomButton::EnabledChanged(value);
    if (ButtonIndicator* indicator = _indicator.Get()) {
        indicator->SetState(value ? IndicatorState::Active : IndicatorState::Inactive);
    }
}

// ---- CustomToggle ----

void CustomToggle::Awake() {
    CustomButton::Awake();
    // The sprites must be read before ApplyLook, which may put the off sprites on the same images;
    // afterwards the on look could no longer be restored.
    if (Engine::UI::Image* main = MainImage()) _onButtonSprite = main->GetSprite();
    if (Engine::UI::Image* icon = Icon()) _onIconSprite = icon->GetSprite();
    ApplyLook();
}

void CustomToggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    ApplyLook();
}

void CustomToggle::SelectAndNotify(bool value) {
    SetIsOn(value);
    Notify();
}

void CustomToggle::OnClickOverrideAction() {
    const Engine::Ref<CustomToggle> self = this;
    // A disabled toggle that still takes pointer input keeps its value, yet the ordinary click
    // below is raised.
    if (MainInteractable()) {
        isOn = !isOn;
        ApplyLook();
        Notify();
    }
    if (self) CustomButton::OnClickOverrideAction();
}

void CustomToggle::Notify() {
    const Engine::Ref<CustomToggle> self = this;
    // The value is copied so that both receivers get the same one: if the callback answers true by
    // calling SetIsOn(false), OnValueChanged still reports true.
    const bool value = isOn;
    if (_toggleCallback) _toggleCallback(value);
    if (self) OnValueChanged.Invoke(value);
}

void CustomToggle::ApplyLook() {
    const Engine::Color white = Engine::Color::White();
    // Without an off sprite the icon keeps both its sprite and its colour, whereas the main image
    // below changes colour even when it has no off sprite.
    if (Engine::UI::Image* icon = Icon(); icon && _offIconSprite) {
        icon->SetSprite(isOn ? _onIconSprite : _offIconSprite);
        icon->SetColor(isOn ? white : _offIconColor);
    }
    if (Engine::UI::Image* main = MainImage()) {
        if (_offButtonSprite) main->SetSprite(isOn ? _onButtonSprite : _offButtonSprite);
        main->SetColor(isOn ? white : _offButtonColor);
    }
    if (Engine::UI::Graphic* graphic = _toggleGraphic.Get()) {
        // An earlier fade is stopped first, since two running tweens would both write the alpha
        // when the toggle is flipped quickly.
        OwnerLoop().Tweens().KillByTarget(*graphic);
        const float alpha = isOn ? 1.0f : 0.0f;
        Engine::Tweens::Property(
            *graphic, [](const Engine::UI::Graphic& target) { return target.TintColor().a; },
            [](Engine::UI::Graphic& target, float value) {
                // Only the alpha is replaced, so the graphic keeps its own red, green and blue.
                Engine::Color tint = target.TintColor();
                tint.a = value;
                target.SetTintColor(tint);
            },
            alpha, FadeSeconds)
            .SetUnscaledTime();
    }
}

void CustomToggle::OnDestroy() {
    // The base call is needed to clear the click, press and release handlers as well.
    CustomButton::OnDestroy();
    OnValueChanged.RemoveAllListeners();
    _toggleCallback = nullptr;
}

// ---- ExtendedCustomButton ----

void ExtendedCustomButton::SetLabelValue(const std::string& id, const std::string& text) {
    for (const Engine::Ref<IconValue>& entry : _iconValues) {
        IconValue* value = entry.Get();
        // Empty entries are skipped. The first match ends the search even if it has no label, so a
        // later entry with the same id is not reached.
        if (!value || value->Id() != id) continue;
        if (UniversalText* label = value->iconValueLabel.Get()) label->SetText(text);
        return;
    }
}

void ExtendedCustomButton::SetLabel(const std::string& label) {
    if (UniversalText* text = _label.Get()) text->SetText(label);
}

}  // namespace Tintora::UI
