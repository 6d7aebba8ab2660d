#pragma once
// What the game calls of the device's notification system: the channels notifications are
// posted on, and the player's permission to post them.

#include <memory>
#include <string>

namespace Tintora::Core::Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

enum class NotificationPermissionStatus { RequestPending, Granted, Denied };

// The status' name as the game logs it: "RequestPending", "Granted" or "Denied".
const char* NotificationPermissionStatusName(NotificationPermissionStatus status);

// One permission request; pending until the player has answered.
class INotificationPermissionRequest {
public:
    virtual ~INotificationPermissionRequest() = default;
    virtual NotificationPermissionStatus Status() const = 0;
};

class INotificationPlatformSdk {
public:
    virtual ~INotificationPlatformSdk() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Asks for the permission to post notifications; a permission already given answers at once.
    virtual std::shared_ptr<INotificationPermissionRequest> RequestPostNotificationPermission() = 0;
};

}  // namespace Tintora::Core::Platform
