/*
 * Reaches the bus through the current run context and tears down its handler lists together with
 * their ids.
 */
#include "core/events/EventsManager.h"

#include "engine/RunContext.h"

namespace Tintora::Core {

EventsManager& EventsManager::Instance() { return Engine::RunContext::Current().State<EventsManager>(); }

void EventsManager::UnSubscribeAll() {
    for (auto& [key, helper] : _eventList) helper->Dispose();
    _eventList.clear();
}

}  // namespace Tintora::Core
