#pragma once
// ObjectPool: keeps inactive copies of templates so that short-lived objects (tap effects, field
// effects) are reused instead of made and destroyed each time. A template is the address of a
// registered prefab. Objects handed out are "spawned", objects given back "recycled"; the
// components of a recycled object that implement IObjectPoolReusable reset themselves.
//
// One shared pool is reached through the static operations: the pool component stored when it
// was created, else one found in the scene, else a new object "ObjectPool". Pool lists are
// queues: spawning takes from the front, recycling appends. Copies in the lists are inactive
// children of the pool's object. Main thread only.
//
// The pool never hands out an object that is gone or on its way out: entries destroyed
// elsewhere are dropped when met, and an object the pool destroys itself (a second recycle,
// DestroyPooled) leaves every list at once.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/loading/SceneLoadingHandler.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Tintora::Core::Utils {

class IObjectPoolReusable {
public:
    virtual ~IObjectPoolReusable() = default;
    virtual void ClearForReuse() = 0;
};

using PoolTemplate = std::string;
using ObjectList = std::vector<Engine::SceneObject*>;

class ObjectPool : public Engine::Component {
public:
    enum class StartupPoolMode { WhenCreated = 0, AtFirstFrame = 1, CallManually = 2 };

    struct StartupPool {
        int size = 0;
        PoolTemplate prefab;
    };

    static constexpr const char* DefaultObjectName = "ObjectPool";

    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPool> startupPools;
    // Templates whose spawned objects go back to the pool when a scene load begins.
    std::vector<PoolTemplate> ReturnInPoolOnSceneLoading;

    // The shared pool (made on demand in the active scene).
    static ObjectPool& instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Recycles the spawned objects of the templates in ReturnInPoolOnSceneLoading; the handler
    // of a scene load's beginning, subscribed at the first frame when a scene-loading handler is
    // bound and unsubscribed when the pool is destroyed.
    void OnSceneLoadBegin();

    static void CreateStartupPools();
    static void CreatePool(const PoolTemplate& prefab, int initialPoolSize);

    static Engine::SceneObject* Spawn(const PoolTemplate& prefab, Engine::SceneObject* parent, Engine::Vector3 position,
                                      float rotationZ);
    static Engine::SceneObject* Spawn(const PoolTemplate& prefab, Engine::SceneObject* parent, Engine::Vector3 position) {
        return Spawn(prefab, parent, position, 0.0f);
    }
    static Engine::SceneObject* Spawn(const PoolTemplate& prefab, Engine::Vector3 position, float rotationZ) {
        return Spawn(prefab, nullptr, position, rotationZ);
    }
    static Engine::SceneObject* Spawn(const PoolTemplate& prefab, Engine::SceneObject* parent) {
        return Spawn(prefab, parent, Engine::Vector3::Zero(), 0.0f);
    }
    static Engine::SceneObject* Spawn(const PoolTemplate& prefab, Engine::Vector3 position) {
        return Spawn(prefab, nullptr, position, 0.0f);
    }
    static Engine::SceneObject* Spawn(const PoolTemplate& prefab) {
        return Spawn(prefab, nullptr, Engine::Vector3::Zero(), 0.0f);
    }

    // A spawned object goes back to its pool; any other object is destroyed at the end of the frame.
    static void Recycle(Engine::SceneObject* obj);
    static void RecycleAll(const PoolTemplate& prefab);
    static void RecycleAll();

    static bool IsSpawned(const Engine::SceneObject* obj);
    // Entries destroyed elsewhere count until a spawn meets them.
    static int CountPooled(const PoolTemplate& prefab);
    // Only objects that still exist.
    static int CountSpawned(const PoolTemplate& prefab);
    static int CountAllPooled();
    // Emptied first unless appendList; the live entries appended in list order.
    static ObjectList& GetPooled(const PoolTemplate& prefab, ObjectList& list, bool appendList = false);
    static ObjectList& GetSpawned(const PoolTemplate& prefab, ObjectList& list, bool appendList = false);

    // Destroys (at the end of the frame) every pooled copy of the template; the pool stays.
    static void DestroyPooled(const PoolTemplate& prefab);
    static void DestroyAll(const PoolTemplate& prefab);

private:
    Engine::Ref<Engine::Object> _sceneLoadingHandlerObject;
    Loading::ISceneLoadingHandler* _sceneLoadingHandler = nullptr;
    Engine::SubscriptionId _loadBeginSubscription{};
    using ObjectKey = uint64_t;
    struct Spawned {
        Engine::Ref<Engine::SceneObject> object;
        PoolTemplate prefab;
    };

    static ObjectKey KeyOf(const Engine::SceneObject& object);
    static bool IsMissing(const PoolTemplate& prefab);

    void CreatePoolHere(const PoolTemplate& prefab, int initialPoolSize);
    Engine::SceneObject* SpawnHere(const PoolTemplate& prefab, Engine::SceneObject* parent, Engine::Vector3 position,
                                   float rotationZ);
    Engine::SceneObject* TakeLiveCopy(std::deque<Engine::Ref<Engine::SceneObject>>& list);
    Engine::SceneObject* NewObject(const PoolTemplate& prefab, Engine::SceneObject* parent, Engine::Vector3 position,
                                   float rotationZ);
    void RecycleHere(Engine::SceneObject* obj);
    void RecycleInto(Engine::SceneObject& obj, const PoolTemplate& prefab);
    void RecycleAllHere(const PoolTemplate* prefab);
    void DestroyAndForget(Engine::SceneObject& obj);
    // The spawned objects of the template that still exist (null: of every template).
    void CollectSpawned(const PoolTemplate* prefab, ObjectList& into);

    std::map<PoolTemplate, std::deque<Engine::Ref<Engine::SceneObject>>> _pooledObjects;
    std::map<ObjectKey, Spawned> _spawnedObjects;
    bool _startupPoolsCreated = false;
};

}  // namespace Tintora::Core::Utils
