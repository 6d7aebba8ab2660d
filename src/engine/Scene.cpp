#include "engine/Scene.h"

#include "engine/ObjectLifecycle.h"

namespace Engine {

Scene::Scene(Loop& loop, std::string name, int buildIndex, bool loaded)
    : _loop(&loop), _name(std::move(name)), _buildIndex(buildIndex), _loaded(loaded) {}

Scene::~Scene() { DestroyAllObjects(); }

SceneObject& Scene::CreateObject(std::string name) {
    auto object = SceneObject::Make(*this, std::move(name));
    SceneObject& made = *object;
    _roots.push_back(std::move(object));
    ++_rootsVersion;
    made.UpdateHierarchyFlags();
    return made;
}

void Scene::MarkLoaded() {
    _loaded = true;
    // Every flag first, so an Awake sees the whole scene active.
    for (const auto& root : _roots) root->UpdateHierarchyFlags();
    for (size_t i = 0; i < _roots.size();) {
        const uint32_t version = _rootsVersion;
        _roots[i]->SyncSubtree();
        i = version == _rootsVersion ? i + 1 : 0;
    }
}

void Scene::DestroyAllObjects() {
    // Last made goes first, which also keeps each removal at the end of the list. A root already
    // being destroyed (this runs from one of its callbacks) is left to that call.
    for (;;) {
        SceneObject* next = nullptr;
        for (auto it = _roots.rbegin(); it != _roots.rend(); ++it) {
            if (!(*it)->_destroying) {
                next = it->get();
                break;
            }
        }
        if (!next) return;
        ObjectLifecycle::DestroyObjectNow(*next);
    }
}

}  // namespace Engine
