#pragma once
// The push platform over Firebase Cloud Messaging. Asked for the token, it waits (retrying once a
// second, without limit) until Firebase's dependencies are there, then follows the SDK's tokens
// and messages: a token goes to the attribution SDK for uninstall tracking; a message's
// "deeplink" entry becomes the run's deep link, unless the message is the attribution SDK's
// silent uninstall probe, and only when it is a link the game knows.

#include <memory>

#include "core/services/LocatorMarks.h"
#include "core/user/IUserInfoService.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "notifications/INotificationPlatform.h"
#include "platform/notifications/IFirebaseMessagingSdk.h"

namespace Tintora::Notifications {

class NotificationPlatformFirebase final : public Engine::Component, public Core::LocatorMarks, public INotificationPlatform {
    TINTORA_INJECT_SERVICES(NotificationPlatformFirebase, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_userInfoService))
public:
    static constexpr const char* KeyDeepLink = "deeplink";
    static constexpr const char* UninstallProbeKey = "af-uinstall-tracking";
    static constexpr double RetrySeconds = 1.0;

    void AskUserForRemoteToken() override;
    void OnDestroy() override;

    int RetryCount() const { return _retryCount; }
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Core::Platform::PushMessage& message);

private:
    Engine::Routine AskAgainLater();
    void Subscribe();

    Engine::Ref<Core::IUserInfoService> _userInfoService;
    std::shared_ptr<Core::Platform::IFirebaseMessagingSdk> _messaging;
    Engine::SubscriptionId _tokenSubscription = 0;
    Engine::SubscriptionId _messageSubscription = 0;
    int _retryCount = 0;
};

}  // namespace Tintora::Notifications
