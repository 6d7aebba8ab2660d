#pragma once
// What the facade TDL hands every operation to: the tracking implementation (TDLImpl) or, once
// the player asked to be forgotten or not to be tracked, the non-tracking one (TDLNonTracking).

#include <optional>
#include <string>
#include <vector>

#include "analytics/events/EventAction.h"
#include "analytics/events/GameEventTDL.h"
#include "engine/tasks/Task.h"

namespace Tintora::TintoraDL {

class TDLBase {
public:
    virtual ~TDLBase() = default;

    virtual void PauseStatusChanged(bool pauseStatus) = 0;
    virtual void Shutdown() = 0;
    virtual void StartSDK(bool newPlayer) = 0;
    virtual void StopSDK() = 0;
    virtual EventAction RecordEvent(const GameEventTDL& gameEvent) = 0;
    virtual EventAction RecordEvent(const std::string& eventName) = 0;
    // An event of that name with the parameters in their order.
    virtual EventAction RecordEvent(const std::string& eventName, const std::vector<GameEventTDL::Param>& eventParams) = 0;
    // The payload of a push notification the player opened, as JSON text.
    virtual void RecordPushNotification(const std::string& payload) = 0;
    // A push notification opened before the start and not recorded yet, handed from one
    // implementation to the next when the facade replaces it.
    virtual std::optional<GameEventTDL> TakeLaunchNotification() = 0;
    virtual void KeepLaunchNotification(GameEventTDL launch) = 0;
    virtual void RequestSessionConfiguration() = 0;
    virtual Engine::Task<void> Upload() = 0;
    virtual void ClearPersistentData() = 0;
    virtual void ForgetMe() = 0;
    virtual void StopTrackingMe() = 0;
    virtual bool HasStarted() const = 0;
    virtual bool IsUploading() const = 0;
    // False for the non-tracking implementation.
    virtual bool Tracks() const = 0;

    // The player's id across the studio's games, the push token and the registration id.
    virtual std::string CrossGameUserID() const = 0;
    virtual void SetCrossGameUserID(const std::string& id) = 0;
    virtual const std::string& PushNotificationToken() const = 0;
    virtual void SetPushNotificationToken(const std::string& token) = 0;
    virtual const std::string& AndroidRegistrationID() const = 0;
    virtual void SetAndroidRegistrationID(const std::string& id) = 0;
};

}  // namespace Tintora::TintoraDL
