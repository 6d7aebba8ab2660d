/*
 * Tears down objects and components at once, and offers the public calls that either do so or
 * queue it with the SceneManager. The order is: mark, disable, OnDestroy, detach from the owner,
 * release ids, free memory. Callbacks run in the middle of this and may destroy more, so liveness
 * is checked by id after each step that runs them.
 */
#include "engine/ObjectLifecycle.h"

#include <algorithm>

#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

namespace Engine {
namespace {
bool IsAlive(ObjectId id) { return ObjectRegistry::Resolve(id) != nullptr; }
}  // namespace

void ObjectLifecycle::DestroyObjectNow(SceneObject& object) {
    if (object._destroying) return;
    // Copied while the object surely exists: a callback may destroy an ancestor, which frees this
    // object too, and then only the id can be asked.
    const ObjectId id = object.Id();
    MarkDestroying(object);
    object.UpdateHierarchyFlags();
    object.SyncSubtree();  // OnDisable for everything enabled; routines stop
    if (!IsAlive(id)) return;
    CallOnDestroyInTree(object);
    if (!IsAlive(id)) return;
    std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
    // Ids go before the memory, so Refs into the tree already test false while destructors run.
    ReleaseTree(*owned);
    owned.reset();
}

void ObjectLifecycle::DestroyComponentNow(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    const ObjectId id = component.Id();
    component.SyncState();  // OnDisable if it was enabled
    if (!IsAlive(id)) return;
    component.CallOnDestroy();
    if (!IsAlive(id)) return;
    SceneObject& owner = *component._owner;
    auto& components = owner._components;
    const auto it = std::find_if(components.begin(), components.end(),
                                 [&component](const auto& item) { return item.get() == &component; });
    // Taken out of the list before it is freed, so the component's destructor does not run while
    // the owner still lists it.
    std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
    ++owner._componentsVersion;
    owner.RemoveMessageHandlers(component);
    owned->ReleaseId();
    owned.reset();
}

// Marks the whole subtree up front, so a callback that destroys an object inside it returns at
// once from DestroyObjectNow.
void ObjectLifecycle::MarkDestroying(SceneObject& object) {
    object._destroying = true;
    for (const auto& child : object._children) MarkDestroying(*child);
}

void ObjectLifecycle::CallOnDestroyInTree(SceneObject& object) {
    const ObjectId id = object.Id();
    for (size_t i = 0; i < object._components.size();) {
        const uint32_t version = object._componentsVersion;
        object._components[i]->CallOnDestroy();
        if (!IsAlive(id)) return;
        // A changed version means the list was altered during the call and the index may be off,
        // so the walk restarts at 0. Components already visited get CallOnDestroy again, which
        // must therefore be harmless when repeated.
        i = version == object._componentsVersion ? i + 1 : 0;
    }
    for (size_t i = 0; i < object._children.size();) {
        const uint32_t version = object._childrenVersion;
        CallOnDestroyInTree(*object._children[i]);
        if (!IsAlive(id)) return;
        i = version == object._childrenVersion ? i + 1 : 0;
    }
}

void ObjectLifecycle::ReleaseTree(SceneObject& object) {
    object.ReleaseId();
    for (const auto& component : object._components) component->ReleaseId();
    for (const auto& child : object._children) ReleaseTree(*child);
}

void Destroy(SceneObject& object) { object.GetScene().OwnerLoop().Scenes().QueueDestroy(Ref<Object>(object)); }
void Destroy(Component& component) { component.OwnerLoop().Scenes().QueueDestroy(Ref<Object>(component)); }
void DestroyImmediate(SceneObject& object) { ObjectLifecycle::DestroyObjectNow(object); }
void DestroyImmediate(Component& component) { ObjectLifecycle::DestroyComponentNow(component); }

void DontDestroyOnLoad(SceneObject& object) {
    if (object.Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects", &object);
        return;
    }
    object.GetScene().OwnerLoop().Scenes().MakePersistent(object);
}

}  // namespace Engine
