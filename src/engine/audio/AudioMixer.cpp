/*
 * Keeps a tree of volume groups and fades them between snapshots, publishing the resulting gains
 * to the mixer bus. Configure rebuilds the groups; TransitionTo sets a start and a target for
 * each, and Step moves them there as time passes. Each change of volume ends in Publish, which
 * multiplies a group's volume by its parent's gain and raises the flag that TakeChanged hands out
 * once.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/NumberText.h"

namespace Engine {
namespace {

float NonNegative(float volume) { return std::max(volume, 0.0f); }

}  // namespace

void AudioMixer::Configure(const AudioMixerSettings& settings) {
    _groups.clear();
    // Ends a running fade, whose start and target volumes went with the old groups.
    _remaining = 0.0;
    _duration = 0.0;
    // Order matters: a parent has to be listed before its children, and when a group is left out,
    // the groups that name it as parent are left out too.
    for (const AudioMixerGroupSettings& group : settings.groups) AddGroup(group);
    _snapshots = settings.snapshots;
    // Looked up only now, because the name is resolved against the groups just added.
    _musicGroup = FindGroup(settings.musicGroup);
    Publish();
}

bool AudioMixer::AddGroup(const AudioMixerGroupSettings& settings) {
    if (settings.name.empty() || IndexOf(settings.name) >= 0) {
        Log::Error("AudioMixer: a group needs a name of its own; '" + settings.name + "' is left out");
        return false;
    }
    if (static_cast<int>(_groups.size()) >= MixerBus::MaxGroups) {
        Log::Error("AudioMixer: at most " + NumberText::FromInt64(MixerBus::MaxGroups) + " groups; '" + settings.name +
                   "' is left out");
        return false;
    }
    // Looking only among groups already added keeps a parent's index below its child's, which
    // Publish relies on, and rules out cycles.
    const int parent = settings.parent.empty() ? MixerBus::NoGroup : IndexOf(settings.parent);
    if (!settings.parent.empty() && parent < 0) {
        Log::Error("AudioMixer: the group '" + settings.name + "' names the parent '" + settings.parent +
                   "', which comes nowhere before it; it is left out");
        return false;
    }
    const float volume = NonNegative(settings.volume);
    // All four volumes start equal, so the group rests at its configured volume with no fade
    // pending.
    _groups.push_back({settings.name, parent, volume, volume, volume, volume});
    return true;
}

bool AudioMixer::LoadAsset(std::string_view path) {
    const std::shared_ptr<const nlohmann::json> json = Resources::LoadJson(path);
    if (!json) {
        Log::Error("AudioMixer: no mixer asset '" + std::string(path) + "'; sounds play without groups");
        return false;
    }
    // Read into a local first, so an asset that doesn't fit leaves the current groups and gains in
    // place.
    AudioMixerSettings settings;
    if (const RecordResult read = Records::OverlayFromJson(settings, *json); !read) {
        Log::Error("AudioMixer: the mixer asset '" + std::string(path) + "' does not fit: " + read.error);
        return false;
    }
    Configure(settings);
    return true;
}

int AudioMixer::IndexOf(std::string_view name) const {
    const auto found = std::find_if(_groups.begin(), _groups.end(), [&](const Group& group) { return group.name == name; });
    // Callers test the sign of the result, so NoGroup has to stay negative.
    return found == _groups.end() ? MixerBus::NoGroup : static_cast<int>(found - _groups.begin());
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) const {
    // An empty name is a valid way to ask for no group, hence no warning.
    if (name.empty()) return {};
    const int index = IndexOf(name);
    if (index < 0) Log::Warning("AudioMixer: no group '" + std::string(name) + "'");
    return {index};
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = std::find_if(_snapshots.begin(), _snapshots.end(),
                                    [&](const AudioMixerSnapshot& snapshot) { return snapshot.name == name; });
    return found == _snapshots.end() ? nullptr : &*found;
}

bool AudioMixer::TransitionTo(std::string_view name, double seconds) {
    const AudioMixerSnapshot* snapshot = FindSnapshot(name);
    if (!snapshot) {
        Log::Warning("AudioMixer: no snapshot '" + std::string(name) + "'");
        return false;
    }
    for (Group& group : _groups) {
        const auto volume = snapshot->volumes.find(group.name);
        // Starts from the volume reached so far, so a transition begun in the middle of another
        // continues without a jump.
        group.from = group.volume;
        // A group the snapshot doesn't name returns to its configured volume rather than keeping
        // the current one.
        group.to = volume == snapshot->volumes.end() ? group.configured : NonNegative(volume->second);
    }
    _duration = std::max(seconds, 0.0);
    _remaining = _duration;
    // With no time to fade, the targets apply at once; otherwise the first change is heard at the
    // next Step.
    if (_duration <= 0.0) {
        for (Group& group : _groups) group.volume = group.to;
        Publish();
    }
    return true;
}

void AudioMixer::Step(double realSeconds) {
    // Also protects the division below: _remaining is above zero only when _duration is.
    if (_remaining <= 0.0) return;
    _remaining = std::max(0.0, _remaining - std::max(realSeconds, 0.0));
    const float done = static_cast<float>(1.0 - _remaining / _duration);
    // For example, 0.5 s into a 2 s fade from 1.0 to 0.5, done is 0.25 and the volume 0.875. The
    // last step assigns the target itself, so no rounding error remains.
    for (Group& group : _groups) group.volume = _remaining > 0.0 ? group.from + (group.to - group.from) * done : group.to;
    Publish();
}

// Reading clears the flag, so several changes between two calls are reported as one, and only to
// the first caller.
bool AudioMixer::TakeChanged() { return std::exchange(_changed, false); }

// The group's own volume without its parents' share; an index outside the groups gives 1.
float AudioMixer::Volume(AudioMixerGroup group) const {
    if (group.index < 0 || group.index >= GroupCount()) return 1.0f;
    return _groups[static_cast<size_t>(group.index)].volume;
}

// Parents come before their children, so each gain builds on its parent's, already published.
void AudioMixer::Publish() {
    for (int index = 0; index < GroupCount(); ++index) {
        const Group& group = _groups[static_cast<size_t>(index)];
        // A group at 0.8 under a parent whose gain is 0.5 gets 0.4.
        _bus->SetGain(index, group.volume * _bus->Gain(group.parent));
    }
    // Resets the unused slots, which could otherwise keep gains from an earlier, larger set of
    // groups.
    for (int index = GroupCount(); index < MixerBus::MaxGroups; ++index) _bus->SetGain(index, 1.0f);
    _changed = true;
}

}  // namespace Engine
