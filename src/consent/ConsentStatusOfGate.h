#pragma once
// The consent state the game follows (IConsentStatus), as the consent gate on the same object
// reports it: analytics and the ads network wait while it is pending, send once consent is given
// and hold back what the player refused. Without a gate on its object there is no request to
// answer, and consent counts as given.

#include "consent/UsercentricsConsentService.h"
#include "core/contracts/IConsentStatus.h"
#include "core/services/Service.h"
#include "engine/Ref.h"

namespace Tintora::Consent {

class ConsentStatusOfGate final : public Core::Service, public IConsentStatus {
    TINTORA_LOCATOR_CLASS(Tintora::Consent::ConsentStatusOfGate)
    TINTORA_SERVICE_BIND(Tintora::Consent::IConsentStatus)
public:
    void Awake() override;

    ConsentAnswer Answer() const override;
    Engine::EventSource<ConsentAnswer>& AnswerChanged() override;

private:
    Engine::Ref<UsercentricsConsentService> _gate;
    // What AnswerChanged gives without a gate: never raised.
    Engine::EventSource<ConsentAnswer> _unchanging;
};

}  // namespace Tintora::Consent
