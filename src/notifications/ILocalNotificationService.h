#pragma once
// Local notifications by token: schedule one after a delay, cancel it, clear them all.

#include <string>

#include "core/services/IService.h"
#include "core/services/ServiceType.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::Notifications {

class ILocalNotificationService : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::Notifications::ILocalNotificationService)

public:
    virtual void SendOneTimeNotification(const std::string& nToken, Engine::TimeSpan delay) = 0;
    virtual void CancelNotification(const std::string& nToken) = 0;
    // Every scheduled notification and every token's text rotation.
    virtual void ClearAllNotifications() = 0;
};

}  // namespace Tintora::Notifications
