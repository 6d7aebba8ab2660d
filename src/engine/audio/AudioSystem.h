#pragma once
// The sound of a loop: the audio device, the voices playing on it, the master volume, the music
// channel and the clips loaded from the assets folder. One AudioSystem belongs to the loop
// (Loop::Audio()); it starts on a NullAudioDevice, and the app hands it the SDL device.
//
// Voices: the device has a fixed number. A new sound takes a free voice. When all are busy, the
// sound of the lowest priority (the highest number, 0 highest .. 256 lowest; among equals one
// that does not loop, then the oldest) is the one to give way: a new sound of higher priority
// takes its voice (that sound stops); one of the same priority takes it when it does not loop;
// otherwise the new sound is not played (warning). Every voice has an owner (its AudioSource), so
// a source can stop, pause or change the volume of all its sounds at once.
//
// The mixer (Mixer()) routes each sound to the output group of its request and the music to the
// group its settings name; the loop steps it every frame on real time (StepMixer).
//
// The global pause holds every sound and the music where they are, and sounds or music started
// while it is on start held; switching it off lets go of all of them but the sounds their own
// source paused. It is apart from the sources' own pauses: a source that pauses or resumes
// meanwhile is heard as it asked once the global pause is off.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Music.h"
#include "engine/time/Time.h"

namespace Engine {

// A sound started on a voice; it stops being valid when the sound ends or its voice is taken.
struct VoiceHandle {
    int voice = -1;
    uint64_t serial = 0;
};

inline constexpr int HighestPriority = 0;
inline constexpr int LowestPriority = 256;
inline constexpr int DefaultPriority = 128;

struct VoiceRequest {
    std::shared_ptr<const AudioClip> clip;
    const void* owner = nullptr;
    float volume = 1.0f;       // the owner's volume (0 when muted)
    float volumeScale = 1.0f;  // this sound's share of it
    float pitch = 1.0f;
    bool loop = false;
    AudioMixerGroup group;
    int priority = DefaultPriority;  // HighestPriority .. LowestPriority
};

class AudioSystem final {
public:
    explicit AudioSystem(const Time& time);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Stops everything on the current device and plays on this one from now on; null goes back
    // to a null device.
    void UseDevice(std::unique_ptr<IAudioDevice> device);
    IAudioDevice& Device() { return *_device; }
    const IAudioDevice& Device() const { return *_device; }

    // A WAV or Ogg Vorbis clip of the assets folder by its path without extension
    // ("Sounds/Click" finds Sounds/Click.wav, then Sounds/Click.ogg); one instance per path.
    // nullptr with an error log when there is none or it can't be read; the log comes once, later
    // loads of that path answer nullptr at once.
    std::shared_ptr<const AudioClip> LoadClip(std::string_view path);

    float MasterVolume() const { return _masterVolume; }
    // Clamped to 0..1; applies to every voice playing and to the music.
    void SetMasterVolume(float volume);

    Music& BackgroundMusic() { return _music; }

    AudioMixer& Mixer() { return _mixer; }
    const AudioMixer& Mixer() const { return _mixer; }
    // Configures the mixer and routes the music through the group its settings name.
    void ConfigureMixer(const AudioMixerSettings& settings);
    // The same from a mixer asset of the assets folder; false (logged) when it can't be read.
    bool LoadMixer(std::string_view path);
    // Moves the mixer on by the frame's real seconds and lets the device follow its gains.
    void StepMixer(double realSeconds);

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

    VoiceHandle Play(const VoiceRequest& request);
    // Sounding: not paused, by its source or by the global pause.
    bool IsPlaying(VoiceHandle handle) const;
    // Still on its voice: sounding or held by a pause.
    bool IsBusy(VoiceHandle handle) const { return Find(handle) != nullptr; }
    void Stop(VoiceHandle handle);
    void StopAllOf(const void* owner);
    void PauseAllOf(const void* owner);
    void ResumeAllOf(const void* owner);
    // The owner's volume (0 when muted) for all its sounds, each times its own scale.
    void SetVolumeOf(const void* owner, float volume);
    int BusyVoiceCount() const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;  // kept while it may sound
        const void* owner = nullptr;
        uint64_t serial = 0;                    // start order, and the handle's check
        float volume = 1.0f;
        float volumeScale = 1.0f;
        int priority = DefaultPriority;
        bool loop = false;
        bool paused = false;
    };

    bool IsBusy(int voice) const;
    int ChooseVoice(const VoiceRequest& request);
    // The busy voice that gives way first: the lowest priority, then not looping, then the oldest.
    bool GivesWayBefore(int voice, int other) const;
    Voice* Find(VoiceHandle handle);
    const Voice* Find(VoiceHandle handle) const;
    float FinalVolume(const Voice& voice) const { return voice.volume * voice.volumeScale * _masterVolume; }
    template <class Action>
    void ForEachVoiceOf(const void* owner, Action action);

    const Time& _time;
    AudioMixer _mixer;
    std::unique_ptr<IAudioDevice> _device;
    std::vector<Voice> _voices;
    uint64_t _nextSerial = 1;
    float _masterVolume = 1.0f;
    bool _paused = false;
    Music _music{*this};
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

}  // namespace Engine
