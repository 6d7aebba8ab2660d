#pragma once
// Button widgets over the engine's selectables, connected on UI templates:
//   CustomButton          a button with an optional second selectable drawn as its icon, a label,
//                         a free text datum, press / release / click events and an enabled switch
//   CustomIndicatorButton a button with a badge that follows its enabled state
//   CustomToggle          a button that flips an on / off state, with off sprites and colours
//   ExtendedCustomButton  a button with several labelled values chosen by id
//   ButtonIndicator       the badge: an icon per state and a counter
//
// Presses, releases and clicks are handled while the main control is interactable, or always
// with _pointerInputOnDisabled; never while the pointer drags. A button without a main control
// counts as not interactable.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {

enum class IndicatorState { Empty = 0, Active = 1, Charge = 2, Inactive = 3 };

class CustomButton : public Engine::Component,
                     public Engine::UI::IPointerClickHandler,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler {
public:
    Engine::Ref<UniversalText> _label;
    // Taken from the same object at creation when empty.
    Engine::Ref<Engine::UI::Selectable> _button;
    Engine::Ref<Engine::UI::Selectable> _icon;
    std::string _data;
    bool _pointerInputOnDisabled = false;

    Engine::UI::UiEvent<> OnDownEvent;
    Engine::UI::UiEvent<> OnUpEvent;
    Engine::UI::UiEvent<CustomButton&> OnClick;
    Engine::UI::UiEvent<bool> OnEnabledChanged;

    const std::string& Data() const { return _data; }
    void SetData(std::string data) { _data = std::move(data); }
    UniversalText* Label() const { return _label.Get(); }
    // The main control's interactable flag.
    bool Enabled() const;
    // EnabledChanged(value), then OnEnabledChanged(value).
    void SetEnabled(bool value);
    // The image of the icon control; null without icon.
    Engine::UI::Image* Icon() const;
    Engine::UI::Selectable* IconButton() const { return _icon.Get(); }
    Engine::RectTransform& RectTransform() const { return GameObject().GetRectTransform(); }

    void SetCallback(std::function<void()> callback) { _clickCallback = std::move(callback); }
    // Without a label, the first UniversalText on the object or its children becomes it.
    virtual void SetLabel(const std::string& label);

    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void EnabledChanged(bool value);
    // The click: the callback, then OnClick.
    virtual void OnClickOverrideAction();
    bool MainInteractable() const;
    Engine::UI::Image* MainImage() const;

private:
    bool HandlesPointer(const Engine::UI::PointerEventData& eventData) const;

    std::function<void()> _clickCallback;
};

class ButtonIndicator : public Engine::Component {
public:
    Engine::Ref<UniversalText> _counter;
    // Shown in Active, Inactive and Charge.
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _disabledStateIcon;
    Engine::Ref<Engine::UI::Image> _chargeStateIcon;
    IndicatorState _state = IndicatorState::Active;
    // Active with an empty or "0" counter shows Charge.
    bool _chargeWhenEmptyCounter = false;

    IndicatorState State() const { return _state; }
    virtual void SetState(IndicatorState state);
    virtual void ShowCounter(bool value);
    void SetCount(int count);
    void SetCount(const std::string& count);

    // Applies the stored state.
    void Awake() override { SetState(_state); }
};

class CustomIndicatorButton : public CustomButton {
public:
    Engine::Ref<ButtonIndicator> _indicator;

    ButtonIndicator* Indicator() const { return _indicator.Get(); }
    // Logs an error when no indicator is set.
    void Start() override;

protected:
    void EnabledChanged(bool value) override;
};

class CustomToggle : public CustomButton {
public:
    static constexpr double FadeSeconds = 0.1;

    Engine::UI::UiEvent<bool> OnValueChanged;
    std::shared_ptr<Engine::Sprite> _offButtonSprite;
    std::shared_ptr<Engine::Sprite> _offIconSprite;
    Engine::Color _offIconColor = Engine::Color::White();
    Engine::Color _offButtonColor = Engine::Color::White();
    // Fades in while on, out while off.
    Engine::Ref<Engine::UI::Graphic> _toggleGraphic;
    bool isOn = true;

    bool IsOn() const { return isOn; }
    // Without notification.
    void SetIsOn(bool value);
    void SetToggleCallback(std::function<void(bool)> callback) { _toggleCallback = std::move(callback); }
    // The look changes only with the value; the callback and OnValueChanged run in every case.
    void SelectAndNotify(bool value);

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnClickOverrideAction() override;

private:
    void ApplyLook();
    void Notify();

    std::function<void(bool)> _toggleCallback;
    // The sprites the images had at creation: shown while on.
    std::shared_ptr<Engine::Sprite> _onButtonSprite;
    std::shared_ptr<Engine::Sprite> _onIconSprite;
};

class IconValue : public Engine::Component {
public:
    std::string _id;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<UniversalText> iconValueLabel;

    const std::string& Id() const { return _id; }
};

class ExtendedCustomButton : public CustomButton {
public:
    std::vector<Engine::Ref<IconValue>> _iconValues;

    // The label of the first value with that id; none, nothing.
    void SetLabelValue(const std::string& id, const std::string& text);
    // Only a label that is set (no search of the children).
    void SetLabel(const std::string& label) override;
};

}  // namespace Tintora::UI
