#pragma once
// The identity of a type in the service locator: the exact type (never its bases) and its full
// dotted name for log lines ("Tintora.Loading.Loader").
//
// A type that is bound or looked up declares its name once, inside its own definition:
//
//   class IPopupsManager {
//       TINTORA_BINDABLE(Tintora::UI::IPopupsManager)
//   public:
//       ...
//   };
//
// The macro takes the fully qualified name, so it names exactly the class it stands in (a
// subclass does not inherit it: ServiceTypeOf refuses a type whose declaration is its base's).
// It leaves the class in public access.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Ref.h"

#define TINTORA_BINDABLE(...)                                                                \
public:                                                                                      \
    using BindableSelf = __VA_ARGS__;                                                        \
    static constexpr std::string_view BindableQualifiedName() { return #__VA_ARGS__; }       \
    static_assert(::Tintora::Core::IsTintoraQualifiedName(#__VA_ARGS__),                     \
                  "TINTORA_BINDABLE takes the fully qualified name, Tintora::...::Type");

namespace Tintora::Core {

constexpr bool IsTintoraQualifiedName(std::string_view name) { return name.starts_with("Tintora::"); }

// "Tintora::Loading::Loader" -> "Tintora.Loading.Loader" (blanks dropped).
std::string DottedTypeName(std::string_view qualifiedName);

class ServiceType final {
public:
    using InstanceTest = bool (*)(const Engine::Object& object);

    ServiceType(std::string fullName, std::type_index id, InstanceTest isInstance);
    ServiceType(const ServiceType&) = delete;
    ServiceType& operator=(const ServiceType&) = delete;

    // Namespace and name: "Tintora.Loading.Loader".
    const std::string& FullName() const { return _fullName; }
    // The name without namespace: "Loader".
    std::string_view Name() const;
    std::type_index Id() const { return _id; }
    // Whether the object is of this type (the object bound under a type always is).
    bool IsInstance(const Engine::Object& object) const { return _isInstance(object); }

private:
    std::string _fullName;
    std::type_index _id;
    InstanceTest _isInstance;
};

template <class T>
concept Bindable = requires {
    typename T::BindableSelf;
    { T::BindableQualifiedName() } -> std::convertible_to<std::string_view>;
};

namespace Detail {
template <class T>
bool IsInstanceOf(const Engine::Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}
}  // namespace Detail

// One ServiceType per type for the whole program; its address is the locator's key.
template <class T>
const ServiceType& ServiceTypeOf() {
    static_assert(Bindable<T>, "declare TINTORA_BINDABLE(Tintora::...::Type) in the type to bind or look it up");
    static_assert(std::is_same_v<typename T::BindableSelf, T>,
                  "the type inherits TINTORA_BINDABLE from a base: declare its own");
    static const ServiceType type(DottedTypeName(T::BindableQualifiedName()), std::type_index(typeid(T)),
                                  &Detail::IsInstanceOf<T>);
    return type;
}

}  // namespace Tintora::Core
