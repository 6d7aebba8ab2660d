#include "consent/ConsentStatusOfGate.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Consent {

void ConsentStatusOfGate::Awake() {
    _gate = GameObject().GetComponent<UsercentricsConsentService>();
    if (!_gate) Engine::Log::Warning("ConsentStatusOfGate: no consent gate on its object; consent counts as given", this);
}

ConsentAnswer ConsentStatusOfGate::Answer() const {
    const UsercentricsConsentService* gate = _gate.Get();
    return gate ? gate->Answer() : ConsentAnswer::Given;
}

Engine::EventSource<ConsentAnswer>& ConsentStatusOfGate::AnswerChanged() {
    UsercentricsConsentService* gate = _gate.Get();
    return gate ? gate->AnswerChanged() : _unchanging;
}

}  // namespace Tintora::Consent
