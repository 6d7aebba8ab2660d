#include "core/events/EventsManager.h"

namespace Tintora::Core {

EventsManager& EventsManager::Instance() {
    static EventsManager instance;
    return instance;
}

void EventsManager::UnSubscribeAll() {
    for (auto& [key, helper] : _eventList) helper->Dispose();
    _eventList.clear();
}

}  // namespace Tintora::Core
