/*
 * Keeps a component's lifecycle flags, its place in the loop's per-frame lists and its routines in
 * step. Changes to the enabled flag end in SyncState, which compares the wanted state with the one
 * last announced and issues the callbacks for the difference. Routine and list work goes to the
 * loop that owns the component's scene, so it needs an attached component.
 */
#include "engine/Component.h"

#include "engine/ComponentLists.h"
#include "engine/GuardedCall.h"
#include "engine/LoopServices.h"
#include "engine/ObjectPool.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

namespace Engine {

static_assert(sizeof(Component) <= 32, "a component's base stays within 32 bytes (see Component.h)");

Component::~Component() {
    // Normally already out of every list by now (disabled on destroy); this covers a component
    // freed with its object without having gone through the lifecycle.
    if (!_owner) return;
    Loop& loop = OwnerLoop();
    loop.Lists().Leave(*this);
    // A negative head means no routines, which spares the scheduler a call.
    if (_routineHead >= 0) loop.Routines().StopAll(*this);
}

// Precondition: the component is attached, as _owner is dereferenced without a check.
Loop& Component::OwnerLoop() const { return _owner->GetScene().OwnerLoop(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    SyncState();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _owner && _owner->ActiveInHierarchy();
}

std::string Component::LogContextName() const { return _owner ? _owner->Name() : std::string(); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    return OwnerLoop().Routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { OwnerLoop().Routines().Stop(handle); }
void Component::StopRoutine(std::string_view name) { OwnerLoop().Routines().StopNamed(*this, name); }
void Component::StopAllRoutines() { OwnerLoop().Routines().StopAll(*this); }

void* Component::operator new(std::size_t size) { return ObjectPool::Allocate(size); }
// The virtual destructor makes the compiler pass the size of the most derived type, so the pool
// gets back the size it was asked for.
void Component::operator delete(void* block, std::size_t size) { ObjectPool::Release(block, size); }

void Component::AddMessageHandler(std::string name, std::function<void(std::string_view)> call) {
    if (!_owner) {
        Log::Error("RegisterMessage " + name + ": the component is not attached yet; register in Awake");
        return;
    }
    _owner->AddMessageHandler(*this, std::move(name), std::move(call));
}

void Component::SyncState() {
    // Before attachment only the flag set by SetEnabled is kept; a later sync acts on it.
    if (!_owner) return;
    const ObjectId id = Id();
    if (!_awoken && !_destroying && _owner->ActiveInHierarchy()) {
        // Set before the call, so that an Awake which calls SetEnabled re-enters here without
        // running Awake twice.
        _awoken = true;
        CallGuarded(*this, [this] { Awake(); });
        if (!ObjectRegistry::Resolve(id)) return;  // Awake destroyed it
    }
    // Read after Awake, which may have changed the enabled flag.
    const bool shouldRun = _awoken && IsActiveAndEnabled();
    Loop& loop = OwnerLoop();
    if (shouldRun && !_enabledActive) {
        // The flag changes before the callback. If OnEnable calls SetEnabled(false), the nested
        // sync then sees a running component, leaves the lists and calls OnDisable.
        _enabledActive = true;
        loop.Lists().Join(*this);
        CallGuarded(*this, [this] { OnEnable(); });
    } else if (!shouldRun && _enabledActive) {
        _enabledActive = false;
        loop.Lists().Leave(*this);
        loop.Routines().StopAll(*this);
        CallGuarded(*this, [this] { OnDisable(); });
    }
}

void Component::CallOnDestroy() {
    if (!_awoken || _destroyCalled) return;
    _destroyCalled = true;
    CallGuarded(*this, [this] { OnDestroy(); });
}

}  // namespace Engine
