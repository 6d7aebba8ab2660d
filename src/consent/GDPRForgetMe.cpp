/*
 * Carries the erasure from the button to the popup as a callback: the press packs it into the
 * popup's data, Show stores it, and the accept press runs it after the network check. Lock sets
 * _running and nothing resets it, so one popup object runs its callback once at most.
 */
#include "consent/GDPRForgetMe.h"

#include <any>

#include "consent/ConsentAnalytics.h"
#include "consent/UsercentricsConsentService.h"
#include "core/constants/Constants.h"
#include "core/network/INetworkManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Consent {

void GDPRForgetMeButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    SendConsentEvent(ClickEvent);
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>();
    if (!popups) return;
    // The button may be gone when the popup is accepted; the Ref then gives null and the static
    // erasure runs directly.
    const Engine::Ref<GDPRForgetMeButton> self = this;
    GDPRForgetMePopupData data{[self]() -> Engine::Task<void> {
        if (GDPRForgetMeButton* button = self.Get()) return button->AcceptClicked();
        return UsercentricsConsentService::ForgetMe();
    }};
    popups->ShowPopupAsync(POPUP::GDPRForget, UI::PopupShow::STACK, std::any(std::move(data))).Forget();
}

Engine::Task<void> GDPRForgetMeButton::AcceptClicked() { return UsercentricsConsentService::ForgetMe(); }

void GDPRForgetMePopup::Show(const std::any& data) {
    UI::Popup::Show(data);
    // Data without a GDPRForgetMePopupData leaves _callback as it was, empty on a first showing.
    if (const auto* popupData = UI::PopupArgAs<GDPRForgetMePopupData>(data, 0)) _callback = popupData->Callback;
    Engine::UI::Button* accept = _acceptButton.Get();
    if (!accept) return;
    // Show can run again on the same popup; removing the earlier listener keeps one press from
    // calling AcceptClicked twice.
    if (_acceptListener != 0) accept->OnClick().RemoveListener(_acceptListener);
    _acceptListener = accept->OnClick().AddListener([this] { AcceptClicked(); });
}

void GDPRForgetMePopup::AcceptClicked() {
    if (_running) return;
    // Only a failed check stops the erasure, and it does so before Lock, so the player can press
    // again. Without a network manager the erasure goes ahead after the log line.
    if (auto* network = Core::ServiceLocator::Get<Core::INetworkManager>(true)) {
        if (!network->CheckNetworkConnection(true)) return;
    } else {
        Engine::Log::Error("For correct operation, you need to add INetworkManager to the loader", this);
    }
    RunCallback().Forget();
}

void GDPRForgetMePopup::Lock() {
    _running = true;
    if (Engine::UI::Button* accept = _acceptButton.Get()) accept->SetInteractable(false);
    if (Engine::UI::Button* close = _closeButton.Get()) close->SetInteractable(false);
    CloseByBackButton = false;
    CloseByBackgroundClick = false;
    if (Engine::SceneObject* loader = _loader.Get()) loader->SetActive(true);
}

Engine::Task<void> GDPRForgetMePopup::RunCallback() {
    Lock();
    const Engine::Ref<GDPRForgetMePopup> self = this;
    if (_callback) {
        // The local copy keeps the function alive through the wait, even if the popup and its
        // _callback are destroyed meanwhile.
        const std::function<Engine::Task<void>()> callback = _callback;
        const Engine::Task<void> erasure = callback();
        co_await erasure;
    }
    // After the wait `this` may no longer exist, so the popup is reached through the Ref. An empty
    // callback comes straight here.
    if (GDPRForgetMePopup* popup = self.Get()) popup->Close();
}

void GDPRForgetMePopup::OnDestroy() {
    if (Engine::UI::Button* accept = _acceptButton.Get()) accept->OnClick().RemoveAllListeners();
    if (Engine::UI::Button* close = _closeButton.Get()) close->OnClick().RemoveAllListeners();
    UI::Popup::OnDestroy();
}

}  // namespace Tintora::Consent
