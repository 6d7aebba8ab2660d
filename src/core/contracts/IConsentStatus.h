#pragma once
// The player's answer to the consent request, as the consent gate knows it. Services that send
// the player's data out (analytics, ads) hold it back while the answer is pending, send it once
// consent is given and drop it when consent is refused. Without a consent gate in the run, there
// is no request to answer and nothing is held back.

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Consent {

enum class ConsentAnswer { Pending, Given, Refused };

class IConsentStatus {
public:
    TINTORA_BINDABLE(Tintora::Consent::IConsentStatus)
    virtual ~IConsentStatus() = default;
    virtual ConsentAnswer Answer() const = 0;
    // Raised on the main thread each time the answer changes.
    virtual Engine::EventSource<ConsentAnswer>& AnswerChanged() = 0;
};

}  // namespace Tintora::Consent
