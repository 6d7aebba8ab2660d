/*
 * Looks the analytics service up at each call, so an event sent before one is bound is dropped,
 * not queued.
 */
#include "consent/ConsentAnalytics.h"

#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Consent {

void SendConsentEvent(const char* eventName) {
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(eventName, 0, {});
    }
}

}  // namespace Tintora::Consent
