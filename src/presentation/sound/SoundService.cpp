/*
 * Plays sound effects by id on a pool of audio sources and keeps the player's on/off choice for
 * them. Load reads the configuration, resolves clips and mixer groups, and starts a routine that
 * preloads the clips of a label. Play takes a source from the pool and lists it as looping or
 * non-looping; Update returns finished non-looping sources to the pool, while looping ones go back
 * only through Stop. One-shots bypass the pool and share a single source.
 */
#include "presentation/sound/SoundService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/text/Format.h"
#include "presentation/sound/SoundUtils.h"

namespace Tintora::Presentation {
namespace {

// The clip paths of a label: the sound files of that folder of the assets, without extension.
std::vector<std::string> LabelClipPaths(const std::string& label) {
    std::vector<std::string> paths;
    // A folder that cannot be listed gives no paths, so the preload goes on to its end with
    // nothing loaded.
    const auto listed = Engine::Files::ListFiles(Engine::Resources::Root() / label);
    if (!listed) {
        Engine::Log::Error("[SoundManager] no sounds of the label " + label + ": " + listed.error);
        return paths;
    }
    for (const std::filesystem::path& file : listed.value) {
        const std::string extension = file.extension().string();
        // The comparison is case-sensitive, so "click.OGG" is skipped. With the label "Sfx", the
        // file click.ogg gives "Sfx/click".
        if (extension == ".ogg" || extension == ".wav") paths.push_back(label + "/" + file.stem().string());
    }
    // Sorting keeps the load order independent of the order in which the folder is listed.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Joins the two with an underscore: "step" and 3 give "step_3".
std::string NumberedId(const std::string& constId, int number) {
    return Engine::Format("{0}_{1}", constId, number);
}

}  // namespace

void SoundService::Load() {
    if (_saveService) _saveService->Register(*this);
    // This precedes the steps below that read or fill the configuration: the clips, the groups,
    // the pool size and the preload.
    LoadServiceConfig();
    ReadSavedToggle();
    MutableConfig().FillAllSoundInfoToDict();
    LoadConfiguredClips();
    const Engine::AudioMixerGroup defaultGroup = FindOutputGroups();
    _pool.clear();
    // A negative pool size would become a huge size_t, so it is raised to 0. Only room is reserved
    // here; sources are created when Play needs them.
    _pool.reserve(static_cast<size_t>(std::max(Config().PoolSize(), 0)));
    Engine::SceneObject& oneShot = GameObject().CreateChild(OneShotSourceName);
    _oneShotAudioSource = oneShot.AddComponent<Engine::AudioSource>();
    _oneShotAudioSource->SetOutputAudioMixerGroup(defaultGroup);
    PreloadSounds();
    // With PreloadSoundsAsync the service reports itself loaded here and preloaded clips may
    // arrive on later frames. Otherwise PreloadRoutine reports it once the preload has ended.
    if (Config().PreloadSoundsAsync()) ServiceLoadingComplete();
}

void SoundService::ReadSavedToggle() {
    const std::optional<Core::JsonValue> saved = _saveService ? _saveService->LoadSave(SaveKey) : std::nullopt;
    if (!saved) {
        _isSoundToogle = true;
        return;
    }
    const auto value = saved->is_object() ? saved->find(SoundOnKey) : saved->end();
    // Only a JSON boolean is accepted: a saved number 1 logs the warning and leaves effects on, as
    // does a missing key. The object test comes first, so value is examined only when it came from
    // a find.
    if (!saved->is_object() || value == saved->end() || !value->is_boolean()) {
        Engine::Log::Warning(std::string("SoundService: the saved ") + SaveKey + " has no boolean " + SoundOnKey +
                             "; effects stay on");
        _isSoundToogle = true;
        return;
    }
    _isSoundToogle = value->get<bool>();
}

// The configured clips load once, here: a missing or unreadable file is logged now, once.
void SoundService::LoadConfiguredClips() {
    Engine::AudioSystem& audio = OwnerLoop().Audio();
    for (SoundInfo& info : MutableConfig().soundInfos) {
        info.clip = info.audioClip.empty() ? nullptr : audio.LoadClip(info.audioClip);
    }
}

// Each effect's group is looked up once: an unknown name is logged here, once, and plays ungrouped.
// Answers the default group.
Engine::AudioMixerGroup SoundService::FindOutputGroups() {
    const Engine::AudioMixer& mixer = OwnerLoop().Audio().Mixer();
    const Engine::AudioMixerGroup fallback = mixer.FindGroup(Config().defaultMixerGroup);
    for (SoundInfo& info : MutableConfig().soundInfos) {
        info.outputGroup = info.Group.empty() ? fallback : mixer.FindGroup(info.Group);
    }
    return fallback;
}

void SoundService::PreloadSounds() {
    if (_isPreloadStarted) {
        _allSoundsPreloadComplete = false;
        Engine::Log::Error("SoundsService preload sounds already in progress!");
        return;
    }
    // Set before the routine starts, because a preload with nothing to do reaches EndPreload,
    // which clears the flag, without waiting a frame.
    _isPreloadStarted = true;
    StartRoutine(PreloadRoutine());
}

// One clip of the label loads per frame, so a long label does not hold a frame.
Engine::Routine SoundService::PreloadRoutine() {
    if (Config().soundInfos.empty() || Config().soundsPreloadLabel.empty()) {
        if (!IsLoaded()) ServiceLoadingComplete();
        EndPreload();
        co_return;
    }
    const std::vector<std::string> paths = LabelClipPaths(Config().soundsPreloadLabel);
    std::vector<std::shared_ptr<const Engine::AudioClip>> loaded;
    for (const std::string& path : paths) {
        co_await Engine::WaitForNextFrame{};
        // A clip that fails to load is left out and the rest of the label still loads.
        if (auto clip = OwnerLoop().Audio().LoadClip(path)) loaded.push_back(std::move(clip));
    }
    // The previous set is replaced only after the whole label has been read, so its clips stay
    // held during a new preload.
    _loadedHandle = std::move(loaded);
    for (const auto& clip : _loadedHandle) AssignPreloadedClip(clip);
    EndPreload();
    if (!IsLoaded() && !Config().PreloadSoundsAsync()) ServiceLoadingComplete();
}

void SoundService::AssignPreloadedClip(const std::shared_ptr<const Engine::AudioClip>& clip) {
    // The clip's name is looked up as a sound id. A clip that matches no sound is logged but stays
    // held in _loadedHandle.
    if (SoundInfo* info = MutableConfig().GetSoundInfo(clip->Name())) {
        info->preloadedClip = clip;
        return;
    }
    Engine::Log::Error("[SoundManager]Preload soundInfo: " + clip->Name() + " not found! ");
}

void SoundService::EndPreload() {
    _isPreloadStarted = false;
    _allSoundsPreloadComplete = true;
    _onSoundsPreloadComplete.Raise();
}

void SoundService::UnloadLoadedSounds() {
    // Does nothing unless a preload has completed. Both the held list and the pointer in each
    // sound are released, since either one would keep a clip in memory.
    if (!_allSoundsPreloadComplete) return;
    _loadedHandle.clear();
    for (SoundInfo& info : MutableConfig().soundInfos) info.preloadedClip.reset();
    _allSoundsPreloadComplete = false;
}

// One voice is left out of the count: a device with 32 voices allows 31 listed non-looping sounds,
// and the next one is refused.
int SoundService::CountedSoundLimit() const { return OwnerLoop().Audio().Device().VoiceCount() - 1; }

Engine::AudioSource* SoundService::Play(const std::string& id, bool loop, float playDelay) {
    // Looping sounds skip this limit. A finished sound still counts until RecycleFinished removes
    // its entry.
    if (!loop && static_cast<int>(_playingAudioSources.size()) >= CountedSoundLimit()) return nullptr;
    SoundInfo* info = MutableConfig().GetSoundInfo(id);
    if (!info) {
        Engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
        return nullptr;
    }
    if (!_isSoundToogle) return nullptr;
    // The clip configured for the sound wins over the preloaded one.
    const std::shared_ptr<const Engine::AudioClip>& clip = info->clip ? info->clip : info->preloadedClip;
    // Without a clip nothing is started, yet a source is still taken, listed and returned to the
    // caller.
    if (!clip) Engine::Log::Error("[SoundManager] Sound with Id:" + id + " not loaded!");
    Engine::AudioSource& source = GetOrCreateAudioSource(id);
    // A pooled source was last set up for another sound, so clip, mute, loop, volume, group,
    // priority and pitch are all written again before it plays.
    source.SetClip(clip);
    source.SetMute(info->mute);
    source.SetLoop(loop);
    source.SetVolume(info->clipVolume);
    source.SetOutputAudioMixerGroup(info->outputGroup);
    source.SetPriority(Engine::LowestPriority);
    source.SetPitch(info->pitchRandomOffset != 0.0f ? SoundUtils::GetRandomPitch(info->pitchRandomOffset) : 1.0f);
    if (clip) {
        if (playDelay > 0.0f) {
            source.PlayDelayed(playDelay);
        } else {
            source.Play();
        }
    }
    (loop ? _loopingAudioSources : _playingAudioSources).push_back({info, source});
    return &source;
}

// One-shots are not listed, so they do not count toward the limit in Play, and Stop does not reach
// them.
void SoundService::PlayOneShot(const std::string& id) {
    SoundInfo* info = MutableConfig().GetSoundInfo(id);
    if (!info) {
        Engine::Log::Error("[SoundManager] There is no Sound Info with the given id: " + id);
        return;
    }
    if (!_isSoundToogle || info->mute || !_oneShotAudioSource) return;
    if (info->pitchRandomOffset > 0.0f) {
        Engine::Log::Warning("[SoundManager] SoundInfo " + id + " has random pitch offset, need call Play");
    }
    if (info->clip) _oneShotAudioSource->PlayOneShot(info->clip, info->clipVolume);
}

Engine::AudioSource& SoundService::GetOrCreateAudioSource(const std::string& id) {
    while (!_pool.empty()) {
        Engine::Ref<Engine::AudioSource> pooled = _pool.back();
        _pool.pop_back();
        // A pooled reference may have become empty; it is dropped and the search goes on. A new
        // source is created only when the pool runs out.
        if (!pooled) continue;
        pooled->GameObject().SetName(SourceNamePrefix + id);
        pooled->GameObject().SetActive(true);
        return *pooled;
    }
    Engine::SceneObject& copy = GameObject().CreateChild(OneShotSourceName);
    return copy.AddComponent<Engine::AudioSource>();
}

void SoundService::AddToPool(Engine::AudioSource* source) {
    if (source) _pool.emplace_back(*source);
}

void SoundService::Update() {
    // Recycling waits while a preload runs, so finished sounds stay listed and counted until it
    // ends.
    if (!_isPreloadStarted) RecycleFinished();
}

void SoundService::RecycleFinished() {
    std::erase_if(_playingAudioSources, [this](const PlayingSound& entry) {
        // A sound started with a delay counts as pending, so its source is not handed to another
        // sound before it has played.
        if (entry.source && entry.source->IsPlayingOrPending()) return false;
        AddToPool(entry.source.Get());
        return true;
    });
}

// A null id matches every entry, which is how Stop without an argument clears both lists. Each
// stopped source goes back to the pool as its entry is erased.
void SoundService::StopEntries(std::vector<PlayingSound>& entries, const std::string* id) {
    std::erase_if(entries, [this, id](const PlayingSound& entry) {
        if (id && entry.info->id != *id) return false;
        if (entry.source) entry.source->Stop();
        AddToPool(entry.source.Get());
        return true;
    });
}

void SoundService::Stop(const std::string& id) {
    StopEntries(_playingAudioSources, &id);
    StopEntries(_loopingAudioSources, &id);
}

void SoundService::Stop() {
    StopEntries(_playingAudioSources, nullptr);
    StopEntries(_loopingAudioSources, nullptr);
}

void SoundService::SetSoundToogle(bool enable) {
    // Setting the state it already has neither stops sounds nor saves.
    if (enable == _isSoundToogle) return;
    _isSoundToogle = enable;
    // Switching off ends looping sounds too; switching on again does not restart them.
    if (!enable) Stop();
    if (_saveService) _saveService->Save(false);
}

void SoundService::MuteSound(const std::string& id, bool mute) {
    // The flag is read when a sound is started, so a source that is already playing keeps its own
    // mute setting.
    if (SoundInfo* info = MutableConfig().GetSoundInfo(id)) info->mute = mute;
}

std::string SoundService::GetSoundIdWithRandomCount(const std::string& constId, int min, int max) {
    auto draw = _soundRandomBuffers.find(constId);
    // The range is fixed by the first call for an id: after a call with 1 and 3, a later one with
    // 1 and 5 still uses the buffer made for 1 and 3.
    if (draw == _soundRandomBuffers.end()) draw = _soundRandomBuffers.emplace(constId, Core::Utils::UniqueRandomRange(min, max)).first;
    return NumberedId(constId, draw->second.GetUniqueRandom());
}

std::string SoundService::GetSoundIdWithSequentialCount(const std::string& constId, int min, int max, bool reset) {
    auto counter = _soundSequentialLoops.find(constId);
    if (counter == _soundSequentialLoops.end()) counter = _soundSequentialLoops.emplace(constId, Core::Utils::LoopInt(min, max)).first;
    // The reset comes before the value is read, so it already affects the number returned by this
    // call. As with the random buffers, min and max count only on the first call for an id.
    if (reset) counter->second.Reset();
    return NumberedId(constId, counter->second.Value());
}

void SoundService::TriggerSnapshot(const std::string& triggerEvent) {
    const MixerSnapshotsTriggersManager& table = Config().snapshotsTriggersManager;
    // The service passes itself as owner, so a delayed revert runs among its own routines.
    if (table.HasTable()) table.Trigger(triggerEvent, OwnerLoop().Audio().Mixer(), *this);
}

void SoundService::RevertTriggerSnapshot(const std::string& revertTriggerEvent) {
    const MixerSnapshotsTriggersManager& table = Config().snapshotsTriggersManager;
    if (table.HasTable()) table.RevertTrigger(revertTriggerEvent, OwnerLoop().Audio().Mixer());
}

// Writes the shape that ReadSavedToggle accepts, an object with a boolean under SoundOnKey; the
// two must change together.
Core::JsonValue SoundService::Save() {
    Core::JsonValue map = Core::JsonValue::object();
    map[SoundOnKey] = _isSoundToogle;
    return map;
}

}  // namespace Tintora::Presentation
