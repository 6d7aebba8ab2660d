#pragma once
// Callbacks: telling a lambda from a named function, emptying a callback list.

#include <functional>
#include <typeinfo>

#include "engine/EventSource.h"

namespace Tintora::Core::Utils {

// Whether the type is one the compiler made for a lambda.
bool IsAnonymousType(const std::type_info& type);

// Whether the callback holds a lambda; false for a named function, a function object of a
// named type or an empty callback.
template <class Signature>
bool IsAnonymous(const std::function<Signature>& action) {
    return action && IsAnonymousType(action.target_type());
}

// Unsubscribes every handler of the list; an absent list is left as it is.
template <class... Args>
void RemoveAll(Engine::EventSource<Args...>* listener) {
    if (listener) listener->Clear();
}

}  // namespace Tintora::Core::Utils
