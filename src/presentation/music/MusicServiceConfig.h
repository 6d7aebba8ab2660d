#pragma once
// The music service's configuration: the playlists by name, the one that starts by itself, and
// the mixer (kept for the asset's shape; the service does not read it).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/records/Record.h"

namespace Tintora::Presentation {

struct MusicPlaylist {
    std::string Name;
    std::vector<std::string> trackClipsAddresses;  // asset paths ("Music/lobby"), loaded on first need
    std::vector<int> playlist;                     // the playing order: indexes into the tracks
    bool randomOrder = false;
    TINTORA_RECORD(MusicPlaylist, Name, trackClipsAddresses, playlist, randomOrder)

    // Tracks given directly (tests, tools); used when every element is there and as many as the order.
    std::vector<std::shared_ptr<const Engine::AudioClip>> tracks;
    // Tracks loaded by address, kept for the run.
    std::map<std::string, std::shared_ptr<const Engine::AudioClip>> clipHandles;

    bool HasAnyClipInPlayList() const {
        if (tracks.empty() || tracks.size() != playlist.size()) return false;
        for (const auto& track : tracks) {
            if (!track) return false;
        }
        return true;
    }
};

struct MusicServiceConfig : Core::ServiceConfig {
    std::string MixerAudio;
    std::string AutoStartedPlaylistName;
    std::vector<MusicPlaylist> Playlists;
    TINTORA_RECORD(MusicServiceConfig, RemoteVarID, MixerAudio, AutoStartedPlaylistName, Playlists)
};

}  // namespace Tintora::Presentation
