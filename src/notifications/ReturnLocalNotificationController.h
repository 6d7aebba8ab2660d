#pragma once
// Reminds the player to come back: when the game goes to the background (its window hidden or
// minimised, or its focus lost, as the engine reports them) or quits, it schedules the
// notification NotificationName after DelayInSeconds; when the game comes back it cancels it. On
// its first frame with the service loaded it cancels what the last run left scheduled.

#include <string>

#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "notifications/ILocalNotificationService.h"

namespace Tintora::Notifications {

class ReturnLocalNotificationController final : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ReturnLocalNotificationController, Core::LocatorMarks,
                            TINTORA_INJECT_PRIVATE(_localNotificationService))
public:
    std::string NotificationName;
    int DelayInSeconds = 0;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool CancelledOnStart() const { return _cancelOnStart; }

private:
    ILocalNotificationService* LoadedService();
    void GoAway();
    void ComeBack();
    void Schedule();

    Engine::Ref<ILocalNotificationService> _localNotificationService;
    bool _cancelOnStart = false;
    // The game is in the background: the reminder was scheduled once for this absence.
    bool _away = false;
};

}  // namespace Tintora::Notifications
