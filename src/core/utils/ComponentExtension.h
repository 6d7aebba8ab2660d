#pragma once
// Component lookups by walking the hierarchy with bounds on how far they go, and AddChild that
// hands back a component of the copy. Inactive objects are examined like active ones.

#include <deque>
#include <vector>

#include "core/utils/SceneObjectExtension.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace Tintora::Core::Utils {

inline constexpr int MaxObjectsSearchedInChildren = 1000;
inline constexpr int MaxParentsSearched = 100;

// Logged by every GetComponentInChildrenRecursive: the walk is slow on big trees.
void WarnRecursiveChildrenSearch();

// SceneObjectExtension's AddChild, then the copy's component of type T (null when it has none).
template <class T>
T* AddChild(Engine::SceneObject& holder, const Engine::PrefabBuilder& templateBuilder) {
    return AddChild(holder, templateBuilder).template GetComponent<T>();
}

// Breadth first from the component's own object; the first object with a T wins. At most
// MaxObjectsSearchedInChildren objects are examined.
template <class T>
T* GetComponentInChildrenRecursive(const Engine::Component& component) {
    WarnRecursiveChildrenSearch();
    std::deque<const Engine::SceneObject*> queue{&component.GameObject()};
    for (int examined = 0; examined < MaxObjectsSearchedInChildren && !queue.empty(); ++examined) {
        const Engine::SceneObject* object = queue.front();
        queue.pop_front();
        if (T* found = object->GetComponent<T>()) return found;
        for (size_t i = 0; i < object->ChildCount(); ++i) queue.push_back(object->Child(i));
    }
    return nullptr;
}

// The nearest ancestor of the component's object (the object itself excluded) that has a T,
// among at most MaxParentsSearched ancestors; null when none.
template <class T>
const Engine::SceneObject* NearestAncestorWith(const Engine::Component& component) {
    const Engine::SceneObject* ancestor = component.GameObject().Parent();
    for (int examined = 0; ancestor && examined < MaxParentsSearched; ++examined) {
        if (ancestor->GetComponent<T>()) return ancestor;
        ancestor = ancestor->Parent();
    }
    return nullptr;
}

// The first T on the nearest ancestor that has one.
template <class T>
T* GetComponentInParentRecursive(const Engine::Component& component) {
    const Engine::SceneObject* ancestor = NearestAncestorWith<T>(component);
    return ancestor ? ancestor->GetComponent<T>() : nullptr;
}

// All T components of the nearest ancestor that has at least one; empty when none.
template <class T>
std::vector<T*> GetComponentsInParentRecursive(const Engine::Component& component) {
    const Engine::SceneObject* ancestor = NearestAncestorWith<T>(component);
    return ancestor ? ancestor->GetComponents<T>() : std::vector<T*>{};
}

}  // namespace Tintora::Core::Utils
