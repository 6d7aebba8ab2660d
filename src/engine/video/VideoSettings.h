#pragma once
// What an encoded video is made of: a picture size, a frame rate, a bit rate and the distance
// between key frames. The video has no sound track.

#include <cstdint>
#include <string>

namespace Engine {

struct VideoSettings {
    static constexpr int DefaultSide = 1024;
    static constexpr int DefaultFrameRate = 30;
    static constexpr int64_t DefaultBitRate = 10'000'000;
    static constexpr int DefaultKeyFrameSeconds = 2;

    int width = DefaultSide;
    int height = DefaultSide;
    int frameRate = DefaultFrameRate;
    int64_t bitRate = DefaultBitRate;
    int keyFrameIntervalSeconds = DefaultKeyFrameSeconds;

    // Frames from one key frame to the next.
    int KeyFrameInterval() const { return frameRate * keyFrameIntervalSeconds; }
    // Empty when the settings can be encoded, else why not.
    std::string Problem() const;
};

}  // namespace Engine
