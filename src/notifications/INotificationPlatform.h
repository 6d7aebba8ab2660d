#pragma once
// A push platform: the component a store's template carries, which registers the app for push
// messages when asked for the player's push token.

namespace Tintora::Notifications {

class INotificationPlatform {
public:
    virtual ~INotificationPlatform() = default;
    virtual void AskUserForRemoteToken() = 0;
};

}  // namespace Tintora::Notifications
