#pragma once
// What the facade TDL hands every operation to: the tracking implementation (TDLImpl) or, once
// the player asked to be forgotten or not to be tracked, the non-tracking one (TDLNonTracking).

#include <string>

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
    virtual void RequestSessionConfiguration() = 0;
    virtual Engine::Task<void> Upload() = 0;
    virtual void ClearPersistentData() = 0;
    virtual void ForgetMe() = 0;
    virtual void StopTrackingMe() = 0;
    virtual bool HasStarted() const = 0;
    virtual bool IsUploading() const = 0;
    // False for the non-tracking implementation.
    virtual bool Tracks() const = 0;
};

}  // namespace Tintora::TintoraDL
