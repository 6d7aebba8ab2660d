#pragma once
// The audio mixer: named output groups, each a volume bus that the sounds routed to it are mixed
// through, arranged in a tree (a group's sound goes through the groups above it too), and named
// snapshots, each a set of group volumes the mixer can move to over a time.
//
// - The mixer lives on the main thread. Moving to a snapshot is interpolated (linearly) each
//   frame by Step with the frame's real seconds, so it goes on while the game is paused; every
//   change is published to the MixerBus, which the audio callback reads without waiting.
// - A snapshot names the volumes of some groups; the others go to their configured volume.
// - Settings that don't fit (a group without a name or named twice, an unknown parent, more than
//   MixerBus::MaxGroups groups) are logged and left out; the rest of the mixer works. Asking for
//   an unknown group or snapshot by name logs a warning and finds nothing.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/MixerBus.h"
#include "engine/records/Record.h"

namespace Engine {

// A group of the mixer, or none (heard at gain 1, as if straight to the output).
struct AudioMixerGroup {
    int index = MixerBus::NoGroup;
    explicit operator bool() const { return index != MixerBus::NoGroup; }
    bool operator==(const AudioMixerGroup&) const = default;
};

struct AudioMixerGroupSettings {
    std::string name;
    std::string parent;  // empty: a top group
    float volume = 1.0f;
    TINTORA_RECORD(AudioMixerGroupSettings, name, parent, volume)
};

struct AudioMixerSnapshot {
    std::string name;
    std::map<std::string, float> volumes;  // by group name
    TINTORA_RECORD(AudioMixerSnapshot, name, volumes)
};

// The mixer asset: its groups (parents before children), its snapshots and the group the music
// channel plays through.
struct AudioMixerSettings {
    std::vector<AudioMixerGroupSettings> groups;
    std::vector<AudioMixerSnapshot> snapshots;
    std::string musicGroup;
    TINTORA_RECORD(AudioMixerSettings, groups, snapshots, musicGroup)
};

class AudioMixer final {
public:
    AudioMixer() : _bus(std::make_shared<MixerBus>()) {}

    // Replaces the groups and snapshots; every group starts at its configured volume.
    void Configure(const AudioMixerSettings& settings);
    // Configure from a JSON asset of the assets folder ("Audio/GameMixer"); false with an error
    // log when it is missing or does not fit, and the mixer is left as it was.
    bool LoadAsset(std::string_view path);

    // None for an empty name; a warning and none for an unknown one.
    AudioMixerGroup FindGroup(std::string_view name) const;
    const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    AudioMixerGroup MusicGroup() const { return _musicGroup; }
    int GroupCount() const { return static_cast<int>(_groups.size()); }

    // Starts the move to the snapshot over `seconds` from where the mixer is (at once for 0 or
    // less); a warning and nothing for an unknown snapshot.
    bool TransitionTo(std::string_view snapshot, double seconds);
    // Moves on by the frame's real seconds; nothing when the mixer is not moving.
    void Step(double realSeconds);
    bool IsMoving() const { return _remaining > 0.0; }
    // True once after the published gains changed (the music's device volume follows them).
    bool TakeChanged();

    // The group's own volume, and its gain through the groups above it; 1 for none.
    float Volume(AudioMixerGroup group) const;
    float Gain(AudioMixerGroup group) const { return _bus->Gain(group.index); }
    std::shared_ptr<const MixerBus> Bus() const { return _bus; }

private:
    struct Group {
        std::string name;
        int parent = MixerBus::NoGroup;
        float configured = 1.0f;
        float volume = 1.0f;
        float from = 1.0f;
        float to = 1.0f;
    };

    bool AddGroup(const AudioMixerGroupSettings& settings);
    int IndexOf(std::string_view name) const;
    void Publish();

    std::shared_ptr<MixerBus> _bus;
    std::vector<Group> _groups;
    std::vector<AudioMixerSnapshot> _snapshots;
    AudioMixerGroup _musicGroup;
    double _duration = 0.0;
    double _remaining = 0.0;
    bool _changed = false;
};

}  // namespace Engine
