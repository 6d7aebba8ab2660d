/*
 * Awake decides by a flag in the run context's state, shared by the entry points of a run, whether
 * its object is activated and kept or deactivated.
 */
#include "core/loading/ProjectEntryPoint.h"

#include "engine/RunContext.h"
#include "engine/SceneObject.h"

namespace Tintora::Loading {
namespace {

struct EntryPointRunState {
    bool projectEntryPointAlreadyAdded = false;
};

EntryPointRunState& RunState() { return Engine::RunContext::Current().State<EntryPointRunState>(); }

}  // namespace

bool ProjectEntryPoint::ProjectEntryPointAlreadyAdded() { return RunState().projectEntryPointAlreadyAdded; }


void ProjectEntryPoint::Awake() {
    Engine::SceneObject* entry = entryPointObject.Get();
    // Leaves before the flag is set, so a later entry point with an object can still be the first.
    if (!entry) return;
    const bool first = !RunState().projectEntryPointAlreadyAdded;
    entry->SetActive(first);
    if (!first) return;
    RunState().projectEntryPointAlreadyAdded = true;
    Engine::DontDestroyOnLoad(*entry);
}

}  // namespace Tintora::Loading
