// The game's sound as it reaches an audio output: an autoplay run on SDL's disk driver, which
// writes what the mixer plays to a file, leaves a file that is not silent.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "HeadlessGameTest.h"
#include "PackedPictures.h"
#include "PlayedGame.h"
#include "engine/Log.h"
#include "engine/io/Files.h"

namespace AppTests {
namespace {

// An environment variable set for the test and put back as it was after it.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const std::string& value) : _name(name) {
        if (const char* before = std::getenv(name)) _before = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (_before) {
            setenv(_name, _before->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _before;
};

// Samples of 16-bit PCM louder than this count as heard (about -60 dBFS).
constexpr int AudibleSample = 32;

using GameSound = HeadlessGameTest;

TEST_F(GameSound, AnAutoplayRunPlaysMusicAndEffectsToTheOutput) {
    const std::filesystem::path written = dir / "output.raw";
    {
        const ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnvironment file("SDL_DISKAUDIOFILE", written.string());
        Engine::LogCapture log;
        PlayedGame game;
        Tintora::App::AppOptions options = Headless(0);
        options.autoplay = true;
        options.cdnDir = PackedPictures().string();
        EXPECT_EQ(game.Run(options), 0);
        EXPECT_TRUE(log.Contains("SdlAudioDevice: audio output open on 'disk'"));
        EXPECT_TRUE(log.Contains("MusicManager: playlist Lobby clip with address:Music/lobby loaded."));
        EXPECT_TRUE(log.Contains("MusicManager: playlist Coloring clip with address:Music/coloring loaded."));
    }
    const auto bytes = Engine::Files::ReadBytes(written);
    ASSERT_TRUE(bytes) << bytes.error;
    ASSERT_GT(bytes.value.size(), 0u);
    size_t audible = 0;
    for (size_t at = 0; at + 1 < bytes.value.size(); at += 2) {
        const auto sample = static_cast<int16_t>(bytes.value[at] | bytes.value[at + 1] << 8);
        audible += std::abs(static_cast<int>(sample)) > AudibleSample ? 1 : 0;
    }
    EXPECT_GT(audible, bytes.value.size() / 2 / 20) << "a twentieth of the samples written are heard";
}

}  // namespace
}  // namespace AppTests
