/*
 * Completes the tracking gate as soon as it loads and opens its help popup on request. Complete
 * raises the accepted event before it reports the service as loaded, and the popup's name comes
 * from the config that Load reads.
 */
#include "consent/ATTrackingConsentService.h"

#include "consent/GateEvents.h"
#include "core/constants/ConstantsConvert.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Consent {

Engine::EventSource<>& ATTrackingConsentService::ConsendAcceptedEvent() { return RunGateEvents().trackingAccepted; }

void ATTrackingConsentService::Load() {
    Engine::Log::Info("AllowTrackingService: Load");
    LoadServiceConfig();
    Complete();
}

void ATTrackingConsentService::Complete() {
    // A repeated Load reads the config again but neither raises the event nor reports completion
    // twice.
    if (_completed) return;
    _completed = true;
    ConsendAcceptedEvent().Raise();
    ServiceLoadingComplete();
    Engine::Log::Info("AllowTrackingService Load Complete");
}

void ATTrackingConsentService::ShowATTrackingHelpPopup() {
    const std::string& name = Config().ConfirmPopupName;
    if (name.empty()) {
        Engine::Log::Warning("AllowTrackingService : Popup Name is empty");
        return;
    }
    const POPUP popup = ConstantsConvert::StringToPopup(name);
    // A value-initialised POPUP stands for a name without a matching member.
    if (popup == POPUP{}) {
        Engine::Log::Error("AllowTrackingService : Add POPUP " + name + " to ProjectConstance");
        return;
    }
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Error("AllowTrackingService : IPopupsManager is null");
        return;
    }
    popups->ShowPopupAsync(popup, UI::PopupShow::STACK).Forget();
    // Set once the popup is requested, without waiting for it to appear; the early returns above
    // leave the flag unchanged.
    _helpPopupOpen = true;
}

}  // namespace Tintora::Consent
