#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {

AudioSystem& AudioSource::System() const { return OwnerLoop().Audio(); }

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    System().SetVolumeOf(this, AudibleVolume());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    System().SetVolumeOf(this, AudibleVolume());
}

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, MinimumPitch, MaximumPitch); }

bool AudioSource::CanPlay(const std::shared_ptr<const AudioClip>& clip, const char* call) {
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource: can't ") + call + " on a disabled audio source", this);
        return false;
    }
    if (!clip) {
        Log::Warning(std::string("AudioSource: ") + call + " without a clip", this);
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay(_clip, "Play")) return;
    AudioSystem& system = System();
    system.Stop(_voice);
    _paused = false;
    _voice = system.Play({_clip, this, AudibleVolume(), 1.0f, _pitch, _loop});
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    System().Play({std::move(clip), this, AudibleVolume(), volumeScale, _pitch, false});
}

void AudioSource::Stop() {
    System().StopAllOf(this);
    _voice = {};
    _paused = false;
}

void AudioSource::Pause() {
    System().PauseAllOf(this);
    _paused = true;
}

void AudioSource::UnPause() {
    if (!_paused) return;
    System().ResumeAllOf(this);
    _paused = false;
}

bool AudioSource::IsPlaying() const { return System().IsPlaying(_voice); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
