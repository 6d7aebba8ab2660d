#pragma once
// The base of every service: a long-lived component with one load step and a loaded flag.
//
// A service under the start-up loader is marked by it (MarkAsLoadedByLoader) and the loader
// binds, resolves, activates and loads it. A service placed anywhere else does that itself: it
// binds the marked components of its object each time it is enabled, and at its start resolves
// their injected fields and loads once.
//
// Load() of the base marks the service loaded at once. A service whose loading finishes later
// overrides Load() and calls ServiceLoadingComplete() when it is done. Overrides of OnEnable
// and Start call the base.

#include "core/services/IService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"

namespace Tintora::Core {

class Service : public Engine::Component, public LocatorMarks, public virtual IService {
public:
    bool IsLoaded() const override { return _isLoaded; }
    bool IsLoadProcessByLoader() const { return _isLoadProcessByLoader; }
    virtual void MarkAsLoadedByLoader() { _isLoadProcessByLoader = true; }
    void Load() override { _isLoaded = true; }

    void OnEnable() override;
    void Start() override;

protected:
    Service() = default;
    void ServiceLoadingComplete() { _isLoaded = true; }

private:
    bool _isLoaded = false;
    bool _isLoadProcessByLoader = false;
};

}  // namespace Tintora::Core
