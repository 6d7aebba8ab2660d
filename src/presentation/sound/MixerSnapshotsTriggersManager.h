#pragma once
// The table of named triggers that move the audio mixer between its snapshots (the snapshots and
// the groups are the mixer asset's; see Engine::AudioMixer). A trigger moves the mixer to its
// snapshot over timeToReach seconds of real time and may revert after a delay (real time, also
// while the game is paused) to the snapshot of an entry of the revert table. Lookups take the
// first entry whose triggerEvent equals the text exactly.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Engine {
class AudioMixer;
class Component;
}

namespace Tintora::Presentation {

struct SnapshotTriggerData {
    std::string triggerEvent;
    std::string Snapshot;
    float timeToReach = 0.0f;
    std::string revertTrigger;
    float delayToRevert = 0.0f;
    TINTORA_RECORD(SnapshotTriggerData, triggerEvent, Snapshot, timeToReach, revertTrigger, delayToRevert)
};

struct SnapshotRevertData {
    std::string triggerEvent;
    std::string Snapshot;
    float timeToReach = 0.0f;
    TINTORA_RECORD(SnapshotRevertData, triggerEvent, Snapshot, timeToReach)
};

struct MixerSnapshotsTriggersManager {
    std::vector<SnapshotTriggerData> _triggersData;
    std::vector<SnapshotRevertData> _revertTriggersData;
    TINTORA_RECORD(MixerSnapshotsTriggersManager, _triggersData, _revertTriggersData)

    bool HasTable() const { return !_triggersData.empty() || !_revertTriggersData.empty(); }
    const SnapshotTriggerData* FindData(const std::string& triggerId) const;
    const SnapshotRevertData* FindRevertData(const std::string& triggerId) const;
    // Moves the mixer to the trigger's snapshot and starts its revert after its delay, on the
    // owner's routines (real time); a later trigger does not cancel a pending revert.
    void Trigger(const std::string& triggerId, Engine::AudioMixer& mixer, Engine::Component& owner) const;
    void RevertTrigger(const std::string& revertTrigger, Engine::AudioMixer& mixer) const;
};

}  // namespace Tintora::Presentation
