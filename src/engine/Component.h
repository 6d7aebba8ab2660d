#pragma once
// Component: the base of everything attached to a scene object.
//
// Lifecycle (all called by the engine, never by game code):
//   Awake        once, when the object is first active in the hierarchy (even if disabled)
//   OnEnable     every time the component becomes enabled and its object active
//   Start        once, before the first Update (on the next Start pass of the loop)
//   FixedUpdate  every fixed step; Update, LateUpdate every frame
//   OnDisable    every time it stops being enabled-and-active
//   OnDestroy    once, when destroyed, if it was ever awake
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit  application notices
//
// Per-frame calls: AddComponent<T> reads at compile time which of Update, LateUpdate and
// FixedUpdate T overrides, and the component joins only those per-frame lists. For that the
// overrides must be public (a non-public one is a compile error with a message saying so).
//
// Construct a component with AddComponent<T>(args...) on its object; its constructor runs before
// it is attached, so use Awake for anything that needs GameObject().

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Engine {

class SceneObject;
class Loop;

enum class FrameCall : uint8_t { None = 0, FixedUpdate = 1, Update = 2, LateUpdate = 4 };

// Kinds of component that per-frame passes look for (the UI renderer walking its trees, the
// raycasts under a finger). The base class of a kind marks itself in its constructor, so a pass
// tells a component's kind from a bit instead of a dynamic_cast; a derived class keeps its base's
// marks.
enum class ComponentKind : uint8_t {
    UiCanvas = 1,
    UiGraphic = 2,
    UiCanvasGroup = 4,
    UiClipper = 8,  // RectClipper: Mask, RectMask2D
    UiMask = 16,
    UiRaycaster = 32,  // GraphicRaycaster
};

class Component : public Object {
public:
    ~Component() override;

    // Components live in the kernel's object pool (see ObjectPool.h).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void operator delete(void* block, std::size_t, std::align_val_t alignment) {
        ::operator delete(block, alignment);
    }

    SceneObject& GameObject() const { return *_owner; }
    // The loop this component's scene belongs to.
    Loop& OwnerLoop() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Log lines about a component name its object.
    std::string LogContextName() const override;

    template <class T>
    T* GetComponent() const;

    bool IsKind(ComponentKind kind) const { return (_kinds & static_cast<uint8_t>(kind)) != 0; }
    // No kind at all: most components, which a pass looking for kinds skips at once.
    bool HasNoKind() const { return _kinds == 0; }

    // ---- Routines (see Routine.h) ----
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // ---- Lifecycle ----
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // The per-frame calls a component type overrides.
    template <class T>
    static constexpr uint8_t FrameCallsOf();

protected:
    Component() = default;
    // For the constructor of a kind's base class.
    void MarkKind(ComponentKind kind) { _kinds |= static_cast<uint8_t>(kind); }

    // Makes a method callable by SendMessage(object, name). It takes no argument or one string.
    // Call it from Awake or later: it is kept by the component's object.
    template <class T, class Method>
    void RegisterMessage(std::string name, Method T::*method);

private:
    friend class SceneObject;
    friend class ComponentLists;
    friend class RoutineScheduler;
    friend class ObjectLifecycle;

    void AddMessageHandler(std::string name, std::function<void(std::string_view)> call);
    // Brings the lifecycle state in line with enabled / active: Awake, OnEnable, OnDisable.
    void SyncState();
    void CallOnDestroy();

    // Kept small (32 bytes with the vtable pointer and id): a frame pass streams through
    // components, and a derived component's first fields share the vtable pointer's cache line.
    SceneObject* _owner = nullptr;
    int32_t _routineHead = -1;
    uint8_t _frameCalls = 0;
    uint8_t _kinds = 0;
    bool _enabled : 1 = true;
    bool _awoken : 1 = false;
    bool _started : 1 = false;
    bool _enabledActive : 1 = false;
    bool _destroying : 1 = false;
    bool _destroyCalled : 1 = false;
};

template <class T>
constexpr uint8_t Component::FrameCallsOf() {
    static_assert(std::is_base_of_v<Component, T>, "a component type derives from Engine::Component");
    static_assert(requires { &T::Update; } && requires { &T::LateUpdate; } && requires { &T::FixedUpdate; },
                  "declare Update / LateUpdate / FixedUpdate overrides public: AddComponent reads them to "
                  "know which per-frame lists a component joins");
    uint8_t calls = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
        calls |= static_cast<uint8_t>(FrameCall::FixedUpdate);
    }
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
        calls |= static_cast<uint8_t>(FrameCall::Update);
    }
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
        calls |= static_cast<uint8_t>(FrameCall::LateUpdate);
    }
    return calls;
}

template <class T, class Method>
void Component::RegisterMessage(std::string name, Method T::*method) {
    static_assert(std::is_base_of_v<Component, T>, "register methods of the component itself");
    T* self = static_cast<T*>(this);
    if constexpr (std::is_invocable_v<Method T::*, T&>) {
        AddMessageHandler(std::move(name), [self, method](std::string_view) { (self->*method)(); });
    } else {
        static_assert(std::is_invocable_v<Method T::*, T&, std::string>,
                      "a message method takes no argument or one string");
        AddMessageHandler(std::move(name),
                          [self, method](std::string_view argument) { (self->*method)(std::string(argument)); });
    }
}

}  // namespace Engine

// Component's templates that need the whole SceneObject are defined there.
#include "engine/SceneObject.h"
