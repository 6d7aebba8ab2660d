// The game's shipped sounds (assets/Sounds, assets/Music) decode in SDL_mixer to the length
// their headers say, and the music loops are of a loop's length.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/io/Files.h"
#include "engine/sdl/SdlAudio.h"

using namespace Engine;

namespace {

// SDL_mixer converts a loaded sound to the format of the open output, so this rate opens the
// device and also turns the chunk's byte count back into seconds.
constexpr int OutputFrequency = 48000;
constexpr int BytesPerOutputFrame = 4;  // 16-bit stereo

struct ShippedClip {
    const char* file;
    double minimumSeconds;
    double maximumSeconds;
};

class ShippedSounds : public ::testing::Test {
protected:
    void SetUp() override {
        // The dummy driver needs no sound hardware. The variable has to be set before the device
        // opens, since SDL reads it when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = SdlAudioDevice::Open({.frequency = OutputFrequency});
        // A fatal failure in SetUp keeps the test body from running without a device.
        ASSERT_TRUE(device);
    }
    std::unique_ptr<SdlAudioDevice> device;
};

TEST_F(ShippedSounds, EachDecodesToTheLengthOfItsHeader) {
    const ShippedClip clips[] = {{"Music/lobby.ogg", 20.0, 40.0}, {"Music/coloring.ogg", 20.0, 40.0},
                                 {"Sounds/tap.ogg", 0.02, 0.5},    {"Sounds/picture_done.ogg", 0.5, 3.0}};
    for (const ShippedClip& shipped : clips) {
        const std::filesystem::path path = std::filesystem::path(TINTORA_ASSETS_DIR) / shipped.file;
        auto bytes = Files::ReadBytes(path);
        ASSERT_TRUE(bytes) << shipped.file;
        auto clip = AudioClip::FromBytes(shipped.file, std::make_shared<const std::vector<uint8_t>>(bytes.value), path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Encoding(), AudioEncoding::OggVorbis);
        EXPECT_GE(clip->Length(), shipped.minimumSeconds) << shipped.file;
        EXPECT_LE(clip->Length(), shipped.maximumSeconds) << shipped.file;

        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        ASSERT_NE(chunk, nullptr) << shipped.file << ": " << Mix_GetError();
        // The cast comes first so that no division is done in integers: 288000 bytes / 4 / 48000
        // is 1.5 seconds.
        const double decodedSeconds = static_cast<double>(chunk->alen) / BytesPerOutputFrame / OutputFrequency;
        // A hundredth of a second is 480 output frames, room for rounding in the rate conversion.
        EXPECT_NEAR(decodedSeconds, clip->Length(), 0.01) << shipped.file;
        Mix_FreeChunk(chunk);
    }
}

TEST_F(ShippedSounds, MusicLoopsStayUnderTheirSize) {
    // 409600 bytes; a file of exactly that size fails, as the comparison is strict.
    constexpr uintmax_t MaximumLoopBytes = 400 * 1024;
    for (const char* file : {"Music/lobby.ogg", "Music/coloring.ogg"}) {
        EXPECT_LT(std::filesystem::file_size(std::filesystem::path(TINTORA_ASSETS_DIR) / file), MaximumLoopBytes) << file;
    }
}

}  // namespace
