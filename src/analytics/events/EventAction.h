#pragma once
// What recording an event hands back: the event with the campaign triggers registered for its
// name, to be run by the caller at once. Running it would offer a matching trigger's response
// (game parameters or an image message) to the handlers. This build has no source of campaign
// triggers, so every action is made empty (no triggers, no action store) and running it returns
// at once.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/events/GameEventTDL.h"

namespace Tintora::TintoraDL {

class ActionStore;

// A campaign trigger registered for an event name. None is ever registered in this build.
struct EventTrigger final {
    std::string eventName;
};

// Offered a trigger's response for the event; answers whether it took it.
using EventActionHandler = std::function<bool(const GameEventTDL&, const EventTrigger&)>;

class EventAction final {
public:
    // Shared by every empty action.
    static inline const std::vector<EventTrigger> EMPTY_TRIGGERS{};

    // An action for the event (or for no event) with no triggers, no action store and no handlers.
    static EventAction CreateEmpty(std::optional<GameEventTDL> gameEvent);

    // Offers the responses of the triggers to the handlers; without triggers it does nothing.
    void Run() const;
    void Add(EventActionHandler handler) { _handlers.push_back(std::move(handler)); }

    const std::optional<GameEventTDL>& Event() const { return _evnt; }
    const std::vector<EventTrigger>& Triggers() const { return *_triggers; }
    const ActionStore* Store() const { return _store; }
    size_t HandlerCount() const { return _handlers.size(); }

private:
    explicit EventAction(std::optional<GameEventTDL> gameEvent) : _evnt(std::move(gameEvent)) {}

    std::optional<GameEventTDL> _evnt;
    const std::vector<EventTrigger>* _triggers = &EMPTY_TRIGGERS;
    const ActionStore* _store = nullptr;
    std::vector<EventActionHandler> _handlers;
};

}  // namespace Tintora::TintoraDL
