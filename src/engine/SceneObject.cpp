/*
 * Keeps the object tree, its active flags and its components in step while callbacks may change
 * all three. A move edits the owning lists and bumps their versions, recomputes the flags of the
 * subtree without calling out, and only then lets components catch up in SyncSubtree, where
 * callbacks run. OwnerList picks the owning list from _parent, so _parent must name the real owner
 * whenever a list is looked up.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace Engine {
namespace {
bool IsAlive(ObjectId id) { return ObjectRegistry::Resolve(id) != nullptr; }
}  // namespace

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

std::unique_ptr<SceneObject> SceneObject::Make(Scene& scene, std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(scene, std::move(name)));
}

SceneObject::~SceneObject() {
    // Left to the language, members would go in reverse order of declaration, children before
    // components; the explicit clears below turn that round.
    ReleaseId();
    // Components go first, while the object and its scene are still whole.
    _components.clear();
    _children.clear();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    Loop* loop = Loop::Current();
    if (!loop) throw std::logic_error("SceneObject::Create: no loop is running to own '" + name + "'");
    return loop->Scenes().ActiveScene().CreateObject(std::move(name));
}

// The child takes its parent's scene. Flags are enough here: with no components yet there is
// nothing to sync, and AttachComponent syncs each one as it comes.
SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = Make(*_scene, std::move(name));
    SceneObject& made = *child;
    made._parent = this;
    _children.push_back(std::move(child));
    ++_childrenVersion;
    made.UpdateHierarchyFlags();
    return made;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Flags of the whole subtree are settled before the first callback, so a callback never sees a
    // half-updated tree. A child switched off itself stays inactive when its parent is switched
    // on.
    UpdateHierarchyFlags();
    SyncSubtree();
}

void SceneObject::UpdateHierarchyFlags() {
    // A root has the scene's loaded state in place of a parent flag. Parents are computed before
    // their children, which read the result.
    const bool parentActive = _parent ? _parent->_activeInHierarchy : _scene->IsLoaded();
    _activeInHierarchy = _activeSelf && !_destroying && parentActive;
    for (const auto& child : _children) child->UpdateHierarchyFlags();
}

void SceneObject::SyncSubtree() {
    // Callbacks may add, remove or destroy anything, this object included. A changed list is
    // rescanned from the start; components and objects already in step do nothing the second time.
    const ObjectId id = Id();
    for (size_t i = 0; i < _components.size();) {
        const uint32_t version = _componentsVersion;
        _components[i]->SyncState();
        // Tested before the version is read: after a callback destroyed this object, its members
        // are gone. If component 2 adds another component, the version differs and the scan
        // restarts at 0.
        if (!IsAlive(id)) return;
        i = version == _componentsVersion ? i + 1 : 0;
    }
    for (size_t i = 0; i < _children.size();) {
        const uint32_t version = _childrenVersion;
        _children[i]->SyncSubtree();
        if (!IsAlive(id)) return;
        i = version == _childrenVersion ? i + 1 : 0;
    }
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, uint8_t frameCalls) {
    Component& added = *component;
    // Owner and frame calls are set, and the list is complete, before SyncState, which may run
    // callbacks that look at them.
    added._owner = this;
    added._frameCalls = frameCalls;
    _components.push_back(std::move(component));
    ++_componentsVersion;
    added.SyncState();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* parent = _parent; parent; parent = parent->_parent) {
        if (parent == &ancestor) return true;
    }
    return false;
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) return;
    // Putting an object under its own descendant would cut the branch off from the scene and leave
    // it owning itself.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("SceneObject: can't put '" + _name + "' under '" + parent->_name +
                       "', which is the object itself or one of its children",
                   this);
        return;
    }
    if (_destroying || (parent && parent->_destroying)) {
        Log::Error("SceneObject: can't move '" + _name + "' while it or its new parent is being destroyed", this);
        return;
    }
    // Must come before _parent changes, since the old owner's list is found through it. Until the
    // push below, self is the only owner of this object.
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    Scene& scene = parent ? *parent->_scene : *_scene;
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
        ++parent->_childrenVersion;
    } else {
        scene._roots.push_back(std::move(self));
        ++scene._rootsVersion;
    }
    // The scene pointer is updated first because a root's flags depend on its new scene.
    MoveToScene(scene);
    UpdateHierarchyFlags();
    SyncSubtree();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::OwnerList() const {
    return _parent ? _parent->_children : _scene->_roots;
}

uint32_t& SceneObject::OwnerListVersion() const { return _parent ? _parent->_childrenVersion : _scene->_rootsVersion; }

size_t SceneObject::SiblingIndex() const {
    const auto& list = OwnerList();
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& item) { return item.get() == this; });
    return static_cast<size_t>(it - list.begin());
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& list = OwnerList();
    const size_t from = SiblingIndex();
    // An index past the end means the last place.
    const size_t to = std::min(index, list.size() - 1);
    if (from == to) return;
    const auto begin = list.begin();
    if (from < to) {
        // Shifts the items between one step to the front: moving A from 0 to 2 in A B C D gives B
        // C A D. The other branch shifts them back: D from 3 to 1 gives A D B C.
        std::rotate(begin + static_cast<std::ptrdiff_t>(from), begin + static_cast<std::ptrdiff_t>(from) + 1,
                    begin + static_cast<std::ptrdiff_t>(to) + 1);
    } else {
        std::rotate(begin + static_cast<std::ptrdiff_t>(to), begin + static_cast<std::ptrdiff_t>(from),
                    begin + static_cast<std::ptrdiff_t>(from) + 1);
    }
    ++OwnerListVersion();
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto& list = OwnerList();
    // From the back: the objects removed most are the ones made last.
    const auto found = std::find_if(list.rbegin(), list.rend(), [this](const auto& item) { return item.get() == this; });
    // base() points one past the element found, hence the step back. The object must be in the
    // list. The caller has to keep the returned pointer, as dropping it destroys this object.
    const auto it = std::prev(found.base());
    std::unique_ptr<SceneObject> self = std::move(*it);
    list.erase(it);
    ++OwnerListVersion();
    return self;
}

void SceneObject::AddMessageHandler(Component& receiver, std::string name,
                                    std::function<void(std::string_view)> call) {
    for (auto& handler : _messageHandlers) {
        if (handler.receiver == &receiver && handler.name == name) {
            // Replaced in place, so the handler keeps its position in the list.
            handler.call = std::move(call);
            return;
        }
    }
    _messageHandlers.push_back({&receiver, std::move(name), std::move(call)});
}

void SceneObject::RemoveMessageHandlers(const Component& receiver) {
    std::erase_if(_messageHandlers, [&receiver](const MessageHandler& handler) { return handler.receiver == &receiver; });
}

void SceneObject::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (const auto& child : _children) child->MoveToScene(scene);
}

}  // namespace Engine
