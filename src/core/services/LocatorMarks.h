#pragma once
// What a component class declares for the service locator, in place of run-time type
// inspection. A component that takes part derives from LocatorMarks and declares, inside its
// class:
//
//   class ContentLoadService : public Core::Service, public IContentLoadService {
//       TINTORA_LOCATOR_CLASS(Tintora::ContentApp::ContentLoadService)  // its own class as a key
//       TINTORA_SERVICE_BIND(IContentLoadService)                    // the bind mark
//       TINTORA_SERVICE_INTERFACES(IContentLoadService)               // for ServiceInterfaceBinder
//       TINTORA_INJECT_SERVICES(ContentLoadService, Core::Service,   // the InjectService fields
//                               TINTORA_INJECT(_saveService), TINTORA_INJECT_PRIVATE(_files))
//   private:
//       Engine::Ref<ISaveService> _saveService;
//       ...
//   };
//
// The bind mark is inherited: a class without its own takes its nearest marked base's.
// Injected fields are Engine::Ref<T> members; T is the key looked up. TINTORA_INJECT lists a
// field that subclasses see (public or protected), TINTORA_INJECT_PRIVATE one the class keeps
// to itself: a private field of a base class is not filled on an object of a subclass. The
// second argument of TINTORA_INJECT_SERVICES is the direct base class, whose fields are filled
// after the class's own. Each macro leaves the class in public access.

#include <cstdint>
#include <span>
#include <type_traits>
#include <typeinfo>

#include "core/services/ServiceType.h"
#include "engine/Ref.h"

namespace Tintora::Core {

class LocatorMarks {
public:
    virtual ~LocatorMarks() = default;

    // The type this component is bound under by its class mark; null when unmarked.
    virtual const ServiceType* BindMark() const { return nullptr; }
    // The class that declared TINTORA_LOCATOR_CLASS nearest to the object's class; compare its
    // Id() with typeid of the object to know whether it is the object's own class.
    virtual const ServiceType* ClassType() const { return nullptr; }
    // The interfaces the class implements, in declaration order.
    virtual std::span<const ServiceType* const> Interfaces() const { return {}; }
    // Fills the injected fields; objectClass is the dynamic class of the component. Called by
    // ServiceLocator::ResolveServicesInComponent.
    virtual void ResolveInjectedFields(const std::type_info& /*objectClass*/, bool /*withoutWarnings*/) {}

protected:
    LocatorMarks() = default;
    LocatorMarks(const LocatorMarks&) = default;
    LocatorMarks& operator=(const LocatorMarks&) = default;
};

enum class FieldVisibility : uint8_t { Visible, Private };

template <class Owner, class T>
struct InjectedField {
    Engine::Ref<T> Owner::*member;
    FieldVisibility visibility;
};

template <class Owner, class T>
constexpr InjectedField<Owner, T> MakeInjectedField(Engine::Ref<T> Owner::*member, FieldVisibility visibility) {
    return {member, visibility};
}

// ServiceLocator::Get for an injected field (defined with the locator).
Engine::Object* LookUpInjectedService(const ServiceType& type, bool withoutWarnings);

// Sets the field to what the locator has for its type, also when that is nothing.
template <class Owner, class FieldOwner, class T>
void ResolveInjectedField(Owner& owner, bool ownClass, bool withoutWarnings, const InjectedField<FieldOwner, T>& field) {
    static_assert(std::is_same_v<Owner, FieldOwner>, "list fields of the class itself");
    if (field.visibility == FieldVisibility::Private && !ownClass) return;
    Engine::Object* found = LookUpInjectedService(ServiceTypeOf<T>(), withoutWarnings);
    owner.*(field.member) = Engine::Ref<T>(found ? dynamic_cast<T*>(found) : nullptr);
}

template <class Owner, class... Fields>
void ResolveInjectedFieldList(Owner& owner, bool ownClass, bool withoutWarnings, const Fields&... fields) {
    (ResolveInjectedField(owner, ownClass, withoutWarnings, fields), ...);
}

template <class Self, class... Interfaces>
std::span<const ServiceType* const> InterfaceList() {
    static_assert((std::is_convertible_v<Self*, Interfaces*> && ...), "list interfaces the class implements");
    static const ServiceType* const list[] = {&ServiceTypeOf<Interfaces>()...};
    return list;
}

}  // namespace Tintora::Core

#define TINTORA_LOCATOR_CLASS(...)                                                                 \
    TINTORA_BINDABLE(__VA_ARGS__)                                                                  \
    const ::Tintora::Core::ServiceType* ClassType() const override {                               \
        static_assert(std::is_same_v<BindableSelf, std::remove_cvref_t<decltype(*this)>>,          \
                      "TINTORA_LOCATOR_CLASS names the class it stands in");                       \
        return &::Tintora::Core::ServiceTypeOf<BindableSelf>();                                    \
    }

#define TINTORA_SERVICE_BIND(...)                                                                  \
public:                                                                                            \
    const ::Tintora::Core::ServiceType* BindMark() const override {                                \
        static_assert(std::is_convertible_v<std::remove_cvref_t<decltype(*this)>*, __VA_ARGS__*>,  \
                      "a service binds under its own class or an interface it implements");       \
        return &::Tintora::Core::ServiceTypeOf<__VA_ARGS__>();                                     \
    }

#define TINTORA_SERVICE_INTERFACES(...)                                                            \
public:                                                                                            \
    std::span<const ::Tintora::Core::ServiceType* const> Interfaces() const override {             \
        return ::Tintora::Core::InterfaceList<std::remove_cvref_t<decltype(*this)>, __VA_ARGS__>(); \
    }

#define TINTORA_INJECT_SERVICES(Type, Base, ...)                                                   \
public:                                                                                            \
    void ResolveInjectedFields(const std::type_info& objectClass, bool withoutWarnings) override { \
        using InjectSelf = Type;                                                                   \
        static_assert(std::is_same_v<InjectSelf, std::remove_cvref_t<decltype(*this)>>,            \
                      "TINTORA_INJECT_SERVICES names the class it stands in");                     \
        static_assert(std::is_base_of_v<Base, InjectSelf>, "the second argument is the base class"); \
        ::Tintora::Core::ResolveInjectedFieldList(*this, objectClass == typeid(InjectSelf),        \
                                                  withoutWarnings, __VA_ARGS__);                   \
        Base::ResolveInjectedFields(objectClass, withoutWarnings);                                 \
    }

#define TINTORA_INJECT(field) \
    ::Tintora::Core::MakeInjectedField(&InjectSelf::field, ::Tintora::Core::FieldVisibility::Visible)
#define TINTORA_INJECT_PRIVATE(field) \
    ::Tintora::Core::MakeInjectedField(&InjectSelf::field, ::Tintora::Core::FieldVisibility::Private)
