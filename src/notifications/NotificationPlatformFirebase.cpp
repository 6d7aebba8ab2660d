/*
 * Links the messaging SDK's callbacks to the game's user data and attribution.
 * AskUserForRemoteToken either subscribes or starts a routine that calls it again after a pause,
 * so the two alternate until the dependency status is Available. From then on tokens go straight
 * to HandOnPushToken, while a message passes a chain of checks before its link reaches the user
 * info service. OnDestroy ends both subscriptions.
 */
#include "notifications/NotificationPlatformFirebase.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "notifications/KnownDeepLinks.h"
#include "notifications/PushToken.h"
#include "platform/notifications/RunNotificationSdks.h"

namespace Tintora::Notifications {

using Core::Platform::FirebaseDependencyStatus;

void NotificationPlatformFirebase::AskUserForRemoteToken() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    if (!_messaging) _messaging = Core::Platform::RunFirebaseMessagingSdk();
    if (_messaging->DependencyStatus() != FirebaseDependencyStatus::Available) {
        // The count grows by one for each check that finds the dependencies not Available: three
        // such checks and then a good one leave it at 3.
        ++_retryCount;
        StartRoutine(AskAgainLater());
        return;
    }
    Subscribe();
}

Engine::Routine NotificationPlatformFirebase::AskAgainLater() {
    co_await Engine::WaitForRealSeconds{RetrySeconds};
    AskUserForRemoteToken();
}

void NotificationPlatformFirebase::Subscribe() {
    // A second request follows the SDK once, not twice.
    if (_tokenSubscription || _messageSubscription) return;
    // The callbacks hold a Ref and test Get() on each call, so one that arrives after this
    // component is gone does nothing.
    const Engine::Ref<NotificationPlatformFirebase> self(this);
    _tokenSubscription = _messaging->SubscribeTokenReceived([self](const std::string& token) {
        if (NotificationPlatformFirebase* platform = self.Get()) platform->OnTokenReceived(token);
    });
    _messageSubscription = _messaging->SubscribeMessageReceived([self](const Core::Platform::PushMessage& message) {
        if (NotificationPlatformFirebase* platform = self.Get()) platform->OnMessageReceived(message);
    });
}

void NotificationPlatformFirebase::OnDestroy() {
    if (!_messaging) return;
    if (_tokenSubscription) _messaging->Unsubscribe(_tokenSubscription);
    if (_messageSubscription) _messaging->Unsubscribe(_messageSubscription);
    // Zero stands for "not subscribed" here and in Subscribe, so a repeated call finds nothing to
    // unsubscribe.
    _tokenSubscription = _messageSubscription = 0;
}

void NotificationPlatformFirebase::OnTokenReceived(const std::string& token) { HandOnPushToken(token); }

void NotificationPlatformFirebase::OnMessageReceived(const Core::Platform::PushMessage& message) {
    Engine::Log::Info(MessageReceivedPrefix + message.from, this);
    Core::ServiceLocator::ResolveServicesInComponent(*this, true);
    // The key alone marks the probe, whatever its value, and a deep link sent beside it is
    // ignored.
    if (message.data.contains(UninstallProbeKey)) return;
    const auto link = message.data.find(KeyDeepLink);
    if (link == message.data.end()) return;
    const std::string& value = link->second;
    Engine::Log::Info("NotificationPlatformFirebase : OnMessageReceived : deeplink : " + value + " ", this);
    if (value.empty()) return;
    if (!IsKnownDeepLink(value)) {
        Engine::Log::Warning("NotificationPlatformFirebase : OnMessageReceived : unknown deeplink refused: " + value, this);
        return;
    }
    Core::IUserInfoService* user = _userInfoService.Get();
    if (!user) {
        Engine::Log::Warning("NotificationPlatformFirebase : OnMessageReceived : no IUserInfoService for the deeplink", this);
        return;
    }
    // Reached only with a non-empty, known link; each earlier return leaves the stored deep link
    // as it was.
    user->SetDeepLink(value);
}

}  // namespace Tintora::Notifications
