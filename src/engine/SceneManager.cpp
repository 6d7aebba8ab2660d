/*
 * Holds one active and one persistent scene, and puts off queued destroys and scene loads until
 * RunDestroyStep. There the destroys run first, then the front load advances by at most one stage,
 * so queued loads complete one at a time in request order. A switch replaces only the active
 * scene, which is why roots moved by MakePersistent outlast it.
 */
#include "engine/SceneManager.h"

#include "engine/LoopServices.h"
#include "engine/ObjectLifecycle.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
constexpr double HalfwayProgress = 0.5;
constexpr const char* PersistentSceneName = "DontDestroyOnLoad";
}  // namespace

SceneManager::SceneManager(Loop& loop)
    : _loop(loop),
      _active(new Scene(loop, std::string(), Scene::NoBuildIndex, true)),
      _persistent(new Scene(loop, PersistentSceneName, Scene::NoBuildIndex, true)) {}

SceneManager::~SceneManager() { UnloadAll(); }

bool SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    if (buildIndex < 0 || !builder) {
        Log::Error("SceneManager: can't register scene '" + name + "' at build index " + std::to_string(buildIndex) +
                   (builder ? ": the index is negative" : ": it has no builder"));
        return false;
    }
    if (_registry.contains(buildIndex)) {
        Log::Error("SceneManager: build index " + std::to_string(buildIndex) + " already holds scene '" +
                   _registry[buildIndex].name + "'; '" + name + "' not registered");
        return false;
    }
    _registry.emplace(buildIndex, Registration{std::move(name), std::move(builder)});
    return true;
}

// The index isn't checked here. An unregistered one fails later, in AdvanceLoads, so a scene
// registered in the meantime is still found.
AsyncOperation<> SceneManager::LoadSceneAsync(int buildIndex) {
    auto operation = AsyncOperation<>::Create();
    _loads.push_back({buildIndex, Frame(), false, operation});
    return operation;
}

AsyncOperation<> SceneManager::LoadSceneByNameAsync(std::string_view sceneName) {
    // Registration refuses duplicate indices but not duplicate names; the first match in registry
    // order wins.
    for (const auto& [buildIndex, registration] : _registry) {
        if (registration.name == sceneName) return LoadSceneAsync(buildIndex);
    }
    const std::string error = "SceneManager: no scene named '" + std::string(sceneName) + "'";
    Log::Error(error);
    auto operation = AsyncOperation<>::Create();
    operation.Fail(error);
    return operation;
}

SceneObject* SceneManager::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    VisitLoadedObjects(
        [&found, name](const SceneObject& object) {
            if (object.Name() != name) return true;
            found = const_cast<SceneObject*>(&object);
            return false;
        },
        false);
    return found;
}

void SceneManager::QueueDestroy(Ref<Object> target) { _destroyQueue.push_back(target); }

void SceneManager::RunDestroyStep() {
    FlushDestroys();
    AdvanceLoads();
}

void SceneManager::FlushDestroys() {
    // Index loop: destroys queued by OnDestroy calls are done in this pass too.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        // A null target stays null through both casts and is skipped.
        Object* target = _destroyQueue[i].Get();
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            ObjectLifecycle::DestroyObjectNow(*object);
        } else if (auto* component = dynamic_cast<Component*>(target)) {
            ObjectLifecycle::DestroyComponentNow(*component);
        }
    }
    _destroyQueue.clear();
}

// Each stage needs a later frame than the one before. With one step a frame, a load requested in
// frame 10 reports 0.5 in frame 11 and switches in frame 12; one queued behind it reports in 13
// and switches in 14.
void SceneManager::AdvanceLoads() {
    if (_loads.empty() || Frame() <= _loads.front().stageFrame) return;
    PendingLoad& load = _loads.front();
    const auto registration = _registry.find(load.buildIndex);
    if (registration == _registry.end()) {
        const std::string error = "SceneManager: no scene at build index " + std::to_string(load.buildIndex);
        Log::Error(error);
        const AsyncOperation<> operation = load.operation;
        _loads.pop_front();
        operation.Fail(error);
        return;
    }
    if (!load.halfway) {
        load.halfway = true;
        load.stageFrame = Frame();
        load.operation.ReportProgress(HalfwayProgress);
        return;
    }
    // Copied out because pop_front destroys the entry that load refers to. Popping before the
    // switch means that loads requested by the builder or an event handler join a queue this one
    // has already left.
    const AsyncOperation<> operation = load.operation;
    const int buildIndex = load.buildIndex;
    _loads.pop_front();
    SwitchTo(registration->second, buildIndex, operation);
}

void SceneManager::SwitchTo(const Registration& registration, int buildIndex, const AsyncOperation<>& operation) {
    // The new scene is active before the old one is torn down, so anything made by an OnDestroy
    // lands in it rather than in a dying scene.
    std::unique_ptr<Scene> old = std::exchange(_active, std::unique_ptr<Scene>(new Scene(_loop, registration.name, buildIndex, false)));
    // The emptied scene lives until this function returns, because _activeSceneChanged still
    // passes a reference to it.
    old->DestroyAllObjects();
    std::string error;
    try {
        registration.builder(*_active);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        error = "SceneManager: building scene '" + registration.name + "' failed: " + exception.what();
    } catch (...) {
        Log::Exception(std::current_exception());
        error = "SceneManager: building scene '" + registration.name + "' failed";
    }
    // Also reached after a failed build: what the builder made before throwing stays in the active
    // scene, both events are raised, and only the operation carries the error.
    _active->MarkLoaded();
    _activeSceneChanged.Raise(*old, *_active);
    _sceneLoaded.Raise(*_active);
    if (error.empty()) {
        operation.Succeed();
    } else {
        operation.Fail(error);
    }
}

void SceneManager::MakePersistent(SceneObject& root) {
    if (&root.GetScene() == _persistent.get()) return;
    std::unique_ptr<SceneObject> owned = root.DetachFromOwner();
    _persistent->_roots.push_back(std::move(owned));
    // A new root must change the version, which Scene::MarkLoaded compares to notice that the list
    // changed during its walk.
    ++_persistent->_rootsVersion;
    root.MoveToScene(*_persistent);
    root.UpdateHierarchyFlags();
    root.SyncSubtree();
}

// The queue is looked at afresh each round, so a load requested while Fail runs is cancelled too.
void SceneManager::UnloadAll() {
    while (!_loads.empty()) {
        const AsyncOperation<> operation = _loads.front().operation;
        const int buildIndex = _loads.front().buildIndex;
        _loads.pop_front();
        operation.Fail("SceneManager: load of build index " + std::to_string(buildIndex) + " cancelled: the loop ended");
    }
    _active->DestroyAllObjects();
    _persistent->DestroyAllObjects();
    // Comes last because OnDestroy calls may queue further destroys; these are dropped, not run.
    _destroyQueue.clear();
}

int64_t SceneManager::Frame() const { return _loop.FrameTime().FrameCount(); }

}  // namespace Engine
