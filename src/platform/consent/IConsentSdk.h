#pragma once
// What the game calls of the consent-management SDK: it starts with the run's stored decisions
// and says whether consent must still be collected, and it shows its first consent layer, whose
// dismissal hands back the player's decision per vendor. Callbacks come on the main thread.

#include <functional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tintora::Core::Platform {

// One vendor's decision: the SDK's public template id of the vendor and whether it was given.
struct ServiceConsent {
    std::string templateId;
    bool status = false;
    TINTORA_RECORD(ServiceConsent, templateId, status)
};

// The SDK once it has started: whether the first layer must be shown, and the decisions it holds.
struct ConsentReadyStatus {
    bool shouldCollectConsent = true;
    std::vector<ServiceConsent> consents;
};

// What the player chose on the first layer.
struct ConsentUserResponse {
    std::vector<ServiceConsent> consents;
    TINTORA_RECORD(ConsentUserResponse, consents)
};

class IConsentSdk {
public:
    using ReadyCallback = std::function<void(const ConsentReadyStatus&)>;
    using ErrorCallback = std::function<void(const std::string& message)>;
    using DismissCallback = std::function<void(const ConsentUserResponse&)>;

    virtual ~IConsentSdk() = default;
    // Exactly one of the callbacks runs, once.
    virtual void Initialize(ReadyCallback onSuccess, ErrorCallback onError) = 0;
    // onDismiss runs once, when the player has answered the layer.
    virtual void ShowFirstLayer(DismissCallback onDismiss) = 0;
    // Forgets the decisions the SDK keeps for the player: the next start asks again.
    virtual void ClearUserSession() = 0;
};

// Where the desktop SDK shows its first layer: the game draws it and reports the one answer
// (true: every listed vendor given; false: every one refused), or that the layer could not be
// shown or went without an answer. Exactly one of the callbacks runs, once.
class IConsentLayerStage {
public:
    using AnswerCallback = std::function<void(bool accepted)>;
    using UnavailableCallback = std::function<void()>;
    virtual ~IConsentLayerStage() = default;
    virtual void ShowLayer(AnswerCallback onAnswer, UnavailableCallback onUnavailable) = 0;
};

}  // namespace Tintora::Core::Platform
