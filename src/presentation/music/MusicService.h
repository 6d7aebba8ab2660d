#pragma once
// The music service: plays the tracks of named playlists one after another on the audio system's
// music channel, in a fixed or random order, wrapping around or (with an end callback) stopping
// at the end of a fixed order; tracks given by address load on first need and are kept. The
// player's on/off choice is the preference "settingMusic" (0 or absent: on).
//
// A playlist of one track in fixed order without an end callback plays it looped on the channel,
// so the loop repeats without a gap.

#include <functional>
#include <string>

#include "core/contracts/IMusicService.h"
#include "core/services/ServiceWithConfig.h"
#include "engine/Routine.h"
#include "presentation/music/MusicServiceConfig.h"

namespace Tintora::Presentation {

class MusicService final : public Core::ServiceWithConfig<MusicServiceConfig>, public IMusicService {
    TINTORA_LOCATOR_CLASS(Tintora::Presentation::MusicService)
    TINTORA_SERVICE_BIND(IMusicService)
public:
    static constexpr const char* PREF_KEY = "settingMusic";
    static constexpr int MusicOn = 0;
    static constexpr int MusicOff = 1;

    bool IsLoaded() const override { return Core::ServiceWithConfig<MusicServiceConfig>::IsLoaded(); }
    void Load() override;
    void Update() override;

    bool IsMusicToggle() const override;
    void Pause() override;
    void Play() override;
    void SetMusicToogle(bool enable) override;
    void StartPlaylist(const std::string& playlistName, std::function<void()> playlistEndCallback) override;

    const MusicPlaylist* CurrentPlaylist() const { return _currentPlaylist; }
    int PlayTrackIndex() const { return _playtrack; }
    bool IsPaused() const { return _pause; }

private:
    void PlayTrack();
    Engine::Routine LoadAndPlayTrack(std::string address);
    void SetClip(std::shared_ptr<const Engine::AudioClip> clip);
    bool LoopsOneTrack() const;
    int RandomTrack() const;

    MusicPlaylist* _currentPlaylist = nullptr;
    std::function<void()> _playlistEndCallback;
    std::shared_ptr<const Engine::AudioClip> _clip;
    int _playtrack = 0;
    bool _pause = false;
    bool _startLoadTrack = false;
    bool _started = false;  // the clip was started since it was set (a paused one resumes)
};

}  // namespace Tintora::Presentation
