/*
 * Reuses copies of prefabs instead of building a new object for each spawn. Two records hold the
 * state: _pooledObjects has a queue of idle copies per template, and _spawnedObjects maps an
 * object's key to the object and its template. SpawnHere moves a copy from the first to the second
 * and RecycleInto moves it back; the static methods reach both through instance(). Objects are
 * held by Ref, so one destroyed elsewhere leaves an empty entry, which spawning and the listing
 * methods pass over.
 */
#include "core/utils/ObjectPool.h"

#include "core/services/ServiceLocator.h"
#include "core/utils/SceneObjectExtension.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/tween/TransformSpace.h"

namespace Tintora::Core::Utils {
namespace {

constexpr const char* BuildingHolderName = "ObjectPoolBuilding";
constexpr const char* RecycleMissingWarning = "ObjectPool:Recycle obj or template is missing";

// Kept in the run context instead of a static variable, so the remembered pool belongs to the
// current run.
struct PoolState {
    Engine::Ref<ObjectPool> instance;
};

PoolState& State() { return Engine::RunContext::Current().State<PoolState>(); }

std::string TemplateText(const PoolTemplate& prefab) { return prefab.empty() ? "NULL" : prefab; }

}  // namespace

// Tries the remembered pool, then one already in the scene, and at last makes one on a new object.
// A remembered pool that was destroyed reads as null, so the next call finds or builds a
// replacement.
ObjectPool& ObjectPool::instance() {
    if (ObjectPool* stored = State().instance.Get()) return *stored;
    if (ObjectPool* found = Engine::FindObjectOfType<ObjectPool>(true)) {
        State().instance = found;
        return *found;
    }
    Engine::SceneObject& object = Engine::SceneObject::Create(DefaultObjectName);
    object.GetTransform() = Engine::Transform{};
    ObjectPool& pool = object.AddComponent<ObjectPool>();
    State().instance = &pool;
    return pool;
}


void ObjectPool::Awake() {
    // Set before the startup pools are made, because CreateStartupPools finds its pool through
    // instance().
    State().instance = this;
    if (startupPoolMode == StartupPoolMode::WhenCreated) CreateStartupPools();
}

void ObjectPool::Start() {
    if (startupPoolMode == StartupPoolMode::AtFirstFrame) CreateStartupPools();
    Engine::Object* bound = Core::ServiceLocator::Get(Core::ServiceTypeOf<Loading::ISceneLoadingHandler>(), true);
    auto* handler = bound ? dynamic_cast<Loading::ISceneLoadingHandler*>(bound) : nullptr;
    if (!handler) return;
    // The interface pointer can't tell whether its object still exists, so a Ref to the same
    // object is kept beside it for OnDestroy to check.
    _sceneLoadingHandlerObject = Engine::Ref<Engine::Object>(bound);
    _sceneLoadingHandler = handler;
    _loadBeginSubscription = handler->LoadBeginEvent().Subscribe([this] { OnSceneLoadBegin(); });
}

void ObjectPool::OnDestroy() {
    // Only the remembered pool clears the reference; destroying another one leaves it in place.
    if (State().instance.Get() == this) State().instance.Reset();
    // The handler's callback captured this, so it has to be removed before the pool goes, unless
    // the handler is already gone.
    if (_sceneLoadingHandler && _sceneLoadingHandlerObject) {
        _sceneLoadingHandler->LoadBeginEvent().Unsubscribe(_loadBeginSubscription);
    }
    _sceneLoadingHandler = nullptr;
}

void ObjectPool::OnSceneLoadBegin() {
    for (const PoolTemplate& prefab : ReturnInPoolOnSceneLoading) {
        if (!prefab.empty()) RecycleAllHere(&prefab);
    }
}

ObjectPool::ObjectKey ObjectPool::KeyOf(const Engine::SceneObject& object) {
    const Engine::ObjectId id = object.Id();
    // The index fills the high 32 bits and the generation the low ones: index 2 with generation 5
    // gives 0x0000000200000005. Ids that share an index but differ in generation therefore get
    // different keys.
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

bool ObjectPool::IsMissing(const PoolTemplate& prefab) {
    Engine::Loop* loop = Engine::Loop::Current();
    // A missing loop also counts as a missing template, which is why code past this check uses
    // Loop::Current() without testing it.
    return prefab.empty() || !loop || !loop->PrefabRegistry().IsRegistered(prefab);
}

// ---- Pools ----

void ObjectPool::CreateStartupPools() {
    ObjectPool& pool = instance();
    // The flag belongs to the pool, so startup pools are made once for it, whichever caller comes
    // first.
    if (pool._startupPoolsCreated) return;
    pool._startupPoolsCreated = true;
    for (const StartupPool& entry : pool.startupPools) pool.CreatePoolHere(entry.prefab, entry.size);
}

void ObjectPool::CreatePool(const PoolTemplate& prefab, int initialPoolSize) {
    instance().CreatePoolHere(prefab, initialPoolSize);
}

void ObjectPool::CreatePoolHere(const PoolTemplate& prefab, int initialPoolSize) {
    // An existing pool is not topped up: asking for 10 when the template already has a pool of 3
    // changes nothing.
    if (IsMissing(prefab) || _pooledObjects.contains(prefab)) return;
    // The entry is created even for a size of 0, and from then on the template counts as having a
    // pool.
    auto& list = _pooledObjects[prefab];
    if (initialPoolSize <= 0) return;
    // Copies are built under an inactive holder, so none of them wakes before it is spawned.
    Engine::SceneObject& building = GameObject().CreateChild(BuildingHolderName);
    building.SetActive(false);
    Engine::Prefabs& prefabs = Engine::Loop::Current()->PrefabRegistry();
    while (static_cast<int>(list.size()) < initialPoolSize) {
        Engine::SceneObject* copy = prefabs.Instantiate(prefab, &building).Get();
        // A copy that can't be made ends the filling with a smaller pool; the holder is still
        // removed below.
        if (!copy) break;
        // Switched off before it leaves the inactive holder, since moving it out while active
        // could wake it.
        copy->SetActive(false);
        copy->SetParent(&GameObject());
        copy->GetTransform().position = Engine::Vector3::Zero();
        copy->GetTransform().rotationZ = 0.0f;
        list.emplace_back(copy);
    }
    // Comes after the loop has moved every finished copy out, because children go with their
    // parent.
    Engine::DestroyImmediate(building);
}

// ---- Spawning ----

Engine::SceneObject* ObjectPool::Spawn(const PoolTemplate& prefab, Engine::SceneObject* parent,
                                       Engine::Vector3 position, float rotationZ) {
    return instance().SpawnHere(prefab, parent, position, rotationZ);
}

Engine::SceneObject* ObjectPool::SpawnHere(const PoolTemplate& prefab, Engine::SceneObject* parent,
                                           Engine::Vector3 position, float rotationZ) {
    if (IsMissing(prefab)) {
        Engine::Log::Error("ObjectPool: can't spawn, the template " + TemplateText(prefab) + " is missing", this);
        return nullptr;
    }
    auto found = _pooledObjects.find(prefab);
    if (found == _pooledObjects.end()) {
        // The first spawn of a template without a pool builds two copies: one stays idle in the
        // new pool and the caller gets the other.
        CreatePoolHere(prefab, 1);
        return NewObject(prefab, parent, position, rotationZ);
    }
    Engine::SceneObject* obj = TakeLiveCopy(found->second);
    if (!obj) return NewObject(prefab, parent, position, rotationZ);
    obj->SetParent(parent);
    obj->GetTransform().position = position;
    obj->GetTransform().rotationZ = rotationZ;
    // Switched on last, so code that reacts to activation finds the parent and position already
    // set.
    obj->SetActive(true);
    _spawnedObjects[KeyOf(*obj)] = {obj, prefab};
    return obj;
}

// Takes from the front while RecycleInto adds at the back, so the copy idle the longest is reused
// first. Dead entries are dropped on the way, and null tells the caller to build a new copy.
Engine::SceneObject* ObjectPool::TakeLiveCopy(std::deque<Engine::Ref<Engine::SceneObject>>& list) {
    while (!list.empty()) {
        Engine::SceneObject* obj = list.front().Get();
        list.pop_front();
        if (obj) return obj;
    }
    return nullptr;
}

Engine::SceneObject* ObjectPool::NewObject(const PoolTemplate& prefab, Engine::SceneObject* parent,
                                           Engine::Vector3 position, float rotationZ) {
    if (IsMissing(prefab)) {
        Engine::Log::Error("ObjectPool:NewObject the template " + TemplateText(prefab) + " is missing", this);
        return nullptr;
    }
    Engine::SceneObject* obj = Engine::Loop::Current()->PrefabRegistry().Instantiate(prefab, parent).Get();
    if (!obj) return nullptr;
    Engine::SetWorldPosition(*obj, position);
    // The transform's rotation is relative to the parent, so the parent's share is taken off: a
    // wanted 90 under a parent at 30 stores 60.
    obj->GetTransform().rotationZ = rotationZ - (obj->Parent() ? WorldRotationZ(*obj->Parent()) : 0.0f);
    _spawnedObjects[KeyOf(*obj)] = {obj, prefab};
    return obj;
}

// ---- Recycling ----

void ObjectPool::Recycle(Engine::SceneObject* obj) { instance().RecycleHere(obj); }

void ObjectPool::RecycleHere(Engine::SceneObject* obj) {
    if (!obj) {
        Engine::Log::Warning(RecycleMissingWarning, this);
        return;
    }
    auto spawned = _spawnedObjects.find(KeyOf(*obj));
    // An object not recorded as spawned is destroyed, not pooled. That covers objects the pool
    // didn't make and also a copy recycled a second time.
    if (spawned == _spawnedObjects.end()) {
        DestroyAndForget(*obj);
        return;
    }
    // Has to be a copy: RecycleInto erases the entry that holds this string while still using its
    // parameter.
    const PoolTemplate prefab = spawned->second.prefab;
    RecycleInto(*obj, prefab);
}

void ObjectPool::RecycleInto(Engine::SceneObject& obj, const PoolTemplate& prefab) {
    if (prefab.empty()) {
        Engine::Log::Warning(RecycleMissingWarning, this);
        return;
    }
    // Both records change before the ClearForReuse calls, so during them the object already counts
    // as pooled and no longer as spawned.
    _pooledObjects[prefab].emplace_back(&obj);
    _spawnedObjects.erase(KeyOf(obj));
    const Engine::Ref<Engine::SceneObject> alive(obj);
    for (IObjectPoolReusable* reusable : obj.GetComponents<IObjectPoolReusable>()) reusable->ClearForReuse();
    // A reset that destroyed the object leaves a dead entry, skipped by the next spawn.
    if (!alive) return;
    obj.SetParent(&GameObject());
    obj.SetActive(false);
}

void ObjectPool::RecycleAll(const PoolTemplate& prefab) { instance().RecycleAllHere(&prefab); }

void ObjectPool::RecycleAll() { instance().RecycleAllHere(nullptr); }

void ObjectPool::RecycleAllHere(const PoolTemplate* prefab) {
    // The objects are collected first because RecycleInto erases from _spawnedObjects, which must
    // not happen while that map is being walked.
    ObjectList recycling;
    CollectSpawned(prefab, recycling);
    // Entries of objects destroyed elsewhere go too.
    std::erase_if(_spawnedObjects, [](const auto& entry) { return !entry.second.object; });
    for (Engine::SceneObject* obj : recycling) {
        // Looked up again because an earlier object's ClearForReuse may have recycled this one
        // already; without the check it would be queued twice.
        const auto spawned = _spawnedObjects.find(KeyOf(*obj));
        if (spawned != _spawnedObjects.end()) RecycleInto(*obj, PoolTemplate(spawned->second.prefab));
    }
}

void ObjectPool::DestroyAndForget(Engine::SceneObject& obj) {
    const Engine::Ref<Engine::SceneObject> target(obj);
    // The object's template isn't known here, so every queue is searched. Engine::Destroy acts at
    // the end of the frame, and an entry left behind could be spawned until then.
    for (auto& [prefab, list] : _pooledObjects) {
        std::erase_if(list, [&target](const Engine::Ref<Engine::SceneObject>& entry) { return entry == target; });
    }
    _spawnedObjects.erase(KeyOf(obj));
    Engine::Destroy(obj);
}

// ---- Queries ----

bool ObjectPool::IsSpawned(const Engine::SceneObject* obj) {
    if (!obj) return false;
    return instance()._spawnedObjects.contains(KeyOf(*obj));
}

int ObjectPool::CountPooled(const PoolTemplate& prefab) {
    const auto& pools = instance()._pooledObjects;
    const auto found = pools.find(prefab);
    // Counts queue entries as they stand, dead ones included, while GetPooled lists only live
    // objects; the two can differ.
    return found == pools.end() ? 0 : static_cast<int>(found->second.size());
}

int ObjectPool::CountSpawned(const PoolTemplate& prefab) {
    ObjectList spawned;
    instance().CollectSpawned(&prefab, spawned);
    return static_cast<int>(spawned.size());
}

int ObjectPool::CountAllPooled() {
    int count = 0;
    for (const auto& [prefab, list] : instance()._pooledObjects) count += static_cast<int>(list.size());
    return count;
}

ObjectList& ObjectPool::GetPooled(const PoolTemplate& prefab, ObjectList& list, bool appendList) {
    // Happens before the lookup, so a template without a pool still gives an empty list unless
    // appending.
    if (!appendList) list.clear();
    const auto& pools = instance()._pooledObjects;
    const auto found = pools.find(prefab);
    if (found == pools.end()) return list;
    for (const Engine::Ref<Engine::SceneObject>& entry : found->second) {
        if (Engine::SceneObject* obj = entry.Get()) list.push_back(obj);
    }
    return list;
}

ObjectList& ObjectPool::GetSpawned(const PoolTemplate& prefab, ObjectList& list, bool appendList) {
    if (!appendList) list.clear();
    instance().CollectSpawned(&prefab, list);
    return list;
}

void ObjectPool::CollectSpawned(const PoolTemplate* prefab, ObjectList& into) {
    for (const auto& [key, spawned] : _spawnedObjects) {
        // A null prefab lets every template through, which is how RecycleAll without an argument
        // works.
        if (prefab && spawned.prefab != *prefab) continue;
        if (Engine::SceneObject* obj = spawned.object.Get()) into.push_back(obj);
    }
}

// ---- Destruction ----

void ObjectPool::DestroyPooled(const PoolTemplate& prefab) {
    auto& pools = instance()._pooledObjects;
    const auto found = pools.find(prefab);
    if (found == pools.end()) return;
    for (const Engine::Ref<Engine::SceneObject>& entry : found->second) {
        if (Engine::SceneObject* obj = entry.Get()) Engine::Destroy(*obj);
    }
    // The emptied queue stays in the map, so the template still has a pool: CreatePool does
    // nothing for it, and the next spawn builds a single copy.
    found->second.clear();
}

void ObjectPool::DestroyAll(const PoolTemplate& prefab) {
    // Recycling comes first so that spawned copies are in the queue when DestroyPooled empties it;
    // their ClearForReuse still runs.
    RecycleAll(prefab);
    DestroyPooled(prefab);
}

}  // namespace Tintora::Core::Utils
