#pragma once
// The in-memory event library, in use until the stored one exists: it keeps its configuration,
// the ids and the latest recorded events in memory and logs a debug line per event. Only the
// newest MaxKeptEvents events are kept, so a long session never grows it without limit.

#include <cstddef>
#include <deque>
#include <string>

#include "analytics/events/ITDL.h"

namespace Tintora::TintoraDL {

class InMemoryTDL final : public ITDL {
public:
    static constexpr size_t MaxKeptEvents = 256;
    static constexpr const char* DebugTag = "[TNSDK] [DEBUG] ";

    // Each start begins a new session with a new id.
    void StartSDK(const ConfigurationTDL& config) override;
    bool HasStarted() const override { return _started; }

    const std::string& DeviceID() const override { return _deviceId; }
    void SetDeviceID(std::string deviceId) override { _deviceId = std::move(deviceId); }
    const std::string& AdvertisingID() const override { return _advertisingId; }
    void SetAdvertisingID(std::string advertisingId) override { _advertisingId = std::move(advertisingId); }
    const std::string& SessionID() const override { return _sessionId; }

    // Keeps the event (dropping the oldest beyond MaxKeptEvents); its action is empty.
    EventAction RecordEvent(const GameEventTDL& gameEvent) override;

    const ConfigurationTDL& Configuration() const { return _config; }
    const std::deque<GameEventTDL>& RecordedEvents() const { return _events; }

private:
    ConfigurationTDL _config;
    bool _started = false;
    std::string _deviceId;
    std::string _advertisingId;
    std::string _sessionId;
    std::deque<GameEventTDL> _events;
};

}  // namespace Tintora::TintoraDL
