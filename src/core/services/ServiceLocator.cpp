/*
 * Keeps the bindings in one map that belongs to the current run context, from the address of a
 * ServiceType to a handle on the object. Bind, Get, IsBind and Unbind work on that map directly.
 * The calls that take an object or a component go through the component's LocatorMarks, which
 * supply the type to bind under or fill the injected fields.
 */
#include "core/services/ServiceLocator.h"

#include <unordered_map>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"

namespace Tintora::Core {
namespace {

struct LocatorState {
    // Lookup compares addresses, not names, so a key must be the ServiceType that ServiceTypeOf
    // gives; an equal copy elsewhere would not be found.
    std::unordered_map<const ServiceType*, Engine::Ref<Engine::Object>> services;
};

LocatorState& State() { return Engine::RunContext::Current().State<LocatorState>(); }

template <class Visit>
void ForEachComponent(const Engine::SceneObject& object, Visit&& visit) {
    // By handle: a bind or resolve may not destroy a component, but a stale one is skipped.
    std::vector<Engine::Ref<Engine::Component>> components;
    components.reserve(object.ComponentCount());
    // The handles are all taken before the first visit, so a component added by a visit is not
    // visited in this pass.
    for (size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.ComponentAt(i));
    for (const auto& ref : components) {
        if (Engine::Component* component = ref.Get()) visit(*component);
    }
}

}  // namespace

void ServiceLocator::Bind(const ServiceType& type, Engine::Object* instance) {
    // Null skips the type test and is bound as an empty entry. A refused object leaves an earlier
    // entry of the type as it was.
    if (instance && !type.IsInstance(*instance)) {
        Engine::Log::Error("ServiceLocator: Bind refused for " + type.FullName() + ": the object is not of that type");
        return;
    }
    auto& services = State().services;
    auto entry = services.find(&type);
    if (entry != services.end()) {
        Engine::Log::Info("ServiceLocator: Bind override " + type.FullName());
        entry->second = Engine::Ref<Engine::Object>(instance);
        return;
    }
    Engine::Log::Info("ServiceLocator: Bind new " + type.FullName());
    services.emplace(&type, Engine::Ref<Engine::Object>(instance));
}

void ServiceLocator::RefuseNonObject(const ServiceType& type) {
    Engine::Log::Error("ServiceLocator: Bind refused for " + type.FullName() + ": the object is not an engine object");
}

Engine::Object* ServiceLocator::Get(const ServiceType& type, bool withoutWarnings) {
    const auto& services = State().services;
    auto entry = services.find(&type);
    if (entry == services.end()) {
        if (!withoutWarnings) Engine::Log::Warning("ServiceLocator: The requested service is not registered " + type.FullName());
        return nullptr;
    }
    // Null here means an empty or stale entry; IsBind tells it apart from a missing one.
    return entry->second.Get();
}

bool ServiceLocator::IsBind(const ServiceType& type) { return State().services.contains(&type); }

void ServiceLocator::Unbind(const ServiceType& type) {
    Engine::Log::Info("ServiceLocator: Unbind " + type.FullName());
    // Erasing a type that has no entry does nothing, though the line above is logged either way.
    State().services.erase(&type);
}

void ServiceLocator::BindServicesFromObject(const Engine::SceneObject& object) {
    ForEachComponent(object, [](Engine::Component& component) { BindServicesFromComponent(component); });
}

void ServiceLocator::BindServicesFromComponent(Engine::Component& component) {
    // A component without LocatorMarks, or with a null bind mark, is passed over silently.
    const auto* marks = dynamic_cast<const LocatorMarks*>(&component);
    const ServiceType* mark = marks ? marks->BindMark() : nullptr;
    if (mark) Bind(*mark, &component);
}

void ServiceLocator::ResolveServicesInObject(const Engine::SceneObject& object, bool withoutWarnings) {
    ForEachComponent(object, [withoutWarnings](Engine::Component& component) {
        ResolveServicesInComponent(component, withoutWarnings);
    });
}

void ServiceLocator::ResolveServicesInComponent(Engine::Component& component, bool withoutWarnings) {
    if (auto* marks = dynamic_cast<LocatorMarks*>(&component)) {
        // typeid of the reference gives the component's most derived class, not Component.
        marks->ResolveInjectedFields(typeid(component), withoutWarnings);
    }
}


Engine::Object* LookUpInjectedService(const ServiceType& type, bool withoutWarnings) {
    return ServiceLocator::Get(type, withoutWarnings);
}

}  // namespace Tintora::Core
