/*
 * Runs the binding step both binders share: BindService() asks the subclass's KeyOf() for a key
 * and hands it to the locator with the component. Without a component or a key it logs an error
 * and binds nothing.
 */
#include "core/services/ServiceBinders.h"

#include <typeindex>

#include "core/services/LocatorMarks.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Core {

void ServiceBinderBase::BindService() {
    Engine::Component* component = BindedComponent.Get();
    if (!component) {
        Engine::Log::Error(std::string(BinderName()) + ": BindedComponent is not set", this);
        return;
    }
    const ServiceType* key = KeyOf(*component);
    if (!key) return;
    if (!bindOnlyIfNotBinded || !ServiceLocator::IsBind(*key)) ServiceLocator::Bind(*key, component);
}

const ServiceType* ServiceClassBinder::KeyOf(Engine::Component& component) const {
    const auto* marks = dynamic_cast<const LocatorMarks*>(&component);
    const ServiceType* own = marks ? marks->ClassType() : nullptr;
    // ClassType() is inherited, so a subclass without its own macro reports its base's type;
    // comparing with the object's dynamic class rejects that key.
    if (!own || own->Id() != std::type_index(typeid(component))) {
        Engine::Log::Error("ServiceClassBinder: the class of the component on " + component.GameObject().Name() +
                               " declares no TINTORA_LOCATOR_CLASS",
                           this);
        return nullptr;
    }
    return own;
}

const ServiceType* ServiceInterfaceBinder::KeyOf(Engine::Component& component) const {
    const auto* marks = dynamic_cast<const LocatorMarks*>(&component);
    if (!marks || marks->Interfaces().empty()) {
        Engine::Log::Error("ServiceInterfaceBinder: the class of the component on " + component.GameObject().Name() +
                               " lists no interfaces",
                           this);
        return nullptr;
    }
    // The order in TINTORA_SERVICE_INTERFACES decides the key; the empty() test above is what
    // makes front() valid.
    return marks->Interfaces().front();
}

}  // namespace Tintora::Core
