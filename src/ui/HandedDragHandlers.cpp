/*
 * Gathers drag handlers, either from a component's ancestors or from one object, and replays the
 * drag steps to them. Each kind has its own list, because a component may implement some of the
 * interfaces and not others. The lists hold component Refs instead of interface pointers, so a
 * handler destroyed after collection is skipped. Collecting again replaces all four lists.
 */
#include "ui/HandedDragHandlers.h"

#include "core/utils/ComponentExtension.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventInterfaces.h"

namespace Tintora::UI {
namespace {

using Handlers = std::vector<Engine::Ref<Engine::Component>>;

template <class Handler>
Handlers AsComponents(const std::vector<Handler*>& found) {
    Handlers handlers;
    for (Handler* handler : found) {
        // The interface pointer is cross-cast to its component, the type a Ref here can follow; a
        // handler that is not a component is left out.
        if (auto* component = dynamic_cast<Engine::Component*>(handler)) handlers.emplace_back(component);
    }
    return handlers;
}

template <class Handler, class Call>
void ForEachLive(const Handlers& handlers, Call&& call) {
    for (const Engine::Ref<Engine::Component>& entry : handlers) {
        // A destroyed component gives a null pointer, and dynamic_cast of null is null, so one
        // test covers both cases. A handler must not trigger a new collection on this object
        // during the call, as that would replace the vector being walked.
        if (auto* handler = dynamic_cast<Handler*>(entry.Get())) call(*handler);
    }
}

}  // namespace

void HandedDragHandlers::CollectFromParents(const Engine::Component& component) {
    using namespace Engine::UI;
    // Each kind is searched separately, so the four lists may come from different ancestors.
    _initializePotentialDrag = AsComponents(Core::Utils::GetComponentsInParentRecursive<IInitializePotentialDragHandler>(component));
    _beginDrag = AsComponents(Core::Utils::GetComponentsInParentRecursive<IBeginDragHandler>(component));
    _drag = AsComponents(Core::Utils::GetComponentsInParentRecursive<IDragHandler>(component));
    _endDrag = AsComponents(Core::Utils::GetComponentsInParentRecursive<IEndDragHandler>(component));
}

void HandedDragHandlers::CollectFromObject(const Engine::SceneObject& object) {
    using namespace Engine::UI;
    _initializePotentialDrag = AsComponents(object.GetComponents<IInitializePotentialDragHandler>());
    _beginDrag = AsComponents(object.GetComponents<IBeginDragHandler>());
    _drag = AsComponents(object.GetComponents<IDragHandler>());
    _endDrag = AsComponents(object.GetComponents<IEndDragHandler>());
}

void HandedDragHandlers::InitializePotentialDrag(Engine::UI::PointerEventData& eventData) const {
    ForEachLive<Engine::UI::IInitializePotentialDragHandler>(
        _initializePotentialDrag, [&](auto& handler) { handler.OnInitializePotentialDrag(eventData); });
}

void HandedDragHandlers::BeginDrag(Engine::UI::PointerEventData& eventData) const {
    ForEachLive<Engine::UI::IBeginDragHandler>(_beginDrag, [&](auto& handler) { handler.OnBeginDrag(eventData); });
}

void HandedDragHandlers::Drag(Engine::UI::PointerEventData& eventData) const {
    ForEachLive<Engine::UI::IDragHandler>(_drag, [&](auto& handler) { handler.OnDrag(eventData); });
}

void HandedDragHandlers::EndDrag(Engine::UI::PointerEventData& eventData) const {
    ForEachLive<Engine::UI::IEndDragHandler>(_endDrag, [&](auto& handler) { handler.OnEndDrag(eventData); });
}

}  // namespace Tintora::UI
