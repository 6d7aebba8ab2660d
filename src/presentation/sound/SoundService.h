#pragma once
// The sound-effects service: plays effects by id on audio sources from a pool, at most (the audio
// device's voices - 1) counted sounds at once (looping ones are neither limited nor counted), one
// shared source for one-shots, the player's on/off choice saved under "sound_manager", a preload
// of every clip of a label (a folder of the assets: clips named as effect ids), numbered effect
// ids, and mixer snapshots on named triggers. Its effects play at the lowest priority through their
// mixer group (or the configuration's default group).
//
// An effect whose clip is missing or can't be read is logged once (the audio system loads each
// path once) and then plays nothing; the game goes on.

#include <map>
#include <string>
#include <vector>

#include "core/contracts/ISoundService.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "core/utils/LoopInt.h"
#include "core/utils/UniqueRandomRange.h"
#include "engine/Ref.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundServiceConfig.h"

namespace Tintora::Presentation {

class SoundService final : public Core::ServiceWithConfig<SoundServiceConfig>,
                           public ISoundService,
                           public Core::ISaveable {
    TINTORA_LOCATOR_CLASS(Tintora::Presentation::SoundService)
    TINTORA_SERVICE_BIND(ISoundService)
    TINTORA_INJECT_SERVICES(SoundService, Core::ServiceWithConfig<SoundServiceConfig>, TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr const char* SaveKey = "sound_manager";
    static constexpr const char* SoundOnKey = "is_sound_effects_on";
    static constexpr const char* OneShotSourceName = "OneShotSource";
    static constexpr const char* SourceNamePrefix = "sound_";

    struct PlayingSound {
        SoundInfo* info = nullptr;
        Engine::Ref<Engine::AudioSource> source;
    };

    bool IsLoaded() const override { return Core::ServiceWithConfig<SoundServiceConfig>::IsLoaded(); }
    void Load() override;
    void Update() override;

    Engine::EventSource<>& OnSoundsPreloadComplete() override { return _onSoundsPreloadComplete; }
    bool AllSoundsPreloadComplete() const override { return _allSoundsPreloadComplete; }
    void UnloadLoadedSounds() override;
    void PreloadSounds() override;
    std::string SaveId() const override { return SaveKey; }
    bool IsSoundToogle() const override { return _isSoundToogle; }
    Engine::AudioSource* Play(const std::string& id) override { return Play(id, false, 0.0f); }
    Engine::AudioSource* Play(const std::string& id, bool loop, float playDelay) override;
    void PlayOneShot(const std::string& id) override;
    void Stop(const std::string& id) override;
    // Stops every playing and looping sound.
    void Stop();
    void SetSoundToogle(bool enable) override;
    void MuteSound(const std::string& id, bool mute) override;
    std::string GetSoundIdWithRandomCount(const std::string& constId, int min, int max) override;
    std::string GetSoundIdWithSequentialCount(const std::string& constId, int min, int max, bool reset) override;
    void TriggerSnapshot(const std::string& triggerEvent) override;
    void RevertTriggerSnapshot(const std::string& revertTriggerEvent) override;

    Core::JsonValue Save() override;

    Engine::AudioSource& GetOrCreateAudioSource(const std::string& id);
    void AddToPool(Engine::AudioSource* source);

    const std::vector<PlayingSound>& PlayingAudioSources() const { return _playingAudioSources; }
    const std::vector<PlayingSound>& LoopingAudioSources() const { return _loopingAudioSources; }
    size_t PoolCount() const { return _pool.size(); }

private:
    void ReadSavedToggle();
    void LoadConfiguredClips();
    Engine::AudioMixerGroup FindOutputGroups();
    Engine::Routine PreloadRoutine();
    void AssignPreloadedClip(const std::shared_ptr<const Engine::AudioClip>& clip);
    void EndPreload();
    void RecycleFinished();
    void StopEntries(std::vector<PlayingSound>& entries, const std::string* id);
    int CountedSoundLimit() const;

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::EventSource<> _onSoundsPreloadComplete;
    std::vector<PlayingSound> _playingAudioSources;
    std::vector<PlayingSound> _loopingAudioSources;
    std::vector<Engine::Ref<Engine::AudioSource>> _pool;
    Engine::Ref<Engine::AudioSource> _oneShotAudioSource;
    std::map<std::string, Core::Utils::UniqueRandomRange> _soundRandomBuffers;
    std::map<std::string, Core::Utils::LoopInt> _soundSequentialLoops;
    std::vector<std::shared_ptr<const Engine::AudioClip>> _loadedHandle;  // the label's clips
    bool _isPreloadStarted = false;
    bool _allSoundsPreloadComplete = false;
    bool _isSoundToogle = true;
};

}  // namespace Tintora::Presentation
