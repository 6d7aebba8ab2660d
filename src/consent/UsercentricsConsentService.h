#pragma once
// The consent gate over the consent-management SDK. At its load it starts the SDK; when the SDK
// says consent must be collected it shows the SDK's first layer and hands the player's decisions
// on per vendor (AppsFlyer's to the attribution SDK); then it raises ConsendAcceptedEvent and
// ends its loading. A failed SDK start is logged and ends the gate all the same.
//
// It also keeps the game's consent answer (see ConsentStatusOfGate): given when every decision
// the SDK holds or was handed is a consent, refused otherwise. A failed SDK start, whose
// decisions are unknown, counts as a refusal: nothing is sent for a player who may not have
// agreed. Forget me withdraws the answer.

#include <memory>
#include <string>
#include <vector>

#include "consent/UsercentricsConsentServiceConfig.h"
#include "core/contracts/IConsentStatus.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"
#include "platform/consent/IConsentSdk.h"

namespace Tintora::Consent {

class UsercentricsConsentService final : public Core::ServiceWithConfig<UsercentricsConsentServiceConfig> {
    TINTORA_LOCATOR_CLASS(Tintora::Consent::UsercentricsConsentService)
    TINTORA_SERVICE_BIND(Tintora::Consent::UsercentricsConsentService)
public:
    // Raised when the gate ends, whatever the outcome.
    static Engine::EventSource<>& ConsendAcceptedEvent();
    // Raised by ForgetMe once the player's data is deleted.
    static Engine::EventSource<>& UserForgetedEvent();
    // Erases the player's data and quits (see ForgetMe.h).
    static Engine::Task<void> ForgetMe();

    // The SDK the gate drives; without one its load logs an error and ends the gate.
    void UseSdk(std::shared_ptr<Core::Platform::IConsentSdk> sdk) { _sdk = std::move(sdk); }

    void Load() override;

    ConsentAnswer Answer() const { return _answer; }
    Engine::EventSource<ConsentAnswer>& AnswerChanged() { return _answerChanged; }
    // The player asked to be forgotten: from now on the answer is a refusal, and the SDK forgets
    // the decisions it kept, so the next start asks again.
    void WithdrawConsent();

private:
    void AuditConsent();
    void OnInitSuccess(const Core::Platform::ConsentReadyStatus& status);
    void OnError(const std::string& message);
    void ShowFirstLayer();
    void UpdateServices(const Core::Platform::ConsentUserResponse& response);
    void AcceptConsent();
    void CompleteLoading();
    void SetAnswer(ConsentAnswer answer);

    std::shared_ptr<Core::Platform::IConsentSdk> _sdk;
    ConsentAnswer _answer = ConsentAnswer::Pending;
    Engine::EventSource<ConsentAnswer> _answerChanged;
    bool _completed = false;
};

// The game's answer for a list of vendor decisions: given only when there are some and all are given.
ConsentAnswer AnswerOf(const std::vector<Core::Platform::ServiceConsent>& consents);

}  // namespace Tintora::Consent
