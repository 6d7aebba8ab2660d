#pragma once
// The drag handlers of other components that a nested scroll view hands a drag to: each of the
// four drag steps goes to every handler of its kind that still exists.

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Tintora::UI {

class HandedDragHandlers final {
public:
    // For each kind, the handlers on the nearest ancestor of the component that has one.
    void CollectFromParents(const Engine::Component& component);
    // Every handler on the object's components.
    void CollectFromObject(const Engine::SceneObject& object);

    void InitializePotentialDrag(Engine::UI::PointerEventData& eventData) const;
    void BeginDrag(Engine::UI::PointerEventData& eventData) const;
    void Drag(Engine::UI::PointerEventData& eventData) const;
    void EndDrag(Engine::UI::PointerEventData& eventData) const;

private:
    using Handlers = std::vector<Engine::Ref<Engine::Component>>;

    Handlers _initializePotentialDrag;
    Handlers _beginDrag;
    Handlers _drag;
    Handlers _endDrag;
};

}  // namespace Tintora::UI
