/*
 * Builds object trees from registered builder functions, either at once or queued for a later
 * frame. Both ways meet in BuildRegistered, which checks the address, and Build, which runs the
 * builder under an inactive holder and moves the result to its place. Failure travels as a text in
 * the error parameter: empty means success. Instantiate logs that text, and Complete also passes
 * it to the operation.
 */
#include "engine/Prefabs.h"

#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
constexpr const char* HoldingObjectName = "Prefabs (building)";
}  // namespace

Prefabs::Prefabs(Loop& loop) : _loop(loop) {}

Prefabs::~Prefabs() {
    // Fails what is still queued, so code waiting on an operation gets an answer.
    for (const auto& pending : _pending) {
        pending.operation.Fail("Prefabs: instantiation of '" + pending.address + "' cancelled: the loop ended");
    }
}

bool Prefabs::Register(std::string address, PrefabBuilder builder) {
    if (address.empty() || !builder) {
        Log::Error("Prefabs: can't register '" + address + "': " +
                   (address.empty() ? "the address is empty" : "it has no builder"));
        return false;
    }
    // The first registration stays; a second one does not replace it.
    if (_builders.contains(address)) {
        Log::Error("Prefabs: address '" + address + "' is already registered");
        return false;
    }
    _builders.emplace(std::move(address), std::move(builder));
    return true;
}

InstantiateOperation Prefabs::InstantiateAsync(std::string address, SceneObject* parent) {
    auto operation = InstantiateOperation::Create();
    // The flag records that a parent was asked for. The Ref alone can't tell "no parent" from
    // "parent destroyed since", and the second must fail rather than build a root.
    _pending.push_back({std::move(address), Ref<SceneObject>(parent), parent != nullptr,
                        _loop.FrameTime().FrameCount(), operation});
    return operation;
}

void Prefabs::ReleaseInstance(SceneObject& instance) { Destroy(instance); }

void Prefabs::SetFailureForTests(const std::string& address, bool fail) {
    if (fail) {
        _failing.insert(address);
    } else {
        _failing.erase(address);
    }
}

void Prefabs::CompletePending() {
    if (_pending.empty()) return;
    const int64_t frame = _loop.FrameTime().FrameCount();
    // Taken out first: completion callbacks may request more, which wait for a later frame.
    std::vector<Pending> due;
    std::erase_if(_pending, [&](Pending& pending) {
        // A request made in frame 10 stays queued during frame 10, even if asked for before this
        // phase, and is taken in frame 11.
        if (pending.requestedFrame >= frame) return false;
        due.push_back(std::move(pending));
        return true;
    });
    for (const auto& pending : due) Complete(pending);
}

void Prefabs::Complete(const Pending& pending) {
    SceneObject* parent = pending.parent.Get();
    std::string error;
    Ref<SceneObject> instance;
    if (pending.hasParent && !parent) {
        error = "Prefabs: the parent for '" + pending.address + "' was destroyed before it was instantiated";
    } else {
        instance = BuildRegistered(pending.address, parent, error);
    }
    if (!error.empty()) {
        Log::Error(error);
        pending.operation.Fail(error);
        return;
    }
    pending.operation.Succeed(instance);
}

Ref<SceneObject> Prefabs::Instantiate(const std::string& address, SceneObject* parent) {
    std::string error;
    Ref<SceneObject> instance = BuildRegistered(address, parent, error);
    if (!error.empty()) Log::Error(error);
    return instance;
}

Ref<SceneObject> Prefabs::BuildRegistered(const std::string& address, SceneObject* parent, std::string& error) {
    if (!_builders.contains(address)) {
        error = "Prefabs: no prefab at address '" + address + "'";
    } else if (_failing.contains(address)) {
        error = "Prefabs: instantiation of '" + address + "' failed (set to fail for tests)";
    } else {
        return Build(address, parent, error);
    }
    return {};
}

Ref<SceneObject> Prefabs::Build(const std::string& address, SceneObject* parent, std::string& error) {
    Scene& scene = parent ? parent->GetScene() : _loop.Scenes().ActiveScene();
    SceneObject& holder = scene.CreateObject(HoldingObjectName);
    // Inactive before the builder runs, so components added beneath it are not woken while the
    // tree is half built.
    holder.SetActive(false);
    const Ref<SceneObject> holderRef(holder);
    // Held as Refs because the builder is free to destroy either object; the raw parent pointer is
    // only tested for null after that.
    const Ref<SceneObject> parentRef(parent);
    Ref<SceneObject> root;
    try {
        // The builder may register further prefabs while it runs: std::map does not move its
        // entries on insertion.
        root = Ref<SceneObject>(_builders.at(address)(holder));
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        error = "Prefabs: building '" + address + "' failed: " + exception.what();
    } catch (...) {
        Log::Exception(std::current_exception());
        error = "Prefabs: building '" + address + "' failed";
    }
    if (error.empty() && (!root || root->Parent() != holderRef.Get())) {
        error = "Prefabs: the builder of '" + address + "' must return an object it made under the given parent";
    }
    if (error.empty()) {
        // Null parent: a root of the holder's scene, the active one.
        SceneObject* target = parent ? parentRef.Get() : nullptr;
        if (parent && !target) {
            error = "Prefabs: the parent for '" + address + "' was destroyed while it was built";
        } else {
            // Takes the tree out of the holder, which is destroyed below with everything still in
            // it.
            root->SetParent(target);
        }
    }
    // Runs on success and failure alike. After a failure it also clears away whatever the builder
    // had already made under the holder.
    if (SceneObject* leftover = holderRef.Get()) DestroyImmediate(*leftover);
    if (!error.empty()) return {};
    return root;
}

}  // namespace Engine
