/*
 * Drives the consent SDK from load to the end of the gate through callbacks: AuditConsent starts
 * it, and a successful start either shows the first layer or takes the decisions already held.
 * These paths and the error path meet in CompleteLoading. Each sets the answer before it gets
 * there, so a listener of the accepted event no longer reads Pending. SetAnswer is the one place
 * that changes the answer after construction.
 */
#include "consent/UsercentricsConsentService.h"

#include "consent/ConsentVendors.h"
#include "consent/ForgetMe.h"
#include "consent/GateEvents.h"
#include "core/contracts/ConsentEvents.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "platform/analytics/RunAppsFlyerSdk.h"

namespace Tintora::Consent {
namespace {

using Core::Platform::ConsentReadyStatus;
using Core::Platform::ConsentUserResponse;
using Core::Platform::ServiceConsent;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The decision of a player under GDPR, for data usage and ad personalisation alike.
void HandToAttribution(bool given) {
    Core::Platform::RunAppsFlyerSdk()->SetConsentData({.isUserSubjectToGDPR = true,
                                                       .hasConsentForDataUsage = given,
                                                       .hasConsentForAdsPersonalization = given});
}

}  // namespace

ConsentAnswer AnswerOf(const std::vector<ServiceConsent>& consents) {
    // No decisions at all is not a consent. This needs its own check, because the loop below would
    // run zero times and fall through to Given.
    if (consents.empty()) return ConsentAnswer::Refused;
    for (const ServiceConsent& consent : consents) {
        // One refusal decides for the whole list: given, given, refused makes Refused.
        if (!consent.status) return ConsentAnswer::Refused;
    }
    return ConsentAnswer::Given;
}

Engine::EventSource<>& UsercentricsConsentService::ConsendAcceptedEvent() { return RunGateEvents().usercentricsAccepted; }

// The qualifier picks the free function in the namespace; without it the name would find this
// method, which would call itself forever.
Engine::EventSource<>& UsercentricsConsentService::UserForgetedEvent() { return Consent::UserForgetedEvent(); }

Engine::Task<void> UsercentricsConsentService::ForgetMe() { return ForgetPlayer(UserForgetedEvent()); }

void UsercentricsConsentService::Load() {
    Engine::Log::Info("UsercentricsConsentService Load");
    LoadServiceConfig();
    AuditConsent();
}

void UsercentricsConsentService::AuditConsent() {
    // UseSdk has to be called before Load, as the SDK is looked at here and not waited for.
    if (!_sdk) {
        OnError("no consent SDK was given");
        return;
    }
    // The SDK may answer after the gate is destroyed; the callbacks then find null in the Ref and
    // do nothing.
    const Engine::Ref<UsercentricsConsentService> self = this;
    _sdk->Initialize(
        [self](const ConsentReadyStatus& status) {
            if (UsercentricsConsentService* gate = self.Get()) gate->OnInitSuccess(status);
        },
        [self](const std::string& message) {
            if (UsercentricsConsentService* gate = self.Get()) gate->OnError(message);
        });
}

void UsercentricsConsentService::OnInitSuccess(const ConsentReadyStatus& status) {
    Engine::Log::Info(std::string("[USERCENTRICS] OnInitSuccess shouldCollectConsent ") +
                      TrueFalse(status.shouldCollectConsent));
    if (status.shouldCollectConsent) {
        ShowFirstLayer();
        return;
    }
    // The decisions the SDK already holds were handed on when they were made.
    SetAnswer(AnswerOf(status.consents));
    AcceptConsent();
}

// Reached only from the SDK's own success callback, so _sdk was set when the start was made and is
// used without a check.
void UsercentricsConsentService::ShowFirstLayer() {
    const Engine::Ref<UsercentricsConsentService> self = this;
    _sdk->ShowFirstLayer([self](const ConsentUserResponse& response) {
        if (UsercentricsConsentService* gate = self.Get()) gate->UpdateServices(response);
    });
}

void UsercentricsConsentService::UpdateServices(const ConsentUserResponse& response) {
    Engine::Log::Info("UsercentricsConsentService UpdateServices");
    for (const ServiceConsent& consent : response.consents) {
        const ConsentVendor* vendor = FindConsentVendor(consent.templateId);
        // Skips only the log line and the attribution hand-over. AnswerOf below reads the whole
        // list, so a refused vendor that isn't in the table still makes the answer a refusal.
        if (!vendor) continue;
        Engine::Log::Info(std::string(vendor->logLine));
        // Passes on this vendor's own decision, not the overall answer: with AppsFlyer given and
        // Firebase refused, the attribution SDK gets true while the game's answer is Refused.
        if (vendor->toAttribution) HandToAttribution(consent.status);
    }
    SetAnswer(AnswerOf(response.consents));
    AcceptConsent();
}

// No platform of the game needs a frame between the answer and the end of the gate.
void UsercentricsConsentService::AcceptConsent() { CompleteLoading(); }

void UsercentricsConsentService::CompleteLoading() {
    if (_completed) return;
    // Set before the event, so a listener or a repeated SDK callback that leads back here ends
    // nothing twice.
    _completed = true;
    ConsendAcceptedEvent().Raise();
    ServiceLoadingComplete();
    Engine::Log::Info("UsercentricsConsentService Load Complete");
}

// Serves a missing SDK as well as a failed start, with the same log prefix for both.
void UsercentricsConsentService::OnError(const std::string& message) {
    Engine::Log::Error("[USERCENTRICS] OnInitError is " + message);
    SetAnswer(ConsentAnswer::Refused);
    CompleteLoading();
}

void UsercentricsConsentService::WithdrawConsent() {
    // The answer changes first, so its listeners hear of the refusal before the SDK's session is
    // cleared. The gate's loading is not touched.
    SetAnswer(ConsentAnswer::Refused);
    if (_sdk) _sdk->ClearUserSession();
}

void UsercentricsConsentService::SetAnswer(ConsentAnswer answer) {
    // An unchanged answer raises nothing, so a withdrawal after a refusal is silent.
    if (answer == _answer) return;
    // Stored before the event, so a listener that calls Answer() reads the new value.
    _answer = answer;
    _answerChanged.Raise(answer);
}

}  // namespace Tintora::Consent
