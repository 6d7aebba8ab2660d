#pragma once
// What every recording of the game's video maker shares, read back from its file: one video
// stream, square at 1024, 30 frames a second, no sound.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/video/VideoProbe.h"

namespace TestSupport {

// The file's facts after checking what every recording shares; empty (a failure) when it can't
// be read.
inline std::optional<Engine::VideoFacts> ProbeRecording(const std::filesystem::path& path) {
    std::string error;
    std::optional<Engine::VideoFacts> facts = Engine::ProbeVideo(path, error);
    EXPECT_TRUE(facts) << error;
    if (!facts) return facts;
    EXPECT_EQ(facts->width, 1024);
    EXPECT_EQ(facts->height, 1024);
    EXPECT_DOUBLE_EQ(facts->frameRate, 30.0);
    EXPECT_EQ(facts->videoStreams, 1);
    EXPECT_EQ(facts->audioStreams, 0);
    return facts;
}

}  // namespace TestSupport
