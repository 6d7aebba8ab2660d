/*
 * Turns calls on a component into requests to the loop's AudioSystem, passing itself as the owner
 * so that all its sounds can be reached together later. The source's own clip is followed through
 * one voice handle; one-shots leave no handle behind and are reached through the owner alone. A
 * delayed play runs as a named routine and ends in the ordinary Play.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/audio/AudioSystem.h"

namespace Engine {
namespace {

constexpr std::string_view DelayedPlayRoutine = "AudioSource.PlayDelayed";

}  // namespace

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

void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, HighestPriority, LowestPriority); }

// Volume and scale travel apart, so a later SetVolume replaces the first and keeps the second: at
// volume 0.5 a one-shot of scale 0.8 plays at 0.4, and SetVolume(1) brings it to 0.8 (with the
// master volume at 1).
VoiceRequest AudioSource::Request(std::shared_ptr<const AudioClip> clip, float volumeScale, bool loop) const {
    return {std::move(clip), this, AudibleVolume(), volumeScale, _pitch, loop, _group, _priority};
}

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
    _voice = system.Play(Request(_clip, 1.0f, _loop));
}

void AudioSource::PlayDelayed(double seconds) {
    if (!CanPlay(_clip, "PlayDelayed")) return;
    System().Stop(_voice);
    _voice = {};
    _paused = false;
    // A delay already waiting is dropped first, so a second PlayDelayed moves the start instead of
    // adding another.
    StopRoutine(DelayedPlayRoutine);
    _delayPending = true;
    StartRoutine(std::string(DelayedPlayRoutine), PlayAfter(seconds));
}

Routine AudioSource::PlayAfter(double seconds) {
    co_await WaitForGameSeconds{seconds};
    // Cleared before Play, which may refuse (the clip was set to null meanwhile); the source would
    // otherwise go on counting as pending.
    _delayPending = false;
    Play();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay(clip, "PlayOneShot")) return;
    System().Play(Request(std::move(clip), volumeScale, false));
}

void AudioSource::Stop() {
    if (_delayPending) StopRoutine(DelayedPlayRoutine);
    _delayPending = false;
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

bool AudioSource::IsPlayingOrPending() const { return _delayPending || System().IsBusy(_voice); }

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
