/*
 * Looks up a trigger in one table, moves the mixer to its snapshot and, when the entry asks for
 * it, schedules a move to a snapshot from a second table. The tables are only read here; the
 * delayed part lives in a routine run by the component passed as owner. RevertTrigger makes the
 * second move directly, without a delay.
 */
#include "presentation/sound/MixerSnapshotsTriggersManager.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/audio/AudioMixer.h"

namespace Tintora::Presentation {
namespace {

template <class Entry>
const Entry* FindFirst(const std::vector<Entry>& entries, const std::string& triggerEvent) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.triggerEvent == triggerEvent; });
    return found == entries.end() ? nullptr : &*found;
}

// The entry is taken by value so that the waiting routine has its own copy; the mixer is held by
// reference and must outlive the wait.
Engine::Routine RevertAfterDelayAsync(float delay, SnapshotRevertData entry, Engine::AudioMixer& mixer) {
    co_await Engine::WaitForRealSeconds{delay};
    mixer.TransitionTo(entry.Snapshot, entry.timeToReach);
}

}  // namespace

const SnapshotTriggerData* MixerSnapshotsTriggersManager::FindData(const std::string& triggerId) const {
    return FindFirst(_triggersData, triggerId);
}

const SnapshotRevertData* MixerSnapshotsTriggersManager::FindRevertData(const std::string& triggerId) const {
    return FindFirst(_revertTriggersData, triggerId);
}

void MixerSnapshotsTriggersManager::Trigger(const std::string& triggerId, Engine::AudioMixer& mixer,
                                            Engine::Component& owner) const {
    const SnapshotTriggerData* data = FindData(triggerId);
    if (!data) return;
    mixer.TransitionTo(data->Snapshot, data->timeToReach);
    // A revert needs both a positive delay and a named entry. With a delay of 0 the mixer stays on
    // the new snapshot until another call moves it.
    if (data->delayToRevert <= 0.0f || data->revertTrigger.empty()) return;
    if (const SnapshotRevertData* revert = FindRevertData(data->revertTrigger)) {
        owner.StartRoutine(RevertAfterDelayAsync(data->delayToRevert, *revert, mixer));
    }
}

void MixerSnapshotsTriggersManager::RevertTrigger(const std::string& revertTrigger, Engine::AudioMixer& mixer) const {
    if (const SnapshotRevertData* data = FindRevertData(revertTrigger)) mixer.TransitionTo(data->Snapshot, data->timeToReach);
}

}  // namespace Tintora::Presentation
