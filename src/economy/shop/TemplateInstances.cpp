#include "economy/shop/TemplateInstances.h"

namespace Tintora::Economy::TemplateInstances {

void ReleaseChildren(Engine::Prefabs& prefabs, Engine::SceneObject& parent) {
    for (size_t index = parent.ChildCount(); index > 0; --index) {
        if (Engine::SceneObject* child = parent.Child(index - 1)) {
            // Out of the layout at once; gone at the end of the frame.
            child->SetActive(false);
            prefabs.ReleaseInstance(*child);
        }
    }
}

}  // namespace Tintora::Economy::TemplateInstances
