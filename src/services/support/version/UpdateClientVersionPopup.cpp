/*
 * Sets the update popup up as a dead end or as a question that lets start-up go on. In soft mode
 * the buttons, the closed event and destruction all lead to Continue, which uses the callback up
 * on its first run.
 */
#include "services/support/version/UpdateClientVersionPopup.h"

#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Support {

void UpdateClientVersionPopup::Init(bool isHardUpdate, std::function<void()> callbackAction) {
    _isHardUpdate = isHardUpdate;
    if (isHardUpdate) {
        if (Engine::UI::Button* close = _closeButton.Get()) close->GameObject().SetActive(false);
        CloseByBackButton = false;
        CloseByBackgroundClick = false;
        // The callback is not stored, so Continue has nothing to run in hard mode, not even from
        // OnDestroy.
        return;
    }
    _callback = std::move(callbackAction);
    if (Engine::UI::Button* update = _updateButton.Get()) {
        _updateListener = update->OnClick().AddListener([this] { UpdateClicked(); });
    }
    if (Engine::UI::Button* close = _closeButton.Get()) {
        _closeListener = close->OnClick().AddListener([this] { Continue(); });
    }
    // The back key and the overlay close the soft popup too; start-up goes on then as well.
    _closedSubscription = PopupClosedEvent().Subscribe([this](UI::Popup&) { Continue(); });
}

void UpdateClientVersionPopup::Continue() {
    if (!_callback) return;
    // Moved out and cleared before the call, so a close that happens during the callback finds it
    // empty and can't run it again. The explicit null is needed: a moved-from std::function has no
    // specified content.
    const std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    callback();
}

void UpdateClientVersionPopup::UpdateClicked() {
    Continue();
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) {
        popups->CloseCurrentPopup();
    } else {
        Close();
    }
}

void UpdateClientVersionPopup::OnDestroy() {
    // Covers a popup destroyed without being closed, so the waiting caller still gets its answer.
    Continue();
    if (Engine::UI::Button* update = _updateButton.Get()) update->OnClick().RemoveListener(_updateListener);
    if (Engine::UI::Button* close = _closeButton.Get()) close->OnClick().RemoveListener(_closeListener);
    PopupClosedEvent().Unsubscribe(_closedSubscription);
    Popup::OnDestroy();
}

}  // namespace Tintora::Support
