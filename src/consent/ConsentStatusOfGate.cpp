/*
 * Relays the consent gate's answer through an event of its own: listeners subscribe here, and a
 * single subscription on the gate raises it for them.
 */
#include "consent/ConsentStatusOfGate.h"

#include "engine/SceneObject.h"

namespace Tintora::Consent {

// A failed lookup caches nothing, so the next call tries again; once found, the gate is kept and
// not subscribed to twice.
UsercentricsConsentService* ConsentStatusOfGate::Gate() const {
    if (UsercentricsConsentService* gate = _gate.Get()) return gate;
    UsercentricsConsentService* gate = GameObject().GetComponent<UsercentricsConsentService>();
    if (!gate) return nullptr;
    _gate = gate;
    _gateSubscription = gate->AnswerChanged().Subscribe([this](ConsentAnswer answer) { _changed.Raise(answer); });
    return gate;
}

ConsentAnswer ConsentStatusOfGate::Answer() const {
    const UsercentricsConsentService* gate = Gate();
    return gate ? gate->Answer() : ConsentAnswer::Given;
}

Engine::EventSource<ConsentAnswer>& ConsentStatusOfGate::AnswerChanged() {
    // Without this lookup, a listener that never asks for Answer() would hear no change.
    Gate();
    return _changed;
}

void ConsentStatusOfGate::OnDestroy() {
    // The gate's handler captures `this`, so it has to go before this object does.
    if (UsercentricsConsentService* gate = _gate.Get()) gate->AnswerChanged().Unsubscribe(_gateSubscription);
    _gateSubscription = 0;
    Core::Service::OnDestroy();
}

}  // namespace Tintora::Consent
