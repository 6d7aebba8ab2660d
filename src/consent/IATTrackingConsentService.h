#pragma once
// The app-tracking consent gate as the rest of the game reaches it.

#include "core/services/ServiceType.h"

namespace Tintora::Consent {

class IATTrackingConsentService {
    TINTORA_BINDABLE(Tintora::Consent::IATTrackingConsentService)
public:
    virtual ~IATTrackingConsentService() = default;
    // The tracking request; only the iPhone platform has one.
    virtual void CheckIOSConsent() = 0;
    // A tracking help popup was closed.
    virtual void OnCloseATTrackingHelpPopup() = 0;
};

}  // namespace Tintora::Consent
