#pragma once
// One recorded event as the library keeps and sends it: the event's name and parameters
// followed by the general user, session and device members, written as one JSON object (see
// EventJson.h) and pushed into the event store.

#include <optional>
#include <string>

#include "analytics/events/EventStore.h"
#include "analytics/events/GameEventTDL.h"
#include "analytics/events/Params.h"
#include "engine/time/DateTime.h"

namespace Tintora::TintoraDL {

// The facade's values an event carries. Empty texts are left out of the event.
struct GeneralFields {
    std::string userID;
    std::string sessionID;
    // The number of this event in its session.
    int eventNumber = 0;
    std::string deviceID;
    std::string gameDeviceID;
    std::string externalID;
    std::string advertisingID;
    std::string gameNetwork;
    std::string clientVersion;
    // Nothing: the event has no time stamp (the collector stamps it).
    std::optional<std::string> eventTimestamp;
    std::string platform;
    std::string gameLanguage;
    std::string vendor;
};

class EventRecord final {
public:
    static constexpr std::string_view FirstSessionKey = "TDLSDK_FIRST_SESSION";
    static constexpr std::string_view LastSessionKey = "TDLSDK_LAST_SESSION";

    // The event's object: "eventName", "eventParams" (the parameters, then "platform" and
    // "sdkVersion"), then the general members in their fixed order.
    static EventValue Compose(const std::string& name, Params params, const GeneralFields& fields);
    // Writes the object and pushes it into the store; false, with the warning saying why, when
    // it can't be written or the store refused it.
    static bool Store(EventStore& store, const std::string& name, const EventValue& event);
    // The parameters of a game event of the analytics adapter, in their order.
    static Params ParamsOf(const GameEventTDL& gameEvent);
    // "yyyy-MM-dd HH:mm:ss.fff" of the time, invariant culture; nothing for no time.
    static std::optional<std::string> FormatTimestamp(const std::optional<Engine::DateTime>& time);
    // The whole part of an offset text ("+02" gives 2, "-05" gives -5).
    static std::optional<int> OffsetHours(std::string_view offsetText);
};

}  // namespace Tintora::TintoraDL
