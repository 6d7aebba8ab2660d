#pragma once
// Push platforms this build carries no SDK for: they only say so, when started and when asked
// for a token.

#include "engine/Component.h"
#include "notifications/INotificationPlatform.h"

namespace Tintora::Notifications {

class NotificationPlatformOneSignal final : public Engine::Component, public INotificationPlatform {
public:
    static constexpr const char* MissingSdkWarning = "NotificationPlatformOneSignal : Add SDK_ONESIGNAL to script defined symbols";

    void Start() override;
    void AskUserForRemoteToken() override;
};

class NotificationPlatformUWP final : public Engine::Component, public INotificationPlatform {
public:
    static constexpr const char* MissingSdkWarning = "NotificationPlatformUWP : Add SDK_TOASTS_UWP to script defined symbols";
    static constexpr const char* ChannelId = "default";

    void Start() override;
    void AskUserForRemoteToken() override;
};

}  // namespace Tintora::Notifications
