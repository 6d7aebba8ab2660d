#pragma once
// The scenes of one loop: the active scene, the scene of objects kept across loads, and the
// builders registered per build index (0 start-up, 1 main; the start-up table registers them).
//
// LoadSceneAsync completes two frames after the request (progress 0, then 0.5, then 1), in the
// Destroy step of the frame: the old scene's objects are destroyed (OnDisable / OnDestroy)
// except the kept ones, the new scene is built, its objects are woken (Awake / OnEnable), then
// ActiveSceneChanged(old, new) and SceneLoaded(new) are raised. Loads run one after the other.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/tasks/AsyncOperation.h"

namespace Engine {

class Loop;

class SceneManager final {
public:
    static constexpr int StartupSceneIndex = 0;
    static constexpr int MainSceneIndex = 1;
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Loop& loop);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Refused with an error log when the index is negative or taken, or the builder empty.
    bool RegisterScene(int buildIndex, std::string name, Builder builder);
    bool HasScene(int buildIndex) const { return _registry.contains(buildIndex); }
    // An index with no builder fails (on a later frame) with an error log; the scene stays.
    AsyncOperation<> LoadSceneAsync(int buildIndex);
    // The same for the scene registered under sceneName; a name no scene has fails at once
    // with an error log.
    AsyncOperation<> LoadSceneByNameAsync(std::string_view sceneName);

    // A scene load asked for has not completed yet.
    bool IsLoading() const { return !_loads.empty(); }
    // Before the first load, an empty scene with no build index.
    Scene& ActiveScene() const { return *_active; }
    // Where DontDestroyOnLoad moves objects.
    Scene& PersistentScene() const { return *_persistent; }

    EventSource<const Scene&, const Scene&>& ActiveSceneChanged() { return _activeSceneChanged; }
    EventSource<const Scene&>& SceneLoaded() { return _sceneLoaded; }

    // Walks the active scene, then the kept objects; visit returns false to stop.
    template <class Visit>
    bool VisitLoadedObjects(Visit&& visit, bool includeInactive) const {
        return _active->VisitObjects(visit, includeInactive) && _persistent->VisitObjects(visit, includeInactive);
    }
    // First active object with this name.
    SceneObject* FindObject(std::string_view name) const;

    // ---- Called by the kernel ----
    void QueueDestroy(Ref<Object> target);
    // The Destroy step of the frame: deferred destroys, then a due scene switch.
    void RunDestroyStep();
    void MakePersistent(SceneObject& root);
    // Destroys every object of every scene; pending loads fail.
    void UnloadAll();

private:
    struct Registration {
        std::string name;
        Builder builder;
    };
    struct PendingLoad {
        int buildIndex;
        int64_t stageFrame;
        bool halfway;
        AsyncOperation<> operation;
    };

    void FlushDestroys();
    void AdvanceLoads();
    void SwitchTo(const Registration& registration, int buildIndex, const AsyncOperation<>& operation);
    int64_t Frame() const;

    Loop& _loop;
    std::map<int, Registration> _registry;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::deque<PendingLoad> _loads;
    std::vector<Ref<Object>> _destroyQueue;
    EventSource<const Scene&, const Scene&> _activeSceneChanged;
    EventSource<const Scene&> _sceneLoaded;
};

}  // namespace Engine
