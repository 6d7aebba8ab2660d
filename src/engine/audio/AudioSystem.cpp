/*
 * Keeps a table of voices in step with the device: the table knows whose sound is on a voice, its
 * volumes and its own pause, while the device knows whether it still sounds. Play picks a voice,
 * fills its entry and hands back an index with a serial; later calls go through Find, which
 * refuses a handle whose sound is gone. Calls by owner walk the table instead. The global pause
 * and the pauses of the sources are kept as separate flags, and a voice is let go on the device
 * when neither holds it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/io/Resources.h"
#include "engine/io/SafePath.h"
#include "engine/text/NumberText.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 2> ClipExtensions = {".wav", ".ogg"};

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

std::string ClipNameOf(std::string_view path) {
    std::filesystem::path file{std::string(path)};
    return file.stem().string();
}

}  // namespace

// Starting with null installs the null device, so _device is set from here on and the other
// methods use it without a check. The Time is held by reference and must outlive the system.
AudioSystem::AudioSystem(const Time& time) : _time(time) { UseDevice(nullptr); }

AudioSystem::~AudioSystem() {
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) _device->StopVoice(voice);
    _device->StopMusic(0.0);
}

void AudioSystem::UseDevice(std::unique_ptr<IAudioDevice> device) {
    if (_device) {
        for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) _device->StopVoice(voice);
        _device->StopMusic(0.0);
    }
    _device = device ? std::move(device) : std::make_unique<NullAudioDevice>(_time);
    _device->UseMixerBus(_mixer.Bus());
    // Sizes the table to the new device and drops the clips and owners of the old one. _nextSerial
    // goes on counting, so a handle from before the change can't match a sound started after it.
    _voices.assign(static_cast<size_t>(std::max(_device->VoiceCount(), 0)), Voice{});
    _music.Forget();
    _music.ApplyVolume();
    _music.ApplyGroup();
}

void AudioSystem::ConfigureMixer(const AudioMixerSettings& settings) {
    _mixer.Configure(settings);
    _music.SetOutputGroup(_mixer.MusicGroup());
}

bool AudioSystem::LoadMixer(std::string_view path) {
    if (!_mixer.LoadAsset(path)) return false;
    _music.SetOutputGroup(_mixer.MusicGroup());
    return true;
}

void AudioSystem::StepMixer(double realSeconds) {
    _mixer.Step(realSeconds);
    if (_mixer.TakeChanged()) _device->MixerGainsChanged();
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view path) {
    // A null entry is an answer too: the path failed before, and is neither tried nor logged
    // again.
    if (auto cached = _clips.find(path); cached != _clips.end()) return cached->second;
    // Not put in the cache, unlike the failures below, so the same path can still load once the
    // folder is set.
    if (Resources::Root().empty()) {
        Log::Error("AudioSystem: no assets folder set; can't load '" + SafePath::Printable(path) + "'");
        return nullptr;
    }
    // A path with an extension is tried as it stands and once; "Sounds/Click" is tried as
    // Sounds/Click.wav, then Sounds/Click.ogg. Any dot inside the file name counts: "Step.1" has
    // the extension ".1" and gets no other added.
    const bool hasExtension = std::filesystem::path(std::string(path)).has_extension();
    for (std::string_view extension : ClipExtensions) {
        const std::string file = std::string(path) + (hasExtension ? "" : std::string(extension));
        auto bytes = Resources::LoadBytes(file);
        if (!bytes) {
            if (hasExtension) break;
            continue;
        }
        auto clip = AudioClip::FromBytes(ClipNameOf(path), std::move(bytes), Resources::Root() / file);
        _clips.emplace(std::string(path), clip);  // a clip that can't be read is logged once
        return clip;
    }
    Log::Error("AudioSystem: no audio clip '" + SafePath::Printable(path) + "' (.wav or .ogg) in the assets");
    _clips.emplace(std::string(path), nullptr);  // logged once: later loads answer nothing at once
    return nullptr;
}

void AudioSystem::SetMasterVolume(float volume) {
    _masterVolume = Clamp01(volume);
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) {
        if (IsBusy(voice)) _device->SetVoiceVolume(voice, FinalVolume(_voices[static_cast<size_t>(voice)]));
    }
    _music.ApplyVolume();
}

VoiceHandle AudioSystem::Play(const VoiceRequest& request) {
    if (!request.clip) return {};
    const int index = ChooseVoice(request);
    if (index < 0) return {};
    Voice& voice = _voices[static_cast<size_t>(index)];
    // The serial is new for each start, so handles to the voice's previous sound stop matching
    // here. The values are brought into range once, and FinalVolume can multiply them as they are.
    voice = Voice{request.clip,
                  request.owner,
                  _nextSerial++,
                  Clamp01(request.volume),
                  std::max(request.volumeScale, 0.0f),
                  std::clamp(request.priority, HighestPriority, LowestPriority),
                  request.loop,
                  false};
    // Set before the start, so that the sound doesn't begin in the group of the voice's previous
    // sound.
    _device->SetVoiceGroup(index, request.group.index);
    if (!_device->PlayVoice(index, voice.clip, FinalVolume(voice), request.pitch, voice.loop)) {
        // The emptied entry makes the voice free for the next request.
        voice = Voice{};
        return {};
    }
    // Only the device is told: voice.paused stays false because the source asked for no pause, and
    // so SetPaused(false) lets this sound go.
    if (_paused) _device->PauseVoice(index);
    return {index, voice.serial};
}

// A sound that ends by itself leaves its entry filled, so the device has the last word; an entry
// without a clip is free whatever the device says. The index is not checked here.
bool AudioSystem::IsBusy(int voice) const {
    return _voices[static_cast<size_t>(voice)].clip && _device->IsVoiceBusy(voice);
}

// Priority 200 gives way before 128, since a higher number matters less. Serials differ between
// sounds, so the last comparison always decides.
bool AudioSystem::GivesWayBefore(int voice, int other) const {
    const Voice& a = _voices[static_cast<size_t>(voice)];
    const Voice& b = _voices[static_cast<size_t>(other)];
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.loop != b.loop) return !a.loop;
    return a.serial < b.serial;
}

int AudioSystem::ChooseVoice(const VoiceRequest& request) {
    int yielding = -1;
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) {
        if (!IsBusy(voice)) return voice;
        if (yielding < 0 || GivesWayBefore(voice, yielding)) yielding = voice;
    }
    // Reached only when the device has no voices at all.
    if (yielding < 0) return -1;
    const Voice& candidate = _voices[static_cast<size_t>(yielding)];
    // Clamped as Play will store it, so both sides compare on one scale: a request of 300 counts
    // as 256. Against a candidate of 128 that doesn't loop, a request of 128 takes the voice and
    // 129 is refused; if the candidate loops, it takes 127 or less.
    const int priority = std::clamp(request.priority, HighestPriority, LowestPriority);
    const bool takes = priority < candidate.priority || (priority == candidate.priority && !candidate.loop);
    if (!takes) {
        const std::string voices = NumberText::FromInt64(static_cast<int64_t>(_voices.size()));
        if (priority == candidate.priority) {
            Log::Warning("AudioSystem: all " + voices + " voices play looping sounds; '" + request.clip->Name() +
                         "' is not played");
        } else {
            Log::Warning("AudioSystem: all " + voices + " voices play sounds of a higher priority than " +
                         NumberText::FromInt64(priority) + "; '" + request.clip->Name() + "' is not played");
        }
        return -1;
    }
    _device->StopVoice(yielding);
    return yielding;
}

AudioSystem::Voice* AudioSystem::Find(VoiceHandle handle) {
    return const_cast<Voice*>(std::as_const(*this).Find(handle));
}

const AudioSystem::Voice* AudioSystem::Find(VoiceHandle handle) const {
    if (handle.voice < 0 || handle.voice >= static_cast<int>(_voices.size())) return nullptr;
    const Voice& voice = _voices[static_cast<size_t>(handle.voice)];
    // The index alone is not enough, as the voice may have been given to another sound since; the
    // serial tells them apart.
    return voice.serial == handle.serial && IsBusy(handle.voice) ? &voice : nullptr;
}

bool AudioSystem::IsPlaying(VoiceHandle handle) const {
    const Voice* voice = Find(handle);
    return voice && !voice->paused && !_paused;
}

void AudioSystem::SetPaused(bool paused) {
    // A repeated call must not reach the device, so each voice gets one pause and one matching
    // resume.
    if (paused == _paused) return;
    _paused = paused;
    for (int index = 0; index < static_cast<int>(_voices.size()); ++index) {
        // A voice its source paused is held already and stays so.
        if (!IsBusy(index) || _voices[static_cast<size_t>(index)].paused) continue;
        if (paused) {
            _device->PauseVoice(index);
        } else {
            _device->ResumeVoice(index);
        }
    }
    if (paused) {
        _device->PauseMusic();
    } else {
        _device->ResumeMusic();
    }
}

void AudioSystem::Stop(VoiceHandle handle) {
    if (Voice* voice = Find(handle)) {
        _device->StopVoice(handle.voice);
        *voice = Voice{};
    }
}

// Entries of ended sounds still carry their owner, so the busy check keeps the action off them.
// The action gets the entry itself and may clear it.
template <class Action>
void AudioSystem::ForEachVoiceOf(const void* owner, Action action) {
    for (int index = 0; index < static_cast<int>(_voices.size()); ++index) {
        Voice& voice = _voices[static_cast<size_t>(index)];
        if (voice.owner == owner && IsBusy(index)) action(index, voice);
    }
}

void AudioSystem::StopAllOf(const void* owner) {
    ForEachVoiceOf(owner, [this](int index, Voice& voice) {
        _device->StopVoice(index);
        voice = Voice{};
    });
}

// Under the global pause the device already holds the voice, so just the flag is set;
// SetPaused(false) then skips the voice and it stays held until its source resumes it.
void AudioSystem::PauseAllOf(const void* owner) {
    ForEachVoiceOf(owner, [this](int index, Voice& voice) {
        if (voice.paused) return;
        if (!_paused) _device->PauseVoice(index);
        voice.paused = true;
    });
}

void AudioSystem::ResumeAllOf(const void* owner) {
    ForEachVoiceOf(owner, [this](int index, Voice& voice) {
        if (!voice.paused) return;
        // Under the global pause the sound must stay silent: clearing the flag is enough, and
        // SetPaused(false) resumes it with the others.
        if (!_paused) _device->ResumeVoice(index);
        voice.paused = false;
    });
}

void AudioSystem::SetVolumeOf(const void* owner, float volume) {
    ForEachVoiceOf(owner, [this, volume](int index, Voice& voice) {
        voice.volume = Clamp01(volume);
        _device->SetVoiceVolume(index, FinalVolume(voice));
    });
}

int AudioSystem::BusyVoiceCount() const {
    int busy = 0;
    for (int voice = 0; voice < static_cast<int>(_voices.size()); ++voice) busy += IsBusy(voice) ? 1 : 0;
    return busy;
}

}  // namespace Engine
