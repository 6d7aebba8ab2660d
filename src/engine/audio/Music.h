#pragma once
// The one music channel of an AudioSystem: a clip streamed from its file (or its bytes), looped
// or once, faded in when it starts and out when it stops. Playing a new clip replaces the current
// one at once (the new one fades in; there is no cross-fade). The music volume is multiplied by
// the master volume, and the music is mixed through its output group of the mixer.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace Engine {

class AudioSystem;

class Music final {
public:
    explicit Music(AudioSystem& system) : _system(system) {}

    // False (logged) when there is no clip or the device can't play it.
    bool Play(std::shared_ptr<const AudioClip> clip, bool loop = true, double fadeSeconds = 0.0);
    void Stop(double fadeSeconds = 0.0);
    bool IsPlaying() const;
    // The clip last played, kept after it stops.
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }

    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    AudioMixerGroup OutputGroup() const { return _group; }
    // At once, for the music playing and the music to come.
    void SetOutputGroup(AudioMixerGroup group);

private:
    friend class AudioSystem;
    // The master volume changed, or a new device took over (which plays nothing yet).
    void ApplyVolume();
    void ApplyGroup();
    void Forget() { _clip.reset(); }

    AudioSystem& _system;
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    AudioMixerGroup _group;
};

}  // namespace Engine
