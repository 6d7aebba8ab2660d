#pragma once
// A handler of the events manager: a method of an object or a plain function. Two handlers are
// the same when they call the same method on the same object (or the same function), so a
// subscriber unsubscribes with the same object and method it subscribed with.
//
// When the object is an engine object (a component), the handler holds it by its generation-
// checked id: once the object is destroyed the handler is no longer alive and is never called.

#include <cstring>
#include <type_traits>

#include "engine/Ref.h"

namespace Tintora::Core {

template <class... Args>
class EventHandler final {
public:
    template <class Owner>
    EventHandler(Owner& owner, void (Owner::*method)(Args...)) : _owner(&owner), _thunk(&CallMethod<Owner>) {
        static_assert(sizeof(method) <= sizeof(_method), "a method pointer fits the handler");
        std::memcpy(_method, &method, sizeof(method));
        if constexpr (std::is_base_of_v<Engine::Object, Owner>) {
            _ownerId = static_cast<const Engine::Object&>(owner).Id();
            _ownerIsObject = true;
        } else if constexpr (std::is_polymorphic_v<Owner>) {
            if (const auto* object = dynamic_cast<const Engine::Object*>(&owner)) {
                _ownerId = object->Id();
                _ownerIsObject = true;
            }
        }
    }
    explicit EventHandler(void (*function)(Args...)) : _function(function), _thunk(&CallFunction) {}

    bool IsAlive() const { return !_ownerIsObject || Engine::ObjectRegistry::Resolve(_ownerId) != nullptr; }
    void Invoke(Args... args) const { _thunk(*this, args...); }

    friend bool operator==(const EventHandler& a, const EventHandler& b) {
        const bool sameOwner = a._ownerIsObject ? b._ownerIsObject && a._ownerId == b._ownerId
                                                : !b._ownerIsObject && a._owner == b._owner;
        return a._thunk == b._thunk && sameOwner && a._function == b._function &&
               std::memcmp(a._method, b._method, sizeof(a._method)) == 0;
    }

private:
    struct AnyClass;
    using Thunk = void (*)(const EventHandler&, Args...);

    template <class Owner>
    static void CallMethod(const EventHandler& handler, Args... args) {
        void (Owner::*method)(Args...);
        std::memcpy(&method, handler._method, sizeof(method));
        (static_cast<Owner*>(handler._owner)->*method)(args...);
    }
    static void CallFunction(const EventHandler& handler, Args... args) { handler._function(args...); }

    void* _owner = nullptr;
    Engine::ObjectId _ownerId{};
    bool _ownerIsObject = false;
    unsigned char _method[sizeof(void (AnyClass::*)())] = {};
    void (*_function)(Args...) = nullptr;
    Thunk _thunk;
};

}  // namespace Tintora::Core
