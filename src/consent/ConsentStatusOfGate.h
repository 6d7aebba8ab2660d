#pragma once
// The consent state the game follows (IConsentStatus), as the consent gate on the same object
// reports it: analytics and the ads network wait while it is pending, send once consent is given
// and hold back what the player refused. Without a gate on its object there is no request to
// answer, and consent counts as given. The gate is looked up when first asked (services ask in
// their OnEnable, possibly before this object is active), and its changes are passed on.

#include "consent/UsercentricsConsentService.h"
#include "core/contracts/IConsentStatus.h"
#include "core/services/Service.h"
#include "engine/Ref.h"

namespace Tintora::Consent {

class ConsentStatusOfGate final : public Core::Service, public IConsentStatus {
    TINTORA_LOCATOR_CLASS(Tintora::Consent::ConsentStatusOfGate)
    TINTORA_SERVICE_BIND(Tintora::Consent::IConsentStatus)
public:
    ConsentAnswer Answer() const override;
    Engine::EventSource<ConsentAnswer>& AnswerChanged() override;
    void OnDestroy() override;

private:
    UsercentricsConsentService* Gate() const;

    mutable Engine::Ref<UsercentricsConsentService> _gate;
    mutable Engine::SubscriptionId _gateSubscription = 0;
    mutable Engine::EventSource<ConsentAnswer> _changed;
};

}  // namespace Tintora::Consent
