#pragma once
// A callable passed by reference to a function that is not a template, so that the function can
// live in a .cpp file: it neither copies nor allocates, and must not outlive the call it is
// passed to.
//
//   std::string Build(FunctionRef<void(Writer&)> write);       // defined in a .cpp
//   Build([&](Writer& writer) { writer.Put(value); });

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature>
class FunctionRef;

template <typename Result, typename... Args>
class FunctionRef<Result(Args...)> final {
public:
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<Result, F&, Args...>)
    FunctionRef(F&& function)  // not explicit: a lambda converts in place at the call
        : _callable(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
          _call([](void* callable, Args... args) -> Result {
              return (*static_cast<std::remove_reference_t<F>*>(callable))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    void* _callable;
    Result (*_call)(void*, Args...);
};

}  // namespace Engine
