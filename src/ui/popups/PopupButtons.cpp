/*
 * Turns clicks on scene buttons into calls to the popups manager. The listener classes share one
 * start, which looks the manager up and then lets the base bind the click; their handlers do
 * nothing while the manager is null. Shows are started without being awaited, so a click does not
 * wait for the popup to load. OpenPopup stands apart: it adds its own listener to a button and has
 * to take it off again.
 */
#include "ui/popups/PopupButtons.h"

#include "core/constants/ConstantsConvert.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::UI {

void PopupManagerButton::Start() {
    _popupManager = Core::ServiceLocator::Get<IPopupsManager>();
    ButtonClickListener::Start();
}

IPopupsManager* PopupManagerButton::PopupManager() const { return _popupManager.Get(); }

void ButtonCloseCurrent::OnButtonClick() {
    if (IPopupsManager* manager = PopupManager()) manager->CloseCurrentPopup();
}

void ButtonOpenPopup::OnButtonClick() {
    if (IPopupsManager* manager = PopupManager()) manager->ShowPopupAsync(PopupUniqueID, PopupShowType, std::any()).Forget();
}

void ButtonOpenPopupMessage::OnButtonClick() {
    IPopupsManager* manager = PopupManager();
    if (!manager) return;
    // Both keys are captured by copy, because the manager runs this only once the prefab has
    // loaded, when the button may be gone.
    std::function<void(MessagePopup&)> init = [title = title, description = description](MessagePopup& popup) {
        popup.Init(title, description);
    };
    manager->ShowPopupAsync<MessagePopup>(POPUP::Message, PopupShowType, std::move(init)).Forget();
}

void ButtonCloseCurrentWithAnimation::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    StartRoutine(PlayThenClose());
}

Engine::Routine ButtonCloseCurrentWithAnimation::PlayThenClose() {
    if (Engine::Animator* animator = _animator.Get()) animator->Play(_animationName);
    // The wait comes from the field, not from the animator: with 0.3 the popup closes 0.3 s after
    // the click, however long the state lasts. It also runs without an animator.
    co_await Engine::WaitForRealSeconds{_animationLength};
    if (IPopupsManager* manager = PopupManager()) manager->CloseCurrentPopup();
}

void ButtonOpenPopupByName::Start() {
    PopupManagerButton::Start();
    _popup = ConstantsConvert::StringToPopup(PopupUniqueID);
    // Value 0 stands for "no such popup" here and in OnButtonClick, so a bad name is reported once
    // and later clicks stay silent.
    if (static_cast<int32_t>(_popup) == 0) {
        Engine::Log::Error("ButtonOpenPopupByName: Can't find popup " + PopupUniqueID, this);
    }
}

void ButtonOpenPopupByName::OnButtonClick() {
    if (static_cast<int32_t>(_popup) == 0) return;
    if (IPopupsManager* manager = PopupManager()) manager->ShowPopupAsync(_popup, PopupShowType, std::any()).Forget();
}

void OpenPopup::Start() {
    if (Engine::UI::Button* button = _button.Get()) {
        _clickListener = button->OnClick().AddListener([this] {
            if (auto* manager = Core::ServiceLocator::Get<IPopupsManager>()) {
                manager->ShowPopupAsync(_popup, _popupShow, std::any()).Forget();
            }
        });
    }
}

void OpenPopup::OnDestroy() {
    // The listener captures this, so it must not outlive the component. Id 0 means none was added,
    // and the button may have gone first.
    if (Engine::UI::Button* button = _button.Get(); button && _clickListener != 0) {
        button->OnClick().RemoveListener(_clickListener);
    }
    _clickListener = 0;
}

}  // namespace Tintora::UI
