/*
 * Gives each object a single shared relay, so several listeners can subscribe to the same entries.
 */
#include "ui/widgets/PointerEventRelay.h"

#include "engine/SceneObject.h"

namespace Tintora::UI {

PointerEventRelay& PointerEventRelay::Of(Engine::SceneObject& object) {
    if (auto* relay = object.GetComponent<PointerEventRelay>()) return *relay;
    return object.AddComponent<PointerEventRelay>();
}

}  // namespace Tintora::UI
