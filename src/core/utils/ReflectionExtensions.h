#pragma once
// Type questions answered at compile time.

#include <type_traits>

namespace Tintora::Core::Utils {

// Whether CheckType is an interface (an abstract class) that Type implements; a type does not
// implement itself.
template <class Type, class CheckType>
constexpr bool ImplementsInterface() {
    return std::is_abstract_v<CheckType> && std::is_base_of_v<CheckType, Type> &&
           !std::is_same_v<std::remove_cv_t<Type>, std::remove_cv_t<CheckType>>;
}

}  // namespace Tintora::Core::Utils
