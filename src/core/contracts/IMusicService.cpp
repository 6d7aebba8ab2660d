/*
 * Looks the music service up anew on each call and passes an empty end callback, so the caller
 * gets no notice when the playlist ends.
 */
#include "core/contracts/IMusicService.h"

#include "core/services/ServiceLocator.h"

namespace Tintora::Presentation {

void StartMusicPlaylist(const char* playlistName) {
    if (IMusicService* music = Core::ServiceLocator::Get<IMusicService>(true)) music->StartPlaylist(playlistName, {});
}

}  // namespace Tintora::Presentation
