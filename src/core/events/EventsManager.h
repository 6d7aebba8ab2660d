#pragma once
// The run's event bus (see engine/RunContext.h), whose events are keyed by enumeration members:
// an id is a member taken with its enumeration type, so members of two enumerations with the
// same number are two events. The first subscription to an id fixes its kind (handlers without argument, or with one
// argument of a type T); calls of another kind for that id are ignored until UnSubscribeAll.
// Handlers are called at once, in the order they subscribed, on a snapshot of the list taken
// when Publish begins. A handler that throws is logged and the others still run. Main thread
// only.
//
//   auto& events = Core::EventsManager::Instance();
//   events.Subscribe<float>(ProgressEvents::ProgressChanged, *this, &ProgressBooster::OnProgress);
//   events.Publish<float>(ProgressEvents::ProgressChanged, 0.5f);

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/events/EventHandler.h"
#include "engine/Log.h"

namespace Tintora::Core {

class EventsHelperBase {
public:
    virtual ~EventsHelperBase() = default;
    // Removes all handlers.
    virtual void Dispose() {}
};

template <class... Args>
class EventsHelper final : public EventsHelperBase {
public:
    void Subscribe(const EventHandler<Args...>& handler) { OnEvent.push_back(handler); }
    // Removes the last entry of the handler, if any.
    void UnSubscribe(const EventHandler<Args...>& handler) {
        for (size_t i = OnEvent.size(); i-- > 0;) {
            if (OnEvent[i] == handler) {
                OnEvent.erase(OnEvent.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void Publish(Args... args) {
        const std::vector<EventHandler<Args...>> snapshot = OnEvent;
        bool anyGone = false;
        for (const auto& handler : snapshot) {
            if (!handler.IsAlive()) {
                anyGone = true;
                continue;
            }
            try {
                handler.Invoke(args...);
            } catch (...) {
                Engine::Log::Exception(std::current_exception());
            }
        }
        if (anyGone) std::erase_if(OnEvent, [](const auto& handler) { return !handler.IsAlive(); });
    }
    void Dispose() override { OnEvent.clear(); }

    std::vector<EventHandler<Args...>> OnEvent;
};

template <class E>
concept EventId = std::is_enum_v<E>;

class EventsManager final {
public:
    // The run's one instance; the run context makes it (code reaches it through Instance()).
    EventsManager() = default;
    static EventsManager& Instance();

    template <EventId E>
    void Subscribe(E id, const EventHandler<>& handler) {
        SubscribeHandler(KeyOf(id), handler);
    }
    template <class T, EventId E>
    void Subscribe(E id, const EventHandler<T>& handler) {
        SubscribeHandler(KeyOf(id), handler);
    }
    template <EventId E, class Owner>
    void Subscribe(E id, Owner& owner, void (Owner::*method)()) {
        SubscribeHandler(KeyOf(id), EventHandler<>(owner, method));
    }
    template <class T, EventId E, class Owner>
    void Subscribe(E id, Owner& owner, void (Owner::*method)(T)) {
        SubscribeHandler(KeyOf(id), EventHandler<T>(owner, method));
    }

    template <EventId E>
    void UnSubscribe(E id, const EventHandler<>& handler) {
        if (auto* helper = HelperOf<>(KeyOf(id))) helper->UnSubscribe(handler);
    }
    template <class T, EventId E>
    void UnSubscribe(E id, const EventHandler<T>& handler) {
        if (auto* helper = HelperOf<T>(KeyOf(id))) helper->UnSubscribe(handler);
    }
    template <EventId E, class Owner>
    void UnSubscribe(E id, Owner& owner, void (Owner::*method)()) {
        UnSubscribe(id, EventHandler<>(owner, method));
    }
    template <class T, EventId E, class Owner>
    void UnSubscribe(E id, Owner& owner, void (Owner::*method)(T)) {
        UnSubscribe<T>(id, EventHandler<T>(owner, method));
    }
    // Removes every handler of the id; its kind stays.
    template <EventId E>
    void UnSubscribe(E id) {
        auto holder = _eventList.find(KeyOf(id));
        if (holder != _eventList.end()) holder->second->Dispose();
    }

    template <EventId E>
    void Publish(E id) {
        if (auto* helper = HelperOf<>(KeyOf(id))) helper->Publish();
    }
    template <class T, EventId E>
    void Publish(E id, T arg) {
        if (auto* helper = HelperOf<T>(KeyOf(id))) helper->Publish(arg);
    }

    // Removes every handler of every id and forgets the ids and their kinds.
    void UnSubscribeAll();

private:
    struct Key {
        std::type_index type;
        int64_t value;
        friend bool operator<(const Key& a, const Key& b) {
            return a.type != b.type ? a.type < b.type : a.value < b.value;
        }
    };

    template <EventId E>
    static Key KeyOf(E id) {
        return {std::type_index(typeid(E)), static_cast<int64_t>(id)};
    }
    template <class... Args>
    EventsHelper<Args...>* HelperOf(const Key& key) const {
        auto holder = _eventList.find(key);
        return holder == _eventList.end() ? nullptr : dynamic_cast<EventsHelper<Args...>*>(holder->second.get());
    }
    template <class... Args>
    void SubscribeHandler(const Key& key, const EventHandler<Args...>& handler) {
        auto holder = _eventList.find(key);
        if (holder == _eventList.end()) {
            holder = _eventList.emplace(key, std::make_unique<EventsHelper<Args...>>()).first;
        }
        // A holder of another kind ignores the subscription.
        if (auto* helper = dynamic_cast<EventsHelper<Args...>*>(holder->second.get())) helper->Subscribe(handler);
    }

    std::map<Key, std::unique_ptr<EventsHelperBase>> _eventList;
};

}  // namespace Tintora::Core
