/*
 * Turns requests for the one music channel into calls on the audio system's current device. It
 * keeps the clip, the volume and the group itself, so that AudioSystem can apply the last two
 * again.
 */
#include "engine/audio/Music.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {

bool Music::Play(std::shared_ptr<const AudioClip> clip, bool loop, double fadeSeconds) {
    // A null clip changes nothing: the clip before it stays in Clip() and its music plays on.
    if (!clip) {
        Log::Warning("Music: no clip to play");
        return false;
    }
    _clip = std::move(clip);
    if (!_system.Device().PlayMusic(_clip, loop, std::max(fadeSeconds, 0.0), _volume * _system.MasterVolume())) return false;
    // Music started under the global pause waits for it to end.
    if (_system.IsPaused()) _system.Device().PauseMusic();
    return true;
}

void Music::Stop(double fadeSeconds) { _system.Device().StopMusic(std::max(fadeSeconds, 0.0)); }

bool Music::IsPlaying() const { return _system.Device().IsMusicPlaying(); }

void Music::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

// The device gets only the product: volume 0.5 under master volume 0.5 is sent as 0.25.
void Music::ApplyVolume() { _system.Device().SetMusicVolume(_volume * _system.MasterVolume()); }

}  // namespace Engine

namespace Engine {

void Music::SetOutputGroup(AudioMixerGroup group) {
    _group = group;
    ApplyGroup();
}

void Music::ApplyGroup() { _system.Device().SetMusicGroup(_group.index); }

}  // namespace Engine
