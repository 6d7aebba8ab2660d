#include "ui/popups/Popup.h"

#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "ui/Content.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupOverlay.h"

namespace Tintora::UI {

std::string Popup::IdName() const { return EnumToString(_ID); }

void Popup::LogState(const char* what) const { Engine::Log::Info(std::string("Popup: ") + what + " : " + IdName(), this); }

void Popup::Show(const std::any& data) {
    if (_destroyed) return;
    LogState("Show");
    GameObject().SetActive(true);
    if (Content* content = _content.Get()) content->Show(data);
    _isShowing = true;
    if (Engine::Animator* animator = _anim.Get()) animator->SetBool(ShowParameter, true);
    _popupOpenedEvent.Raise(*this);
}

void Popup::Close() {
    if (!_isShowing) {
        CloseForced();
        return;
    }
    _isShowing = false;
    _isClosing = true;
    if (Engine::Animator* animator = _anim.Get()) {
        animator->SetBool(ShowParameter, false);
        animator->SetTrigger(CloseTrigger);
        return;
    }
    DestroyPopup();
}

void Popup::CloseForced() { DestroyPopup(); }

void Popup::DestroyPopup() {
    if (_destroyed) {
        Engine::Log::Warning("Failed to destroy the popup because it no longer exists", this);
        return;
    }
    _destroyed = true;
    // A handler may re-show the popup below before this call goes on.
    _popupClosedEvent.Raise(*this);
    LogState("closed");
    Engine::SceneObject& object = GameObject();
    // Off at once, so it neither draws nor takes presses until the end of the frame removes it.
    object.SetActive(false);
    if (_instantiatedByAddress) {
        OwnerLoop().PrefabRegistry().ReleaseInstance(object);
    } else {
        Engine::Destroy(object);
    }
}

void Popup::UnHide() {
    GameObject().SetActive(true);
    _isShowing = true;
    LogState("UnHide");
}

void Popup::Hide() {
    GameObject().SetActive(false);
    _isShowing = false;
    LogState("Hide");
}

void Popup::BackgroundClick() {
    if (CloseByBackgroundClick) Close();
}

void Popup::Awake() {
    if (!_anim) _anim = GetComponent<Engine::Animator>();
    RegisterMessage("OnShowAnimationEnded", &Popup::OnShowAnimationEnded);
    RegisterMessage("DestroyPopup", &Popup::DestroyPopup);
}

void Popup::OnEnable() {
    _overlaySubscription = PopupOverlay::OnClick().Subscribe([this] { BackgroundClick(); });
}

void Popup::OnDisable() {
    PopupOverlay::OnClick().Unsubscribe(_overlaySubscription);
    _overlaySubscription = 0;
}

void Popup::Update() {
    if (!CloseByBackButton || !OwnerLoop().UserInput().IsBackPressed()) return;
    auto* manager = Core::ServiceLocator::Get<IPopupsManager>(true);
    if (manager && manager->GetCurrentPopup() == this) Close();
}

void Popup::OnDestroy() { _popupDestroyedEvent.Raise(); }

}  // namespace Tintora::UI
