#pragma once
// The app-tracking consent gate. Tracking permission is asked on the iPhone platform only, which
// the game does not build for: everywhere else its load raises its ConsendAcceptedEvent and ends
// at once. Its help popup (the configured POPUP member) can be shown by a scene control, and
// the help popup's close reports back (OnCloseATTrackingHelpPopup).

#include "consent/ATTrackingConsentServiceConfig.h"
#include "consent/IATTrackingConsentService.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"

namespace Tintora::Consent {

class ATTrackingConsentService final : public Core::ServiceWithConfig<ATTrackingConsentServiceConfig>,
                                       public IATTrackingConsentService {
    TINTORA_LOCATOR_CLASS(Tintora::Consent::ATTrackingConsentService)
    TINTORA_SERVICE_BIND(Tintora::Consent::IATTrackingConsentService)
public:
    static Engine::EventSource<>& ConsendAcceptedEvent();

    void Load() override;
    void CheckIOSConsent() override {}
    void OnCloseATTrackingHelpPopup() override { _helpPopupOpen = false; }

    void ShowATTrackingHelpPopup();
    bool IsHelpPopupOpen() const { return _helpPopupOpen; }

private:
    void Complete();

    bool _completed = false;
    bool _helpPopupOpen = false;
};

}  // namespace Tintora::Consent
