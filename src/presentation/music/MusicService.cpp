/*
 * Turns a named playlist into a running sequence of clips on the background music channel.
 * StartPlaylist picks the first position and PlayTrack sets the clip, at once or through a routine
 * that loads it. Update then notices when the channel falls silent and moves on. The pause flag,
 * the loading flag and the saved preference hold this progress back, while _started tells Play
 * whether to resume the current clip or start it.
 */
#include "presentation/music/MusicService.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Random.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Preferences.h"

namespace Tintora::Presentation {

void MusicService::Load() {
    Engine::Log::Info("MusicService: Load", this);
    // The configuration comes first, since both the automatic playlist's name and the list it is
    // searched in are read from it.
    LoadServiceConfig();
    if (!Config().AutoStartedPlaylistName.empty()) StartPlaylist(Config().AutoStartedPlaylistName, {});
    ServiceLoadingComplete();
}

bool MusicService::IsMusicToggle() const { return Engine::Preferences::GetInt(PREF_KEY, MusicOn) == MusicOn; }

void MusicService::StartPlaylist(const std::string& playlistName, std::function<void()> playlistEndCallback) {
    auto& playlists = MutableConfig().Playlists;
    const auto found = std::find_if(playlists.begin(), playlists.end(),
                                    [&](const MusicPlaylist& playlist) { return playlist.Name == playlistName; });
    if (found == playlists.end()) {
        Engine::Log::Error("MusicManager : playlist " + playlistName + " not found");
        return;
    }
    // Asking for the playlist that is already current changes nothing: it does not restart, and
    // the earlier end callback stays. The pointer kept below goes into the configuration's vector,
    // so Playlists must not grow or be reordered while it is in use.
    if (&*found == _currentPlaylist) return;
    _currentPlaylist = &*found;
    _playlistEndCallback = std::move(playlistEndCallback);
    _playtrack = _currentPlaylist->randomOrder ? RandomTrack() : 0;
    PlayTrack();
}

int MusicService::RandomTrack() const {
    return Engine::Random::Shared().RangeInt(0, static_cast<int>(_currentPlaylist->playlist.size()));
}

void MusicService::PlayTrack() {
    if (!_currentPlaylist || _playtrack < 0 || _playtrack >= static_cast<int>(_currentPlaylist->playlist.size())) return;
    // _playtrack is a position in the order, and the value found there is the track's index: with
    // the order {2, 0, 1}, position 0 plays track 2. An index past the end of the track list makes
    // at() throw.
    const int track = _currentPlaylist->playlist[static_cast<size_t>(_playtrack)];
    if (_currentPlaylist->HasAnyClipInPlayList()) {
        SetClip(_currentPlaylist->tracks.at(static_cast<size_t>(track)));
        Play();
        return;
    }
    StartRoutine(LoadAndPlayTrack(_currentPlaylist->trackClipsAddresses.at(static_cast<size_t>(track))));
}

// The track loads on a later frame, as an asset load does; one load at a time.
Engine::Routine MusicService::LoadAndPlayTrack(std::string address) {
    MusicPlaylist& playlist = *_currentPlaylist;
    auto handle = playlist.clipHandles.find(address);
    if (handle == playlist.clipHandles.end()) {
        // While this is set, Play and Update return early, so the silent channel is not taken for
        // a finished track during the load.
        _startLoadTrack = true;
        co_await Engine::WaitForNextFrame{};
        if (auto clip = OwnerLoop().Audio().LoadClip(address)) handle = playlist.clipHandles.emplace(address, clip).first;
    }
    if (handle != playlist.clipHandles.end()) {
        SetClip(handle->second);
        Engine::Log::Info("MusicManager: playlist " + playlist.Name + " clip with address:" + address + " loaded.");
    } else {
        Engine::Log::Error("MusicManager : playlist " + playlist.Name + " Asset clip not loaded");
    }
    _startLoadTrack = false;
    Play();
}

void MusicService::SetClip(std::shared_ptr<const Engine::AudioClip> clip) {
    _clip = std::move(clip);
    // Makes the next Play start the clip anew even if it is the same one, as when a playlist wraps
    // round to the same track.
    _started = false;
}

bool MusicService::LoopsOneTrack() const {
    return _currentPlaylist && !_currentPlaylist->randomOrder && _currentPlaylist->playlist.size() == 1 &&
           !_playlistEndCallback;
}

void MusicService::Play() {
    if (_startLoadTrack || !IsMusicToggle()) return;
    _pause = false;
    Engine::Music& music = OwnerLoop().Audio().BackgroundMusic();
    if (_started && music.Clip() == _clip) {
        OwnerLoop().Audio().Device().ResumeMusic();
        return;
    }
    if (!_clip) return;
    _started = music.Play(_clip, LoopsOneTrack());
}

void MusicService::Pause() {
    _pause = true;
    OwnerLoop().Audio().Device().PauseMusic();
}

void MusicService::SetMusicToogle(bool enable) {
    Engine::Preferences::SetInt(PREF_KEY, enable ? MusicOn : MusicOff);
    if (enable) {
        Play();
    } else {
        Pause();
    }
}

void MusicService::Update() {
    if (!_currentPlaylist || _pause || _startLoadTrack) return;
    if (OwnerLoop().Audio().BackgroundMusic().IsPlaying()) return;
    if (!IsMusicToggle()) return;  // nothing started: the track waits for music to be switched on
    const int length = static_cast<int>(_currentPlaylist->playlist.size());
    if (_currentPlaylist->randomOrder) {
        _playtrack = RandomTrack();
    } else if (++_playtrack >= length) {
        if (_playlistEndCallback) {
            // Pausing comes before the callback, so that a playlist started inside it can clear
            // the pause through Play and is not paused afterwards.
            Pause();
            _playlistEndCallback();
            return;
        }
        _playtrack = 0;
    }
    PlayTrack();
}

}  // namespace Tintora::Presentation
