#pragma once
// Delivering an event to the handlers of an object, or of its nearest parent that has one.
// Only enabled components of active objects take events. Handlers may destroy objects (their
// own included) while they run: the handlers of the object are gathered as Refs first.

#include <array>
#include <cstddef>
#include <vector>

#include "engine/GuardedCall.h"
#include "engine/SceneObject.h"

namespace Engine::UI::ExecuteEvents {

template <class Handler>
bool HasHandler(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component)) return true;
    }
    return false;
}

// The object itself or its nearest parent with a handler; null when none.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* start) {
    for (SceneObject* object = start; object; object = object->Parent()) {
        if (HasHandler<Handler>(*object)) return object;
    }
    return nullptr;
}

// An object holds few handlers of one kind: this many are gathered without allocating (events
// are delivered on every pointer frame), any more in a list.
constexpr size_t InlineHandlers = 8;

// Calls every handler of the object with call(handler); true when there was one.
template <class Handler, class Call>
bool Execute(SceneObject* target, Call&& call) {
    if (!target || !HasHandler<Handler>(*target)) return false;
    std::array<Ref<Component>, InlineHandlers> first;
    size_t firstCount = 0;
    std::vector<Ref<Component>> more;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* component = target->ComponentAt(i);
        if (!component->IsActiveAndEnabled() || !dynamic_cast<Handler*>(component)) continue;
        if (firstCount < first.size()) {
            first[firstCount++] = Ref<Component>(component);
        } else {
            more.emplace_back(component);
        }
    }
    auto deliver = [&call](const Ref<Component>& ref) {
        Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) return;
        CallGuarded(*component, [&] { call(*dynamic_cast<Handler*>(component)); });
    };
    for (size_t i = 0; i < firstCount; ++i) deliver(first[i]);
    for (const Ref<Component>& ref : more) deliver(ref);
    return true;
}

// Delivers to the nearest handler from start upwards; returns the object that took it.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* start, Call&& call) {
    SceneObject* target = GetEventHandler<Handler>(start);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace Engine::UI::ExecuteEvents
