#pragma once
// A component that plays sounds through its loop's AudioSystem: one clip of its own (Play, Stop,
// Pause, UnPause, IsPlaying) and any number of one-shots on top (PlayOneShot), all at the
// source's volume, muted together, and stopped when the component is disabled or destroyed.
//
// - Volume and mute apply at once to everything the source plays.
// - Pitch (MinimumPitch..MaximumPitch) and loop apply to sounds started afterwards: the device
//   resamples a clip once per pitch, so a playing sound keeps the pitch it started with. So do
//   the priority (0 highest .. 256 lowest, 128 by default: which sound keeps its voice when all
//   are busy) and the output group of the mixer (none: heard at gain 1).
// - Stop and Pause take the one-shots too; IsPlaying is about the source's own clip, and is
//   false while paused.
// - Playing on a disabled source, or without a clip, logs a warning and plays nothing.
// - A delayed play waits on the source's routines: disabling the source cancels it too.

#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {

class AudioSource final : public Component {
public:
    static constexpr float MinimumPitch = 0.1f;
    static constexpr float MaximumPitch = 3.0f;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }

    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Pitch() const { return _pitch; }
    // Clamped to MinimumPitch..MaximumPitch.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    int Priority() const { return _priority; }
    // Clamped to HighestPriority..LowestPriority.
    void SetPriority(int priority);
    AudioMixerGroup OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(AudioMixerGroup group) { _group = group; }

    // Plays the clip from its start (again, if it was playing).
    void Play();
    // Plays the clip from its start after `seconds` of game time; a Stop before then cancels it.
    void PlayDelayed(double seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    // The clip sounds, is held by a pause, or waits for its delayed start: not yet done.
    bool IsPlayingOrPending() const;
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioSystem& System() const;
    float AudibleVolume() const { return _mute ? 0.0f : _volume; }
    bool CanPlay(const std::shared_ptr<const AudioClip>& clip, const char* call);
    Routine PlayAfter(double seconds);
    VoiceRequest Request(std::shared_ptr<const AudioClip> clip, float volumeScale, bool loop) const;

    std::shared_ptr<const AudioClip> _clip;
    VoiceHandle _voice;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    int _priority = DefaultPriority;
    AudioMixerGroup _group;
    bool _mute = false;
    bool _loop = false;
    bool _paused = false;
    bool _delayPending = false;
};

}  // namespace Engine
