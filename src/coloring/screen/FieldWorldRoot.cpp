/*
 * Passes the screen's enabling, disabling and destruction on to a world object outside its
 * hierarchy, with a per-frame check for an owner that has gone.
 */
#include "coloring/screen/FieldWorldRoot.h"

#include "engine/SceneObject.h"

namespace Tintora::Coloring {

void FieldWorldRoot::OnEnable() {
    if (Engine::SceneObject* world = _world.Get()) world->SetActive(true);
}

void FieldWorldRoot::OnDisable() {
    if (Engine::SceneObject* world = _world.Get()) world->SetActive(false);
}

void FieldWorldRoot::OnDestroy() {
    if (Engine::SceneObject* world = _world.Get()) Engine::Destroy(*world);
}

void DestroyedWithOwner::LateUpdate() {
    if (!_owner) Engine::Destroy(GameObject());
}

}  // namespace Tintora::Coloring
