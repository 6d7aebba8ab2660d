#pragma once
// SceneObject: a named node of a scene with a tag, a layer, an active flag, ordered children, a
// transform, rect-transform data for UI, and components. Objects are owned by their scene (a root)
// or by their parent; other code keeps a Ref<SceneObject>.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {

class Scene;

// Local to the parent.
struct Transform {
    Vector3 position;
    float rotationZ = 0.0f;  // degrees
    Vector3 scale = Vector3::One();
};

// Layout data of a UI element; read by the UI layer.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
};

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    // A new object under parent, or a root of the current loop's active scene when parent is null.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateChild(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    std::string LogContextName() const override { return _name; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Scene& GetScene() const { return *_scene; }

    // ---- Hierarchy ----
    SceneObject* Parent() const { return _parent; }
    // Null makes it a root of its scene. Parenting under itself or a descendant is refused.
    void SetParent(SceneObject* parent);
    size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    // Position among the parent's children (or the scene's roots).
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    bool IsChildOf(const SceneObject& ancestor) const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    RectTransform& GetRectTransform() { return _rectTransform; }
    const RectTransform& GetRectTransform() const { return _rectTransform; }

    // ---- Components ----
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const {
        return index < _components.size() ? _components[index].get() : nullptr;
    }

    // Lookup by type or interface.
    template <class T>
    T* GetComponent() const;
    // The first component of a kind (see ComponentKind), found by its mark: for per-frame passes.
    Component* FirstOfKind(ComponentKind kind) const {
        for (const auto& component : _components) {
            if (component->IsKind(kind)) return component.get();
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Depth-first walk of this object and its descendants; visit returns false to stop.
    template <class Visit>
    bool VisitTree(Visit&& visit, bool includeInactive) const;

private:
    friend class Scene;
    friend class SceneManager;
    friend class ObjectLifecycle;
    friend class Component;
    friend bool DeliverMessage(SceneObject&, std::string_view, std::string_view);

    struct MessageHandler {
        Component* receiver;
        std::string name;
        std::function<void(std::string_view)> call;
    };

    SceneObject(Scene& scene, std::string name);
    // A component registering a name twice replaces its method.
    void AddMessageHandler(Component& receiver, std::string name, std::function<void(std::string_view)> call);
    void RemoveMessageHandlers(const Component& receiver);
    static std::unique_ptr<SceneObject> Make(Scene& scene, std::string name);

    void AttachComponent(std::unique_ptr<Component> component, uint8_t frameCalls);
    // Recomputes ActiveInHierarchy for this subtree, without calls.
    void UpdateHierarchyFlags();
    // Brings every component of this subtree in line with the flags (Awake / OnEnable / OnDisable).
    void SyncSubtree();
    void MoveToScene(Scene& scene);
    // The list that owns this object: its parent's children or its scene's roots.
    std::vector<std::unique_ptr<SceneObject>>& OwnerList() const;
    uint32_t& OwnerListVersion() const;
    std::unique_ptr<SceneObject> DetachFromOwner();

    Scene* _scene;
    SceneObject* _parent = nullptr;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Transform _transform;
    RectTransform _rectTransform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<MessageHandler> _messageHandlers;
    // Bumped when the lists change, so a pass that calls out can tell it must rescan.
    uint32_t _componentsVersion = 0;
    uint32_t _childrenVersion = 0;
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a type derived from Engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), Component::FrameCallsOf<T>());
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class Visit>
bool SceneObject::VisitTree(Visit&& visit, bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return true;
    if (!visit(*this)) return false;
    for (const auto& child : _children) {
        if (!child->VisitTree(visit, includeInactive)) return false;
    }
    return true;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitTree(
        [&found](const SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitTree(
        [&found](const SceneObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
            return true;
        },
        includeInactive);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (!includeInactive && !object->_activeInHierarchy) continue;
        if (T* match = object->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

// ---- Destruction and persistence ----

// At the end of the frame (the Destroy phase). Destroying an object destroys its children;
// OnDisable then OnDestroy are called.
void Destroy(SceneObject& object);
void Destroy(Component& component);
// Now.
void DestroyImmediate(SceneObject& object);
void DestroyImmediate(Component& component);
// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(SceneObject& object);

}  // namespace Engine
