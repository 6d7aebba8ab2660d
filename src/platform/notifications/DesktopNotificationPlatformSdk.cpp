/*
 * Turns one question to the sender into a finished answer: the result is stored in a request
 * object whose status never changes, so it is never pending.
 */
#include "platform/notifications/DesktopNotificationPlatformSdk.h"

#include "engine/Log.h"

namespace Tintora::Core::Platform {
namespace {

class AnsweredRequest final : public INotificationPermissionRequest {
public:
    explicit AnsweredRequest(NotificationPermissionStatus status) : _status(status) {}
    NotificationPermissionStatus Status() const override { return _status; }

private:
    NotificationPermissionStatus _status;
};

}  // namespace

const char* NotificationPermissionStatusName(NotificationPermissionStatus status) {
    switch (status) {
        case NotificationPermissionStatus::Granted: return "Granted";
        case NotificationPermissionStatus::Denied: return "Denied";
        // The pending status and a value outside the enum both end at the return below.
        case NotificationPermissionStatus::RequestPending: break;
    }
    return "RequestPending";
}

std::shared_ptr<INotificationPermissionRequest> DesktopNotificationPlatformSdk::RequestPostNotificationPermission() {
    // A null sender counts as no server. The sender is asked again on each request, so a later one
    // may be answered differently.
    const bool answers = _sender && _sender->ServerAnswers();
    if (!answers) Engine::Log::Info("DesktopNotificationPlatformSdk: no notification server answers; permission denied");
    return std::make_shared<AnsweredRequest>(answers ? NotificationPermissionStatus::Granted
                                                     : NotificationPermissionStatus::Denied);
}

}  // namespace Tintora::Core::Platform
