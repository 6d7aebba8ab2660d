/*
 * Registers one factory per storage class under its prefab address, which
 * SaveService::CreateStorages later instantiates and searches for its BaseStorage component.
 */
#include "core/save/SaveStoragePrefabs.h"

#include <string>

#include "core/save/GooglePlaySaveStorage.h"
#include "core/save/LocalSavedStorage.h"
#include "engine/SceneObject.h"

namespace Tintora::Core {
namespace {

// One object named after its storage class, carrying that storage.
template <class Storage>
void RegisterStoragePrefab(Engine::Prefabs& prefabs, std::string_view address, std::string objectName) {
    // The name is moved into the closure, because the closure outlives this call and builds a new
    // child of the given parent at each instantiation.
    prefabs.Register(std::string(address), [objectName = std::move(objectName)](Engine::SceneObject& parent) -> Engine::SceneObject& {
        Engine::SceneObject& object = parent.CreateChild(objectName);
        object.AddComponent<Storage>();
        return object;
    });
}

}  // namespace

void RegisterSaveStoragePrefabs(Engine::Prefabs& prefabs) {
    RegisterStoragePrefab<LocalSavedStorage>(prefabs, LocalSavedStoragePrefab, "LocalSavedStorage");
    RegisterStoragePrefab<GooglePlaySaveStorage>(prefabs, GooglePlaySaveStoragePrefab, "GooglePlaySaveStorage");
}

}  // namespace Tintora::Core
