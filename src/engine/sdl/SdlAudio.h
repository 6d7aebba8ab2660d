#pragma once
// The audio device of the desktop build: SDL_mixer on SDL's default output (SDL_AUDIODRIVER picks
// the driver; tests use "dummy"). Voices are SDL_mixer channels; music is a Mix_Music streamed
// from the clip's file (or its bytes when it has no file).
//
// The output is opened as 16-bit stereo at a fixed rate (SDL converts for the hardware), so every
// decoded clip has the same sample layout. SDL_mixer has no pitch: a clip played at a pitch other
// than 1 is resampled (linear interpolation) into a chunk of its own, cached per clip and pitch
// (pitch rounded to hundredths) until the clip is released. Only one SdlAudioDevice can be open
// at a time, as SDL_mixer's output is process-wide. A clip that does not decode is logged on its
// first play and is silent after that. Every call may wait for the mixing callback's lock: the
// game drives this device from AudioThreadDevice's worker, never from the main thread.
//
// Mixer groups: every channel carries an effect that scales its samples by its group's gain as
// SDL_mixer mixes them, read from the MixerBus's atomics (the callback never waits for anyone).
// The music's group gain goes into SDL_mixer's music volume, set again when the gains move.

#include <atomic>
#include <memory>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"

namespace Engine {

struct SdlAudioSettings {
    int frequency = 48000;
    int voiceCount = DefaultVoiceCount;
    int bufferFrames = 1024;
};

class SdlAudioDevice final : public IAudioDevice {
public:
    // nullptr when the output can't be opened (an info line: the game runs silent), or with an
    // error log when one is open already.
    static std::unique_ptr<SdlAudioDevice> Open(const SdlAudioSettings& settings = {});
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int VoiceCount() const override { return _voiceCount; }
    bool PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void StopVoice(int voice) override;
    void PauseVoice(int voice) override;
    void ResumeVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool IsVoiceBusy(int voice) const override;

    bool PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double fadeSeconds, float volume) override;
    void StopMusic(double fadeSeconds) override;
    void SetMusicVolume(float volume) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void UseMixerBus(std::shared_ptr<const MixerBus> bus) override;
    void SetVoiceGroup(int voice, int group) override;
    void SetMusicGroup(int group) override;
    void MixerGainsChanged() override { ApplyMusicVolume(); }

    // Decoded chunks held (one per clip and pitch played), for tests of the cache.
    size_t CachedChunkCount() const { return _chunks.size(); }

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        const AudioClip* key = nullptr;
        int pitchKey = 0;
        Mix_Chunk* chunk = nullptr;  // null: the clip did not decode
    };

    // What a channel's effect reads while SDL_mixer mixes it, on the audio callback's thread.
    struct ChannelRoute {
        const std::atomic<const MixerBus*>* bus = nullptr;
        std::atomic<int> group{MixerBus::NoGroup};
    };
    static void ScaleByGroup(int channel, void* stream, int length, void* route);

    explicit SdlAudioDevice(int voiceCount);
    void ApplyMusicVolume();
    bool IsVoice(int voice) const { return voice >= 0 && voice < _voiceCount; }
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    Mix_Chunk* Decode(const AudioClip& clip);
    void DropReleasedChunks();
    void FreeMusic();

    int _voiceCount;
    std::unique_ptr<ChannelRoute[]> _routes;
    std::atomic<const MixerBus*> _bus{nullptr};
    // Every bus the callback may still read: a replaced one stays alive with the device.
    std::vector<std::shared_ptr<const MixerBus>> _buses;
    float _musicVolume = 1.0f;
    int _musicGroup = MixerBus::NoGroup;
    std::vector<CachedChunk> _chunks;
    Mix_Music* _music = nullptr;
    std::shared_ptr<const AudioClip> _musicClip;  // its bytes back _music when it has no file
};

}  // namespace Engine
