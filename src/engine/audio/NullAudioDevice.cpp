/*
 * Imitates playback by arithmetic on game time: a play notes when it began and how long it lasts,
 * and the busy queries compare that with the clock when asked. Nothing is updated as time passes,
 * so a voice that has run out stays active in its slot until it is stopped or replayed. Pausing a
 * voice banks the time played so far, while music moves its start forward on resume.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>

namespace Engine {

// A count of zero or less still gives one voice.
NullAudioDevice::NullAudioDevice(const Time& time, int voiceCount)
    : _time(time), _voices(static_cast<size_t>(std::max(voiceCount, 1))) {}

NullAudioDevice::Voice* NullAudioDevice::Find(int voice) {
    return voice >= 0 && voice < VoiceCount() ? &_voices[static_cast<size_t>(voice)] : nullptr;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(int voice) const {
    return voice >= 0 && voice < VoiceCount() ? &_voices[static_cast<size_t>(voice)] : nullptr;
}

bool NullAudioDevice::PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                bool loop) {
    Voice* slot = Find(voice);
    if (!slot || !clip) return false;
    // The group belongs to the voice and not to the play, so it outlives the reset, which clears
    // the old pause and played time.
    const int group = slot->group;
    *slot = Voice{};
    slot->group = group;
    slot->active = true;
    slot->loop = loop;
    // A 3 second clip at pitch 1.5 lasts 2 seconds. A pitch of zero or less counts as 1, which
    // avoids dividing by zero.
    slot->length = clip->Length() / static_cast<double>(pitch > 0.0f ? pitch : 1.0f);
    slot->resumedAt = Now();
    slot->volume = volume;
    return true;
}

void NullAudioDevice::StopVoice(int voice) {
    // The paused flag may stay set here: the queries look at active first, and the next play
    // clears it.
    if (Voice* slot = Find(voice)) slot->active = false;
}

void NullAudioDevice::PauseVoice(int voice) {
    Voice* slot = Find(voice);
    // A second pause must not get through, or the same stretch would be banked twice.
    if (!slot || !slot->active || slot->paused) return;
    slot->playedBefore += Now() - slot->resumedAt;
    slot->paused = true;
}

void NullAudioDevice::ResumeVoice(int voice) {
    Voice* slot = Find(voice);
    if (!slot || !slot->paused) return;
    slot->resumedAt = Now();
    slot->paused = false;
}

void NullAudioDevice::SetVoiceVolume(int voice, float volume) {
    if (Voice* slot = Find(voice)) slot->volume = volume;
}

bool NullAudioDevice::IsVoiceBusy(int voice) const {
    const Voice* slot = Find(voice);
    if (!slot || !slot->active) return false;
    if (slot->loop) return true;
    // Started at 10, paused at 12 and resumed at 20, a voice has played 2 + 1 = 3 seconds at 21.
    const double played = slot->playedBefore + (slot->paused ? 0.0 : Now() - slot->resumedAt);
    return played < slot->length;
}

bool NullAudioDevice::IsVoicePaused(int voice) const {
    const Voice* slot = Find(voice);
    return slot && slot->active && slot->paused;
}

void NullAudioDevice::SetVoiceGroup(int voice, int group) {
    if (Voice* slot = Find(voice)) slot->group = group;
}

float NullAudioDevice::HeardVoiceVolume(int voice) const {
    const Voice* slot = Find(voice);
    return slot ? slot->volume * GroupGain(slot->group) : 0.0f;
}

float NullAudioDevice::VoiceVolume(int voice) const {
    const Voice* slot = Find(voice);
    return slot ? slot->volume : 0.0f;
}

bool NullAudioDevice::PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double, float volume) {
    if (!clip) return false;
    _musicActive = true;
    _musicLoop = loop;
    _musicStartedAt = Now();
    _musicLength = clip->Length();
    // Clears the end of a fade left by the music before, which would otherwise cut this one off.
    _musicStopsAt = Never;
    _musicVolume = volume;
    _musicPaused = false;
    return true;
}

void NullAudioDevice::PauseMusic() {
    if (_musicPaused || !IsMusicPlaying()) return;
    _musicPausedAt = Now();
    _musicPaused = true;
}

void NullAudioDevice::ResumeMusic() {
    if (!_musicPaused) return;
    // The music's clock stood still while it was paused: its start and its fade's end move on.
    const double held = Now() - _musicPausedAt;
    // Started at 10, paused at 14 and resumed at 20, the start moves to 16, so 4 seconds still
    // count as played.
    _musicStartedAt += held;
    if (_musicStopsAt != Never) _musicStopsAt += held;
    _musicPaused = false;
}

void NullAudioDevice::StopMusic(double fadeSeconds) {
    if (fadeSeconds > 0.0 && IsMusicPlaying()) {
        // A later stop can shorten a running fade but never extend it: with the end at 12, a 5
        // second fade asked for at 11 leaves it at 12.
        _musicStopsAt = std::min(_musicStopsAt, Now() + fadeSeconds);
    } else {
        _musicActive = false;
        _musicPaused = false;
    }
}

bool NullAudioDevice::IsMusicPlaying() const {
    // Paused music is judged at the moment it was paused, so it can't run out meanwhile.
    const double now = _musicPaused ? _musicPausedAt : Now();
    return _musicActive && now < _musicStopsAt && (_musicLoop || now - _musicStartedAt < _musicLength);
}

}  // namespace Engine
