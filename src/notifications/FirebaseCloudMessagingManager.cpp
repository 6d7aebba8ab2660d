/*
 * Brings up push messaging in steps: Start takes the SDK, and Init either schedules another try or
 * settles the outcome and starts the token registration routine. Init and InitAgainLater
 * alternate, with _retryCount bounding the loop. OnDestroy ends the subscriptions that Init made.
 */
#include "notifications/FirebaseCloudMessagingManager.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/text/Format.h"
#include "notifications/PushToken.h"
#include "platform/notifications/RunNotificationSdks.h"

namespace Tintora::Notifications {

void FirebaseCloudMessagingManager::Start() {
    Engine::Log::Info("FirebaseCloudMessagingManager Start", this);
    _messaging = Core::Platform::RunFirebaseMessagingSdk();
    Init();
}

bool FirebaseCloudMessagingManager::DependenciesAvailable() const {
    return _messaging->DependencyStatus() == Core::Platform::FirebaseDependencyStatus::Available;
}

void FirebaseCloudMessagingManager::Init() {
    // If the dependencies stay away, Init runs six times: the first five raise _retryCount from 0
    // to 5 and each start a one-second wait, and the sixth falls through to the warning.
    if (!DependenciesAvailable() && _retryCount < MaxRetries) {
        ++_retryCount;
        StartRoutine(InitAgainLater());
        Engine::Log::Info(Engine::Format("FirebaseCloudMessagingManager Init reinvoked {0}", _retryCount), this);
        return;
    }
    if (DependenciesAvailable()) {
        const Engine::Ref<FirebaseCloudMessagingManager> self(this);
        // The callbacks hold a Ref to the component and test it before acting, so an event that
        // arrives once it is gone is ignored.
        _tokenSubscription = _messaging->SubscribeTokenReceived([self](const std::string& token) {
            if (self) HandOnPushToken(token);
        });
        _messageSubscription = _messaging->SubscribeMessageReceived([self](const Core::Platform::PushMessage& message) {
            if (self) Engine::Log::Info(MessageReceivedPrefix + message.from);
        });
        Engine::Log::Info("FirebaseCloudMessagingManager Init receive listeners added", this);
    } else {
        Engine::Log::Warning("FirebaseCloudMessagingManager Init NOT completed", this);
    }
    StartRoutine(EnableTokenRegistration());
}

Engine::Routine FirebaseCloudMessagingManager::InitAgainLater() {
    co_await Engine::WaitForRealSeconds{RetrySeconds};
    Init();
}

Engine::Routine FirebaseCloudMessagingManager::EnableTokenRegistration() {
    Engine::Log::Info("FirebaseCloudMessagingManager EnableTokenRegistration requested", this);
    const auto available = [this] { return DependenciesAvailable(); };
    // This wait has no limit of its own; the retry count does not apply to it.
    co_await Engine::WaitUntil(available);
    _messaging->SetTokenRegistrationOnInitEnabled(true);
    Engine::Log::Info("FirebaseCloudMessagingManager EnableTokenRegistration settled to true", this);
}

void FirebaseCloudMessagingManager::OnDestroy() {
    // There is no SDK to unsubscribe from if Start has not run. An id of 0 means no subscription,
    // so clearing both ids makes a repeated call harmless.
    if (!_messaging) return;
    if (_tokenSubscription) _messaging->Unsubscribe(_tokenSubscription);
    if (_messageSubscription) _messaging->Unsubscribe(_messageSubscription);
    _tokenSubscription = _messageSubscription = 0;
}

}  // namespace Tintora::Notifications
