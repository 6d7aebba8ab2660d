#pragma once
// Where sound goes: a fixed number of voices (channels) that each play one clip, and one music
// channel. Volumes given here are final (0..1, the master volume already applied) but for the
// mixer group's gain, which the device applies as it mixes; which voice plays what, and stealing
// when all are busy, is AudioSystem's business.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerBus.h"

namespace Engine {

inline constexpr int DefaultVoiceCount = 16;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    virtual int VoiceCount() const = 0;
    // Starts the clip on the voice, replacing whatever it played. Pitch > 0 plays it faster and
    // higher. False (logged) when the clip can't be played.
    virtual bool PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                           bool loop) = 0;
    virtual void StopVoice(int voice) = 0;
    virtual void PauseVoice(int voice) = 0;
    virtual void ResumeVoice(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    // Started and not yet done (paused counts): false once stopped or a clip played to its end.
    virtual bool IsVoiceBusy(int voice) const = 0;

    // Replaces the music at once and fades the new one in over fadeSeconds. False (logged) when
    // the clip can't be played.
    virtual bool PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double fadeSeconds, float volume) = 0;
    virtual void StopMusic(double fadeSeconds) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Holds the music where it is (a fade too) until ResumeMusic; nothing when none plays.
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    // True while music plays or fades out, paused or not.
    virtual bool IsMusicPlaying() const = 0;

    // The mixer's group gains, which every voice and the music are mixed through by their group
    // (MixerBus::NoGroup: gain 1). A device without groups hears every sound at gain 1.
    virtual void UseMixerBus(std::shared_ptr<const MixerBus> /*bus*/) {}
    // The group of the next sound played on the voice.
    virtual void SetVoiceGroup(int /*voice*/, int /*group*/) {}
    virtual void SetMusicGroup(int /*group*/) {}
    // The bus's gains moved: a device that applies the music's group through its music volume
    // applies it again.
    virtual void MixerGainsChanged() {}
};

}  // namespace Engine
