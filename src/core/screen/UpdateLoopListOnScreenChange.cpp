/*
 * Restarts one delayed routine on each size notification, so a burst of changes ends in a single
 * rebuild.
 */
#include "core/screen/UpdateLoopListOnScreenChange.h"

#include "engine/Log.h"

namespace Tintora::Core {

void UpdateLoopListOnScreenChange::OnEnable() {
    _subscription.Subscribe([this] {
        // Drops a wait still running: changes at 0 s and 1 s give one rebuild at 2.5 s.
        StopAllRoutines();
        StartRoutine(RebuildAfterDelay());
    });
}

void UpdateLoopListOnScreenChange::OnDisable() { _subscription.Unsubscribe(); }

Engine::Routine UpdateLoopListOnScreenChange::RebuildAfterDelay() {
    co_await Engine::WaitForGameSeconds{RebuildDelaySeconds};
    // Read after the wait, because the list may have gone meanwhile.
    Engine::UI::VirtualCollection* list = loopList.Get();
    if (!list) {
        Engine::Log::Error("UpdateLoopListOnScreenChange: no list to rebuild", this);
        co_return;
    }
    // From the first item, every view bound again for the new size.
    list->MoveToIndex(0);
    list->SetCount(list->Count());
}

}  // namespace Tintora::Core
