#pragma once
// Kernel-internal: calls into game code so that an exception is logged whole, with the object
// as context if it still exists, and never leaves the loop.

#include <exception>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace Engine {

template <class Call>
inline void CallGuarded(const Object& context, Call&& call) {
    const ObjectId id = context.Id();
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), ObjectRegistry::Resolve(id));
    }
}

}  // namespace Engine
