#pragma once
// The one registry through which services, views and per-screen controllers find each other: a
// map from a type (as a rule an interface) to the one object bound under it. It never creates
// anything; it hands out what was bound. Main thread only.
//
// An entry holds a generation-checked handle: once its object is destroyed the entry stays
// (IsBind is true) and Get gives nothing, without a warning, until it is replaced or removed.
// Bound objects are engine objects (components).

#include <type_traits>

#include "core/services/LocatorMarks.h"
#include "core/services/ServiceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Core {

class ServiceLocator final {
public:
    ServiceLocator() = delete;

    // Adds or replaces the entry of the type ("ServiceLocator: Bind new <type>" or
    // "ServiceLocator: Bind override <type>"). A null instance makes an entry that holds nothing.
    static void Bind(const ServiceType& type, Engine::Object* instance);
    template <class T>
    static void Bind(T* instance);

    // The bound object, or null; "ServiceLocator: The requested service is not registered <type>"
    // unless withoutWarnings, when the type has no entry.
    static Engine::Object* Get(const ServiceType& type, bool withoutWarnings = false);
    template <class T>
    static T* Get(bool withoutWarnings = false);

    static bool IsBind(const ServiceType& type);
    template <class T>
    static bool IsBind() {
        return IsBind(ServiceTypeOf<T>());
    }

    static void Unbind(const ServiceType& type);
    template <class T>
    static void Unbind() {
        Unbind(ServiceTypeOf<T>());
    }

    // Binds each component of the object, in component order, under its class's bind mark.
    static void BindServicesFromObject(const Engine::SceneObject& object);
    static void BindServicesFromComponent(Engine::Component& component);
    // Fills the injected fields of each component of the object.
    static void ResolveServicesInObject(const Engine::SceneObject& object, bool withoutWarnings);
    static void ResolveServicesInComponent(Engine::Component& component, bool withoutWarnings);


private:
    static void RefuseNonObject(const ServiceType& type);
};

template <class T>
void ServiceLocator::Bind(T* instance) {
    Engine::Object* object = nullptr;
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        object = instance;
    } else {
        static_assert(std::is_polymorphic_v<T>, "bind engine objects: an interface type must be polymorphic");
        object = instance ? dynamic_cast<Engine::Object*>(instance) : nullptr;
    }
    if (instance && !object) {
        RefuseNonObject(ServiceTypeOf<T>());
        return;
    }
    Bind(ServiceTypeOf<T>(), object);
}

template <class T>
T* ServiceLocator::Get(bool withoutWarnings) {
    Engine::Object* object = Get(ServiceTypeOf<T>(), withoutWarnings);
    return object ? dynamic_cast<T*>(object) : nullptr;
}

}  // namespace Tintora::Core
