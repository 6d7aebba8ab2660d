#pragma once
// The push notification service as other code sees it: the permission events, the push token
// request, and the permission routine (run it on a component of your own).

#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Routine.h"

namespace Tintora::Notifications {

class INotificationService : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::Notifications::INotificationService)

public:
    virtual Engine::EventSource<>& NotificationPermissionShowedEvent() = 0;
    virtual Engine::EventSource<>& NotificationPermissionGrantedEvent() = 0;
    virtual Engine::EventSource<>& NotificationPermissionDeniedEvent() = 0;
    // Forwarded to the active push platform; nothing without one.
    virtual void AskUserForRemoteToken() = 0;
    // Asks the player for the permission to post notifications and reports the answer.
    virtual Engine::Routine AskForPostNotificationPermission() = 0;
};

}  // namespace Tintora::Notifications
