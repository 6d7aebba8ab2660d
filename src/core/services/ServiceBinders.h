#pragma once
// Scene components that bind another component of the scene in the service locator when they
// are created: ServiceClassBinder under the component's own class, ServiceInterfaceBinder under
// the first interface its class lists (TINTORA_SERVICE_INTERFACES). With bindOnlyIfNotBinded
// an existing entry of the type is left untouched.

#include "core/services/ServiceType.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tintora::Core {

class ServiceBinderBase : public Engine::Component {
public:
    ServiceBinderBase(Engine::Ref<Engine::Component> bindedComponent, bool bindOnlyIfNotBinded)
        : BindedComponent(bindedComponent), bindOnlyIfNotBinded(bindOnlyIfNotBinded) {}

    void Awake() override { BindService(); }
    void BindService();

    Engine::Ref<Engine::Component> BindedComponent;
    bool bindOnlyIfNotBinded = false;

protected:
    // The key for the component, or null (with an error log) when its class declares none.
    virtual const ServiceType* KeyOf(Engine::Component& component) const = 0;
    virtual const char* BinderName() const = 0;
};

class ServiceClassBinder final : public ServiceBinderBase {
public:
    using ServiceBinderBase::ServiceBinderBase;

private:
    const ServiceType* KeyOf(Engine::Component& component) const override;
    const char* BinderName() const override { return "ServiceClassBinder"; }
};

class ServiceInterfaceBinder final : public ServiceBinderBase {
public:
    using ServiceBinderBase::ServiceBinderBase;

private:
    const ServiceType* KeyOf(Engine::Component& component) const override;
    const char* BinderName() const override { return "ServiceInterfaceBinder"; }
};

}  // namespace Tintora::Core
