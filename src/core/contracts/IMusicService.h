#pragma once
// What the game asks of the music service. The presentation subsystem implements it; callers look
// it up under this interface and cope with its absence.

#include <functional>
#include <string>

#include "core/services/IService.h"
#include "core/services/ServiceType.h"

namespace Tintora::Presentation {

// The playlists the game starts (the music service's configuration holds their tracks).
namespace Playlists {
inline constexpr const char* Lobby = "Lobby";
inline constexpr const char* Coloring = "Coloring";
}  // namespace Playlists

// The settings popup's switch for music, a prefab by address.
inline constexpr const char* SettingsMusicToggleAddress = "Buttons/MusicToggle";

class IMusicService : public virtual Core::IService {
    TINTORA_BINDABLE(Tintora::Presentation::IMusicService)
public:
    virtual bool IsMusicToggle() const = 0;
    virtual void Pause() = 0;
    // Plays the current track unless music is off or a track is loading.
    virtual void Play() = 0;
    // Stores the choice and plays or pauses.
    virtual void SetMusicToogle(bool enable) = 0;
    // The callback (may be empty) is raised when a playlist in fixed order reaches its end.
    virtual void StartPlaylist(const std::string& playlistName, std::function<void()> playlistEndCallback) = 0;
};

// Starts the playlist when a music service is bound; nothing otherwise.
void StartMusicPlaylist(const char* playlistName);

}  // namespace Tintora::Presentation
