#pragma once
// The event library as the game calls it: started once with its configuration, told the device
// and advertising ids, handed game events to record, and told when the player asks to be
// forgotten. Reached through TDLInstance().

#include <string>

#include "analytics/events/ConfigurationTDL.h"
#include "analytics/events/EventAction.h"
#include "analytics/events/GameEventTDL.h"

namespace Tintora::TintoraDL {

class ITDL {
public:
    virtual ~ITDL() = default;

    virtual void StartSDK(const ConfigurationTDL& config) = 0;
    virtual bool HasStarted() const = 0;

    virtual const std::string& DeviceID() const = 0;
    virtual void SetDeviceID(std::string deviceId) = 0;
    virtual const std::string& AdvertisingID() const = 0;
    virtual void SetAdvertisingID(std::string advertisingId) = 0;
    // The current session's id; empty before the start.
    virtual const std::string& SessionID() const = 0;

    // Records the event; the caller runs the returned action at once.
    virtual EventAction RecordEvent(const GameEventTDL& gameEvent) = 0;
    // The player asked to be forgotten: the library stops tracking and asks the collector to erase
    // what it holds of the player.
    virtual void ForgetMe() = 0;
};

}  // namespace Tintora::TintoraDL
