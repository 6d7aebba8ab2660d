#pragma once
// Scene buttons that open and close popups without code of their own. Each gets the popups
// manager from the service locator at start (its warning is the only report when it is absent).
// The one-object show is used, so the opened popup receives an array with one empty element.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UiEvent.h"
#include "ui/ButtonClickListener.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::UI {

class IPopupsManager;

// The popup buttons' shared start: the popups manager, then the base's binding.
class PopupManagerButton : public ButtonClickListener {
public:
    void Start() override;

protected:
    IPopupsManager* PopupManager() const;

private:
    Engine::Ref<IPopupsManager> _popupManager;
};

// Closes the current popup.
class ButtonCloseCurrent : public PopupManagerButton {
public:
    void OnButtonClick() override;
};

// Opens a popup by id.
class ButtonOpenPopup : public PopupManagerButton {
public:
    POPUP PopupUniqueID{};
    PopupShow PopupShowType = PopupShow::STACK;

    void OnButtonClick() override;
};

// Opens the message popup with two text keys.
class ButtonOpenPopupMessage : public PopupManagerButton {
public:
    std::string title;
    std::string description;
    PopupShow PopupShowType = PopupShow::STACK;

    void OnButtonClick() override;
};

// Plays an animator state, waits its length and closes the current popup. The wait is in real
// time, since popups may stop game time; it ends with the button's object.
class ButtonCloseCurrentWithAnimation : public PopupManagerButton {
public:
    float _animationLength = 0.0f;
    Engine::Ref<Engine::Animator> _animator;
    std::string _animationName;

    void OnButtonClick() override;

private:
    Engine::Routine PlayThenClose();
};

// Opens a popup by its id's member name (any letter case). A name that is no member is an error
// at start and makes the button do nothing.
class ButtonOpenPopupByName : public PopupManagerButton {
public:
    std::string PopupUniqueID;
    PopupShow PopupShowType = PopupShow::STACK;

    POPUP Popup() const { return _popup; }
    void Start() override;
    void OnButtonClick() override;

private:
    POPUP _popup{};
};

// Opens a popup on a click of the button set on it, asking the locator for the manager then.
class OpenPopup : public Engine::Component {
public:
    POPUP _popup{};
    PopupShow _popupShow = PopupShow::STACK;
    Engine::Ref<Engine::UI::Button> _button;

    void Start() override;
    void OnDestroy() override;

private:
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace Tintora::UI
