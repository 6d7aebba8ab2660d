#pragma once
// An audio device for machines without sound and for tests: everything succeeds and nothing is
// heard. A voice is busy for its clip's length (divided by the pitch) on game time, forever when
// looping, and a paused voice's clock stands still; music likewise (paused music too), and a fading stop keeps it
// playing until the fade ends. The volumes last set can be read back, and what would be heard of
// them through the voice's (or the music's) mixer group.

#include <limits>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

namespace Engine {

class NullAudioDevice final : public IAudioDevice {
public:
    explicit NullAudioDevice(const Time& time, int voiceCount = DefaultVoiceCount);

    int VoiceCount() const override { return static_cast<int>(_voices.size()); }
    bool PlayVoice(int voice, const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop) override;
    void StopVoice(int voice) override;
    void PauseVoice(int voice) override;
    void ResumeVoice(int voice) override;
    void SetVoiceVolume(int voice, float volume) override;
    bool IsVoiceBusy(int voice) const override;

    bool PlayMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, double fadeSeconds, float volume) override;
    void StopMusic(double fadeSeconds) override;
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void UseMixerBus(std::shared_ptr<const MixerBus> bus) override { _bus = std::move(bus); }
    void SetVoiceGroup(int voice, int group) override;
    void SetMusicGroup(int group) override { _musicGroup = group; }

    float VoiceVolume(int voice) const;
    // The volume times the gain of the voice's group.
    float HeardVoiceVolume(int voice) const;
    float HeardMusicVolume() const { return _musicVolume * GroupGain(_musicGroup); }
    float MusicVolume() const { return _musicVolume; }
    bool IsMusicPaused() const { return _musicPaused; }
    bool IsVoicePaused(int voice) const;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    struct Voice {
        bool active = false;
        bool loop = false;
        bool paused = false;
        double length = 0.0;       // game seconds the clip sounds at its pitch
        double playedBefore = 0.0; // game seconds played before the last resume
        double resumedAt = 0.0;
        float volume = 0.0f;
        int group = MixerBus::NoGroup;
    };
    Voice* Find(int voice);
    const Voice* Find(int voice) const;
    double Now() const { return _time.GameTime(); }
    float GroupGain(int group) const { return _bus ? _bus->Gain(group) : 1.0f; }

    const Time& _time;
    std::vector<Voice> _voices;
    bool _musicActive = false;
    bool _musicLoop = false;
    double _musicStartedAt = 0.0;
    double _musicLength = 0.0;
    double _musicStopsAt = Never;
    double _musicPausedAt = 0.0;
    bool _musicPaused = false;
    float _musicVolume = 1.0f;
    int _musicGroup = MixerBus::NoGroup;
    std::shared_ptr<const MixerBus> _bus;
};

}  // namespace Engine
