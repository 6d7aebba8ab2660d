/*
 * Keeps one shared handler per event name and calls it synchronously with the record. The binding
 * methods and Publish work on the same map, so a running handler may change the bindings its own
 * call came from.
 */
#include "core/events/ProfileEvents.h"

#include <exception>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Tintora::Core {

ProfileEvents& ProfileEvents::Instance() { return Engine::RunContext::Current().State<ProfileEvents>(); }

void ProfileEvents::Subscribe(std::string_view eventId, Handler handler) {
    // emplace would keep the first handler too, but only after building the callable for nothing.
    if (!handler || IsBound(eventId)) return;
    _handlers.emplace(std::string(eventId), std::make_shared<const Handler>(std::move(handler)));
}

void ProfileEvents::UnSubscribe(std::string_view eventId) {
    if (auto found = _handlers.find(eventId); found != _handlers.end()) _handlers.erase(found);
}

void ProfileEvents::UnSubscribeAll() { _handlers.clear(); }

bool ProfileEvents::IsBound(std::string_view eventId) const { return _handlers.find(eventId) != _handlers.end(); }

void ProfileEvents::Publish(std::string_view eventId, const DataProfile& data) const {
    auto found = _handlers.find(eventId);
    if (found == _handlers.end()) return;
    // From here on found is not used again: the handler may erase its entry and leave the iterator
    // dangling.
    const std::shared_ptr<const Handler> handler = found->second;
    try {
        (*handler)(data);
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
}

}  // namespace Tintora::Core
