/*
 * Holds the configuration, session id and recent events in memory; a new start replaces the first
 * two but keeps the events.
 */
#include "analytics/events/InMemoryTDL.h"

#include "engine/Guid.h"
#include "engine/Log.h"

namespace Tintora::TintoraDL {

void InMemoryTDL::StartSDK(const ConfigurationTDL& config) {
    _config = config;
    _started = true;
    _sessionId = Engine::Guid::NewGuid().ToString();
}

EventAction InMemoryTDL::RecordEvent(const GameEventTDL& gameEvent) {
    // Dropping before adding holds the limit: with 256 kept, the 257th event pushes out the first.
    if (_events.size() >= MaxKeptEvents) _events.pop_front();
    _events.push_back(gameEvent);
    Engine::Log::Info(std::string(DebugTag) + "Recorded event " + gameEvent.EventName() + " with " +
                      std::to_string(gameEvent.Params().size()) + " parameters");
    return EventAction::CreateEmpty(gameEvent);
}

}  // namespace Tintora::TintoraDL
