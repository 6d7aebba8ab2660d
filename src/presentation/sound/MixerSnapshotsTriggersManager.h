#pragma once
// The mixer's snapshots and the table of named triggers that move the mixer between them. A
// snapshot sets the volume of the effects and of the music (the master volume of the audio
// system, and the music channel's volume); moving to one takes timeToReach seconds of real time.
// A trigger may revert after a delay (real time, also while the game is paused) to a snapshot of
// the revert table. Lookups take the first entry whose triggerEvent equals the text exactly.

#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Engine {
class AudioSystem;
class Component;
}

namespace Tintora::Presentation {

struct MixerSnapshot {
    std::string name;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
    TINTORA_RECORD(MixerSnapshot, name, effectsVolume, musicVolume)
};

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

// Where the mixer is, and where it moves to: one per sound service, stepped every frame.
class MixerState final {
public:
    void TransitionTo(const MixerSnapshot& snapshot, float seconds);
    // Moves on by the frame's real seconds and applies the volumes to the audio system.
    void Step(Engine::AudioSystem& audio, double realSeconds);
    float EffectsVolume() const { return _effects; }
    float MusicVolume() const { return _music; }
    bool Moving() const { return _remaining > 0.0; }

private:
    float _effects = 1.0f;
    float _music = 1.0f;
    float _fromEffects = 1.0f;
    float _fromMusic = 1.0f;
    MixerSnapshot _target;
    double _duration = 0.0;
    double _remaining = 0.0;
    bool _dirty = false;
};

struct MixerSnapshotsTriggersManager {
    std::vector<MixerSnapshot> _snapshots;
    std::vector<SnapshotTriggerData> _triggersData;
    std::vector<SnapshotRevertData> _revertTriggersData;
    TINTORA_RECORD(MixerSnapshotsTriggersManager, _snapshots, _triggersData, _revertTriggersData)

    bool HasTable() const { return !_triggersData.empty() || !_revertTriggersData.empty(); }
    const SnapshotTriggerData* FindData(const std::string& triggerId) const;
    const SnapshotRevertData* FindRevertData(const std::string& triggerId) const;
    const MixerSnapshot* FindSnapshot(const std::string& name) const;
    // Moves the mixer to the trigger's snapshot and starts its revert after its delay, on the
    // owner's routines (real time).
    void Trigger(const std::string& triggerId, MixerState& mixer, Engine::Component& owner) const;
    void RevertTrigger(const std::string& revertTrigger, MixerState& mixer) const;
};

}  // namespace Tintora::Presentation
