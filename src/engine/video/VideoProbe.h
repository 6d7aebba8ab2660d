#pragma once
// What a video file holds, read back through libavformat: the first video stream's size, frame
// rate, duration and codec, the number of video and sound streams, and the times of its key
// frames. For checking a recording (the tests, the bench) without a player.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct VideoFacts {
    std::string container;
    std::string codec;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    double durationSeconds = 0.0;
    int videoStreams = 0;
    int audioStreams = 0;
    int frames = 0;
    std::vector<double> keyFrameSeconds;
};

// Empty with `error` set when the file can't be opened or holds no video stream.
std::optional<VideoFacts> ProbeVideo(const std::filesystem::path& path, std::string& error);

}  // namespace Engine
