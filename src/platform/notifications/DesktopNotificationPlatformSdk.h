#pragma once
// The desktop's notification system: desktops have no channels and never ask the player, so the
// permission is granted at once when a notification server answers, and denied when none does
// (nothing posted could be seen).

#include <memory>
#include <vector>

#include "platform/notifications/INotificationPlatformSdk.h"
#include "platform/notifications/INotificationSender.h"

namespace Tintora::Core::Platform {

class DesktopNotificationPlatformSdk final : public INotificationPlatformSdk {
public:
    explicit DesktopNotificationPlatformSdk(std::shared_ptr<INotificationSender> sender) : _sender(std::move(sender)) {}

    void RegisterChannel(const NotificationChannel& channel) override { _channels.push_back(channel); }
    std::shared_ptr<INotificationPermissionRequest> RequestPostNotificationPermission() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }

private:
    std::shared_ptr<INotificationSender> _sender;
    std::vector<NotificationChannel> _channels;
};

}  // namespace Tintora::Core::Platform
