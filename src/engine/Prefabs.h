#pragma once
// Prefabs by address ("Popups/Message", "Screens/Lobby", ...): builder functions that make an
// object tree. InstantiateAsync completes on a later frame, in the Resume phase, with the root of
// the new tree or a failure with a clear error. The tree is built under a holding object that is
// inactive, then moved under the requested parent, so its components are woken (Awake / OnEnable)
// once the whole tree exists.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/tasks/AsyncOperation.h"

namespace Engine {

class SceneObject;
class Loop;

// Makes the tree under parent and returns its root.
using PrefabBuilder = std::function<SceneObject&(SceneObject& parent)>;
using InstantiateOperation = AsyncOperation<Ref<SceneObject>>;

class Prefabs final {
public:
    explicit Prefabs(Loop& loop);
    ~Prefabs();
    Prefabs(const Prefabs&) = delete;
    Prefabs& operator=(const Prefabs&) = delete;

    // Refused with an error log when the address is empty or taken, or the builder empty.
    bool Register(std::string address, PrefabBuilder builder);
    bool IsRegistered(const std::string& address) const { return _builders.contains(address); }

    // parent null: a root of the active scene. A parent destroyed before completion fails it.
    InstantiateOperation InstantiateAsync(std::string address, SceneObject* parent = nullptr);
    // Builds the tree now, under parent (null: a root of the active scene); null with an error
    // log when the address is not registered or the builder fails.
    Ref<SceneObject> Instantiate(const std::string& address, SceneObject* parent = nullptr);
    // Destroys the instance (at the end of the frame).
    void ReleaseInstance(SceneObject& instance);

    // Instantiations of this address fail while set.
    void SetFailureForTests(const std::string& address, bool fail);

    // Called by the loop in the Resume phase.
    void CompletePending();
    // Instantiations asked for that have not completed yet.
    size_t PendingCount() const { return _pending.size(); }

private:
    struct Pending {
        std::string address;
        Ref<SceneObject> parent;
        bool hasParent;
        int64_t requestedFrame;
        InstantiateOperation operation;
    };

    void Complete(const Pending& pending);
    Ref<SceneObject> BuildRegistered(const std::string& address, SceneObject* parent, std::string& error);
    Ref<SceneObject> Build(const std::string& address, SceneObject* parent, std::string& error);

    Loop& _loop;
    std::map<std::string, PrefabBuilder> _builders;
    std::set<std::string> _failing;
    std::vector<Pending> _pending;
};

}  // namespace Engine
