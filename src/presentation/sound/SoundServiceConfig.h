#pragma once
// The sound service's configuration: the effects by id with their clips (asset paths such as
// "Sounds/tap"), the label whose clips are preloaded (a folder of the assets), the mixer groups
// they play through (by name, groups of the audio mixer) and the mixer's snapshot triggers.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/records/Record.h"
#include "presentation/sound/MixerSnapshotsTriggersManager.h"

namespace Tintora::Presentation {

struct SoundInfo {
    std::string id;
    std::string audioClip;  // the clip's asset path; empty: none assigned
    float clipVolume = 1.0f;
    float pitchRandomOffset = 0.0f;
    bool mute = false;
    std::string Group;  // the output group; empty: the configuration's default group
    TINTORA_RECORD(SoundInfo, id, audioClip, clipVolume, pitchRandomOffset, mute, Group)

    // Filled when the service loads and by the preload; not part of the asset.
    std::shared_ptr<const Engine::AudioClip> clip;
    std::shared_ptr<const Engine::AudioClip> preloadedClip;
    Engine::AudioMixerGroup outputGroup;  // Group, else the default group, found in the mixer
};

struct SoundServiceConfig : Core::ServiceConfig {
    static constexpr int DefaultPoolSize = 16;
    static constexpr size_t SoundsDictCapacity = 50;

    int _poolSize = DefaultPoolSize;
    bool _preloadSoundsAsync = false;
    std::string soundsPreloadLabel;
    std::string defaultMixerGroup;
    MixerSnapshotsTriggersManager snapshotsTriggersManager;
    std::vector<SoundInfo> soundInfos;
    TINTORA_RECORD(SoundServiceConfig, RemoteVarID, _poolSize, _preloadSoundsAsync, soundsPreloadLabel,
                   defaultMixerGroup, snapshotsTriggersManager, soundInfos)

    int PoolSize() const { return _poolSize; }
    bool PreloadSoundsAsync() const { return _preloadSoundsAsync; }
    // The first info of the id, or null.
    SoundInfo* GetSoundInfo(const std::string& id) {
        const auto found = _soundsDict.find(id);
        return found == _soundsDict.end() ? nullptr : found->second;
    }
    // Clears the map and fills it from soundInfos; for a repeated id the first entry wins.
    void FillAllSoundInfoToDict() {
        _soundsDict.clear();
        for (SoundInfo& info : soundInfos) _soundsDict.emplace(info.id, &info);
    }

private:
    std::map<std::string, SoundInfo*> _soundsDict;
};

}  // namespace Tintora::Presentation
