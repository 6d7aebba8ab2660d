/*
 * Checks the registration before instantiating, so a missing template gives null instead of a
 * failed instantiation.
 */
#include "ui/layout/OptionalTemplate.h"

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"

namespace Tintora::UI {

Engine::SceneObject* OptionalTemplate(Engine::Prefabs& prefabs, const std::string& address, Engine::SceneObject& slot) {
    if (!prefabs.IsRegistered(address)) return nullptr;
    return prefabs.Instantiate(address, &slot).Get();
}

}  // namespace Tintora::UI
