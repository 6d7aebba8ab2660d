#pragma once
// Engine objects (scene objects and components) and the handles other code keeps to them.
// Every live object has a slot in one registry: a Ref is the slot index plus the generation the
// slot had when the object took it. Destroying the object bumps the generation, so every Ref to
// it tests false from then on. Dereferencing is an index and a compare, never an allocation.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/Log.h"

namespace Engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 is never issued, so a default id never resolves
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object;

class ObjectRegistry final {
public:
    static ObjectId Register(Object& object);
    // Idempotent: releasing a stale id does nothing.
    static void Release(ObjectId id);
    static Object* Resolve(ObjectId id);
    static size_t LiveCount();
};

// Base of SceneObject and Component: registered while it lives.
class Object : public ILogContext {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override { ObjectRegistry::Release(_id); }

    ObjectId Id() const { return _id; }

protected:
    Object() : _id(ObjectRegistry::Register(*this)) {}
    // Called when the object is being torn down, so that Refs test false before its memory goes.
    void ReleaseId() { ObjectRegistry::Release(_id); }

private:
    friend class ObjectLifecycle;
    ObjectId _id;
};

template <class T>
class Ref final {
public:
    Ref() = default;
    // Implicit on purpose, like a pointer.
    Ref(T* object) : _id(IdOf(object)) {}
    Ref(T& object) : _id(IdOf(&object)) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : _id(other.Id()) {}

    T* Get() const {
        Object* object = ObjectRegistry::Resolve(_id);
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }
    friend bool operator==(const Ref& a, const Ref& b) { return a._id == b._id; }

private:
    static ObjectId IdOf(T* object) {
        if (!object) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(object)->Id();
        } else {
            const auto* base = dynamic_cast<const Object*>(object);
            return base ? base->Id() : ObjectId{};
        }
    }

    ObjectId _id;
};

}  // namespace Engine
