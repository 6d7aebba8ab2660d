#pragma once
// Finding objects in the loaded scenes of the current loop: the active scene, then the objects
// kept across loads. Null / empty when no loop is running.

#include <string_view>
#include <vector>

#include "engine/LoopServices.h"
#include "engine/SceneManager.h"

namespace Engine {

// The first object with this name that is active in the hierarchy.
inline SceneObject* Find(std::string_view name) {
    Loop* loop = Loop::Current();
    return loop ? loop->Scenes().FindObject(name) : nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    if (Loop* loop = Loop::Current()) {
        loop->Scenes().VisitLoadedObjects(
            [&found](const SceneObject& object) {
                for (size_t i = 0; i < object.ComponentCount(); ++i) {
                    if (auto* match = dynamic_cast<T*>(object.ComponentAt(i))) found.push_back(match);
                }
                return true;
            },
            includeInactive);
    }
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    if (Loop* loop = Loop::Current()) {
        loop->Scenes().VisitLoadedObjects(
            [&found](const SceneObject& object) {
                found = object.GetComponent<T>();
                return found == nullptr;
            },
            includeInactive);
    }
    return found;
}

}  // namespace Engine
