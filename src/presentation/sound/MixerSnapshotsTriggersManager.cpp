#include "presentation/sound/MixerSnapshotsTriggersManager.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSystem.h"

namespace Tintora::Presentation {
namespace {

template <class Entry>
const Entry* FindFirst(const std::vector<Entry>& entries, const std::string& triggerEvent) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.triggerEvent == triggerEvent; });
    return found == entries.end() ? nullptr : &*found;
}

Engine::Routine RevertAfterDelay(float delay, MixerSnapshot snapshot, float timeToReach, MixerState& mixer) {
    co_await Engine::WaitForRealSeconds{delay};
    mixer.TransitionTo(snapshot, timeToReach);
}

}  // namespace

void MixerState::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    _fromEffects = _effects;
    _fromMusic = _music;
    _target = snapshot;
    _duration = std::max(0.0, static_cast<double>(seconds));
    _remaining = _duration;
    _dirty = true;
    if (_duration <= 0.0) {
        _effects = snapshot.effectsVolume;
        _music = snapshot.musicVolume;
    }
}

void MixerState::Step(Engine::AudioSystem& audio, double realSeconds) {
    if (!_dirty) return;
    if (_remaining > 0.0) {
        _remaining = std::max(0.0, _remaining - realSeconds);
        const float done = static_cast<float>(1.0 - _remaining / _duration);
        _effects = _fromEffects + (_target.effectsVolume - _fromEffects) * done;
        _music = _fromMusic + (_target.musicVolume - _fromMusic) * done;
    }
    audio.SetMasterVolume(_effects);
    audio.BackgroundMusic().SetVolume(_effects > 0.0f ? std::min(1.0f, _music / _effects) : 0.0f);
    _dirty = _remaining > 0.0;
}

const SnapshotTriggerData* MixerSnapshotsTriggersManager::FindData(const std::string& triggerId) const {
    return FindFirst(_triggersData, triggerId);
}

const SnapshotRevertData* MixerSnapshotsTriggersManager::FindRevertData(const std::string& triggerId) const {
    return FindFirst(_revertTriggersData, triggerId);
}

const MixerSnapshot* MixerSnapshotsTriggersManager::FindSnapshot(const std::string& name) const {
    const auto found = std::find_if(_snapshots.begin(), _snapshots.end(),
                                    [&](const MixerSnapshot& snapshot) { return snapshot.name == name; });
    if (found != _snapshots.end()) return &*found;
    Engine::Log::Warning("MixerSnapshotsTriggersManager: no snapshot " + name);
    return nullptr;
}

void MixerSnapshotsTriggersManager::Trigger(const std::string& triggerId, MixerState& mixer,
                                            Engine::Component& owner) const {
    const SnapshotTriggerData* data = FindData(triggerId);
    if (!data) return;
    if (const MixerSnapshot* snapshot = FindSnapshot(data->Snapshot)) mixer.TransitionTo(*snapshot, data->timeToReach);
    if (data->delayToRevert <= 0.0f || data->revertTrigger.empty()) return;
    const SnapshotRevertData* revert = FindRevertData(data->revertTrigger);
    const MixerSnapshot* revertSnapshot = revert ? FindSnapshot(revert->Snapshot) : nullptr;
    if (!revertSnapshot) return;
    owner.StartRoutine(RevertAfterDelay(data->delayToRevert, *revertSnapshot, revert->timeToReach, mixer));
}

void MixerSnapshotsTriggersManager::RevertTrigger(const std::string& revertTrigger, MixerState& mixer) const {
    const SnapshotRevertData* data = FindRevertData(revertTrigger);
    if (!data) return;
    if (const MixerSnapshot* snapshot = FindSnapshot(data->Snapshot)) mixer.TransitionTo(*snapshot, data->timeToReach);
}

}  // namespace Tintora::Presentation
