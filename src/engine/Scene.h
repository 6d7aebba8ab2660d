#pragma once
// A scene: a name, a build index and the root objects it owns. Scenes are made and switched by
// the SceneManager; game code makes objects in one with CreateObject (or SceneObject::Create).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"

namespace Engine {

class Loop;

class Scene final {
public:
    static constexpr int NoBuildIndex = -1;

    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int BuildIndex() const { return _buildIndex; }
    // False while its builder runs: objects made then are woken once the scene is built.
    bool IsLoaded() const { return _loaded; }
    Loop& OwnerLoop() const { return *_loop; }

    SceneObject& CreateObject(std::string name);
    size_t RootCount() const { return _roots.size(); }
    SceneObject* Root(size_t index) const { return index < _roots.size() ? _roots[index].get() : nullptr; }

    // Depth-first walk of every object; visit returns false to stop.
    template <class Visit>
    bool VisitObjects(Visit&& visit, bool includeInactive) const {
        for (const auto& root : _roots) {
            if (!root->VisitTree(visit, includeInactive)) return false;
        }
        return true;
    }

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class ObjectLifecycle;

    Scene(Loop& loop, std::string name, int buildIndex, bool loaded);
    void MarkLoaded();
    void DestroyAllObjects();

    Loop* _loop;
    std::string _name;
    int _buildIndex;
    bool _loaded;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    uint32_t _rootsVersion = 0;
};

}  // namespace Engine
