/*
 * Plays sounds on SDL_mixer channels and one piece of music beside them. PlayVoice gets its
 * samples from ChunkFor, which decodes a clip once and derives other pitches from that chunk, then
 * attaches ScaleByGroup to the channel before starting it. The audio thread shares only the routes
 * and the bus pointer with the calling thread, both through atomics. Music bypasses the channel
 * effects, so its group gain is folded into its volume by ApplyMusicVolume.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/text/NumberText.h"

namespace Engine {
namespace {

constexpr Uint16 OutputFormat = AUDIO_S16SYS;
constexpr int OutputChannels = 2;
constexpr int BytesPerFrame = OutputChannels * static_cast<int>(sizeof(Sint16));
constexpr int PitchSteps = 100;  // pitch is cached in hundredths
constexpr int PlayOnce = 0;
constexpr int LoopForever = -1;
// SDL_mixer counts plays for music but extra repeats for channels, so once is 1 here and 0 there.
constexpr int MusicOnce = 1;

// The one process-wide fact of this backend: whether SDL_mixer's output is ours already.
struct SdlAudioProcessState {
    // Set as a successful Open ends and cleared at the end of the destructor, so another device
    // can be opened afterwards.
    bool open = false;
};

SdlAudioProcessState& SdlAudioProcess() {
    static SdlAudioProcessState state;
    return state;
}

// Volumes outside 0..1 are clamped; 0.5 gives 64 of SDL_mixer's 128.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// A fade under half a millisecond rounds to 0, which the callers treat as no fade.
int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000.0)); }

// A chunk of the source's frames at `pitch` times the speed, by linear interpolation.
Mix_Chunk* Resample(const Mix_Chunk& source, float pitch) {
    const size_t sourceFrames = source.alen / BytesPerFrame;
    // Pitch 2 turns 48000 frames into 24000, pitch 0.5 into 96000.
    const size_t frames = static_cast<size_t>(static_cast<double>(sourceFrames) / pitch);
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Room for at least one frame, so that an empty result doesn't ask for zero bytes and a null
    // means out of memory.
    auto* samples = static_cast<Sint16*>(SDL_malloc(std::max<size_t>(frames, 1) * BytesPerFrame));
    if (!chunk || !samples) {
        SDL_free(chunk);
        SDL_free(samples);
        return nullptr;
    }
    const auto* in = reinterpret_cast<const Sint16*>(source.abuf);
    for (size_t frame = 0; frame < frames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        // At pitch 1.5, output frame 3 reads position 4.5: halfway between source frames 4 and 5.
        // Both indices stop at the last frame, where the two samples are equal and the weight no
        // longer matters.
        const size_t first = std::min(static_cast<size_t>(at), sourceFrames - 1);
        const size_t second = std::min(first + 1, sourceFrames - 1);
        const double weight = at - static_cast<double>(first);
        for (int channel = 0; channel < OutputChannels; ++channel) {
            const double a = in[first * OutputChannels + channel];
            const double b = in[second * OutputChannels + channel];
            samples[frame * OutputChannels + channel] = static_cast<Sint16>(std::lround(a + (b - a) * weight));
        }
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees abuf with SDL_free
    chunk->abuf = reinterpret_cast<Uint8*>(samples);
    chunk->alen = static_cast<Uint32>(frames * BytesPerFrame);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(const SdlAudioSettings& settings) {
    if (SdlAudioProcess().open) {
        Log::Error("SdlAudioDevice: the audio output is open already");
        return nullptr;
    }
    // A machine without sound (a server, a test run, SDL_AUDIODRIVER=none) is no fault: the
    // game runs silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("SdlAudioDevice: no audio output, running silent: ") + SDL_GetError());
        return nullptr;
    }
    // Missing Ogg support doesn't stop the opening: clips in other formats can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Log::Warning(std::string("SdlAudioDevice: no Ogg Vorbis support; Ogg clips will not play: ") + Mix_GetError());
    }
    // No changes allowed: SDL converts for the hardware, and clips decode to this one layout.
    if (Mix_OpenAudioDevice(settings.frequency, OutputFormat, OutputChannels, settings.bufferFrames, nullptr, 0) != 0) {
        Log::Info(std::string("SdlAudioDevice: no audio output, running silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The count SDL_mixer reports, not the one asked for, becomes the range of valid voice
    // numbers.
    const int voices = Mix_AllocateChannels(std::max(settings.voiceCount, 1));
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("SdlAudioDevice: audio output open on '") + (driver ? driver : "?") + "'");
    SdlAudioProcess().open = true;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(voices));
}

SdlAudioDevice::SdlAudioDevice(int voiceCount)
    : _voiceCount(voiceCount), _routes(std::make_unique<ChannelRoute[]>(static_cast<size_t>(voiceCount))) {
    // Each route holds the address of _bus, not of a bus, so a single store in UseMixerBus reaches
    // all voices.
    for (int voice = 0; voice < voiceCount; ++voice) _routes[static_cast<size_t>(voice)].bus = &_bus;
}

// On SDL's audio thread, inside the mix: atomics only, no lock, no allocation.
void SdlAudioDevice::ScaleByGroup(int, void* stream, int length, void* route) {
    const auto& channel = *static_cast<const ChannelRoute*>(route);
    const MixerBus* bus = channel.bus->load(std::memory_order_acquire);
    if (!bus) return;
    // The length is in bytes and the samples of both sides are counted: 4096 bytes are 2048
    // samples, or 1024 stereo frames.
    const auto samples = static_cast<size_t>(length) / sizeof(Sint16);
    bus->ApplyGain(channel.group.load(std::memory_order_relaxed), {static_cast<int16_t*>(stream), samples});
}

// The bus is owned by _buses before its pointer is published, and the release store pairs with the
// acquire load in ScaleByGroup. A null bus turns group scaling off.
void SdlAudioDevice::UseMixerBus(std::shared_ptr<const MixerBus> bus) {
    _buses.push_back(bus);
    _bus.store(bus.get(), std::memory_order_release);
    ApplyMusicVolume();
}

void SdlAudioDevice::SetVoiceGroup(int voice, int group) {
    if (IsVoice(voice)) _routes[static_cast<size_t>(voice)].group.store(group, std::memory_order_relaxed);
}

void SdlAudioDevice::SetMusicGroup(int group) {
    _musicGroup = group;
    ApplyMusicVolume();
}

void SdlAudioDevice::ApplyMusicVolume() {
    const MixerBus* bus = _bus.load(std::memory_order_relaxed);
    // The clamp applies to the product: a volume of 0.5 with a group gain of 0.5 sets 32 of 128.
    Mix_VolumeMusic(MixVolume(_musicVolume * (bus ? bus->Gain(_musicGroup) : 1.0f)));
}

// Playback stops before the chunks and music it reads are freed. Closing the output ends the
// callback, which must happen before _routes and _bus go away with the members.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    FreeMusic();
    for (CachedChunk& cached : _chunks) Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SdlAudioProcess().open = false;
}

bool SdlAudioDevice::PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                               bool loop) {
    if (!IsVoice(voice) || !clip) return false;
    // Fetched before the halt below, so a clip without a chunk returns before this call halts the
    // voice.
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return false;
    // A halted channel has lost its effects (but for one whose play failed, dropped here); one
    // registered now stays until the sound ends.
    Mix_HaltChannel(voice);
    // An effect left from a failed play would otherwise run beside the new one and apply the group
    // gain twice.
    Mix_UnregisterEffect(voice, ScaleByGroup);
    // Failure here isn't fatal: the sound still plays, at its own volume without the group's gain.
    if (Mix_RegisterEffect(voice, ScaleByGroup, nullptr, &_routes[static_cast<size_t>(voice)]) == 0) {
        Log::Error("SdlAudioDevice: can't route '" + clip->Name() + "' through its mixer group: " + Mix_GetError());
    }
    Mix_Volume(voice, MixVolume(volume));
    if (Mix_PlayChannel(voice, chunk, loop ? LoopForever : PlayOnce) < 0) {
        Log::Error("SdlAudioDevice: can't play '" + clip->Name() + "': " + Mix_GetError());
        return false;
    }
    return true;
}

void SdlAudioDevice::StopVoice(int voice) {
    if (IsVoice(voice)) Mix_HaltChannel(voice);
}

void SdlAudioDevice::PauseVoice(int voice) {
    if (IsVoice(voice)) Mix_Pause(voice);
}

void SdlAudioDevice::ResumeVoice(int voice) {
    if (IsVoice(voice)) Mix_Resume(voice);
}

void SdlAudioDevice::SetVoiceVolume(int voice, float volume) {
    if (IsVoice(voice)) Mix_Volume(voice, MixVolume(volume));
}

// SDL_mixer counts a paused channel as playing, so a paused voice is still busy.
bool SdlAudioDevice::IsVoiceBusy(int voice) const { return IsVoice(voice) && Mix_Playing(voice) != 0; }

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Must come before the search: entries are matched by the clip's address, which a new clip
    // could take over from a released one.
    DropReleasedChunks();
    // Pitch 1.126 gets key 113, and 1.004 gets 100, the decoded original. Zero and negative
    // pitches end at key 1, a hundredth of the speed.
    const int pitchKey = std::max(1, static_cast<int>(std::lround(pitch * PitchSteps)));
    auto find = [&](int key) {
        return std::find_if(_chunks.begin(), _chunks.end(), [&](const CachedChunk& cached) {
            return cached.key == clip.get() && cached.pitchKey == key;
        });
    };
    if (auto cached = find(pitchKey); cached != _chunks.end()) return cached->chunk;

    Mix_Chunk* original = nullptr;
    if (auto cached = find(PitchSteps); cached != _chunks.end()) {
        original = cached->chunk;
        if (!original) return nullptr;  // it did not decode: logged once, then silent
    } else {
        original = Decode(*clip);
        // Stored even when null, which is how later plays know that the clip didn't decode.
        _chunks.push_back({clip, clip.get(), PitchSteps, original});
        if (!original) return nullptr;
    }
    if (pitchKey == PitchSteps) return original;
    // Uses the rounded pitch, so the chunk doesn't depend on which of the pitches sharing its key
    // was played first. A failure isn't cached, so the next play tries again.
    Mix_Chunk* resampled = Resample(*original, static_cast<float>(pitchKey) / PitchSteps);
    if (!resampled) {
        Log::Error("SdlAudioDevice: out of memory resampling '" + clip->Name() + "' to pitch " +
                   NumberText::FromFloat(pitch));
        return nullptr;
    }
    _chunks.push_back({clip, clip.get(), pitchKey, resampled});
    return resampled;
}

Mix_Chunk* SdlAudioDevice::Decode(const AudioClip& clip) {
    const std::vector<uint8_t>& bytes = clip.Bytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_mixer closes the stream itself (the 1) and converts the samples to the open output's
    // format, the layout Resample relies on.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) Log::Error("SdlAudioDevice: can't decode '" + clip.Name() + "': " + Mix_GetError());
    return chunk;
}

// A clip nobody holds any more can't be playing (voices hold their clips): its chunks go.
void SdlAudioDevice::DropReleasedChunks() {
    std::erase_if(_chunks, [](const CachedChunk& cached) {
        // The cache holds clips weakly, so it never keeps one alive by itself.
        if (!cached.clip.expired()) return false;
        Mix_FreeChunk(cached.chunk);
        return true;
    });
}

bool SdlAudioDevice::PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double fadeSeconds, float volume) {
    if (!clip) return false;
    // Halted first: SDL_mixer waits for a fading-out piece to finish before starting another.
    FreeMusic();
    if (!clip->File().empty()) {
        _music = Mix_LoadMUS(clip->File().string().c_str());
    } else if (SDL_RWops* stream = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()))) {
        _music = Mix_LoadMUS_RW(stream, 1);
    }
    // Also reached when no stream could be made. The previous piece is gone by now, so a failed
    // load leaves silence.
    if (!_music) {
        Log::Error("SdlAudioDevice: can't load the music '" + clip->Name() + "': " + Mix_GetError());
        return false;
    }
    _musicClip = clip;
    _musicVolume = volume;
    // Set before the start, so the piece doesn't begin at the previous one's volume.
    ApplyMusicVolume();
    const int loops = loop ? LoopForever : MusicOnce;
    const int fadeMs = Milliseconds(fadeSeconds);
    const int result = fadeMs > 0 ? Mix_FadeInMusic(_music, loops, fadeMs) : Mix_PlayMusic(_music, loops);
    if (result != 0) {
        Log::Error("SdlAudioDevice: can't play the music '" + clip->Name() + "': " + Mix_GetError());
        FreeMusic();
        return false;
    }
    return true;
}

// The piece stays loaded after it stops; FreeMusic releases it at the next PlayMusic with a clip
// or in the destructor.
void SdlAudioDevice::StopMusic(double fadeSeconds) {
    const int fadeMs = Milliseconds(fadeSeconds);
    if (fadeMs > 0 && Mix_PlayingMusic()) {
        Mix_FadeOutMusic(fadeMs);
    } else {
        Mix_HaltMusic();
    }
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    _musicVolume = volume;
    ApplyMusicVolume();
}

void SdlAudioDevice::PauseMusic() {
    if (Mix_PlayingMusic()) Mix_PauseMusic();
}

void SdlAudioDevice::ResumeMusic() { Mix_ResumeMusic(); }

// True for paused music too, which SDL_mixer still counts as playing.
bool SdlAudioDevice::IsMusicPlaying() const { return Mix_PlayingMusic() != 0; }

void SdlAudioDevice::FreeMusic() {
    if (!_music) return;
    // Mix_FreeMusic would wait for a fade-out under way, so the halt ends it first.
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
    // Released last, as the music may read the clip's bytes until it is freed.
    _musicClip.reset();
}

}  // namespace Engine
