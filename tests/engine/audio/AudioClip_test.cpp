// Audio clips: lengths and formats read from file headers, and clips loaded from the assets folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

using namespace Engine;
using namespace AudioTests;

namespace {

// Builds small WAV and Ogg Vorbis files in memory and checks what a clip takes from their headers,
// or that it is refused with a logged error. The first three tests hand bytes straight to
// AudioClip::FromBytes and need no audio system. The ClipAssets tests go one layer up: they write
// files below a temporary resource root and load them by path through AudioSystem::LoadClip. That
// root is static state, so the fixture sets it before each of its tests and clears it afterwards.
TEST(AudioClip, LengthAndFormatComeFromTheWavHeader) {
    struct Case {
        const char* what;
        WavShape shape;
        double length;
    };
    // A length is frames divided by frequency: 11025 / 22050 = 0.5 s, whatever the channel count.
    // RIFF pads a chunk of odd size to an even offset, so a reader that misses the pad byte would
    // look for the format chunk one byte early. With the data size unset, 4000 / 8000 = 0.5 s has
    // to come from the bytes that are there.
    const Case cases[] = {
        {"one second mono", {.frequency = 8000, .channels = 1, .frames = 8000}, 1.0},
        {"half a second stereo", {.frequency = 22050, .channels = 2, .frames = 11025}, 0.5},
        {"no samples", {.frequency = 8000, .channels = 1, .frames = 0}, 0.0},
        {"odd chunk before the format", {.frequency = 8000, .channels = 1, .frames = 2000, .oddChunkFirst = true}, 0.25},
        {"data size left unset", {.frequency = 8000, .channels = 1, .frames = 4000, .unsetDataSize = true}, 0.5},
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromBytes("Tone", Shared(MakeWav(c.shape)));
        ASSERT_TRUE(clip) << c.what;
        EXPECT_DOUBLE_EQ(clip->Length(), c.length) << c.what;
        EXPECT_EQ(clip->Frequency(), c.shape.frequency) << c.what;
        EXPECT_EQ(clip->Channels(), c.shape.channels) << c.what;
        EXPECT_EQ(clip->Encoding(), AudioEncoding::Wav) << c.what;
        EXPECT_EQ(clip->Name(), "Tone");
    }
}

// The length is the last sample position over the rate, 88200 / 44100 = 2 s, so no audio has to be
// decoded for it.
TEST(AudioClip, OggVorbisLengthComesFromTheLastSamplePosition) {
    auto clip = AudioClip::FromBytes("Theme", Shared(MakeOggVorbisHeaders(44100, 2, 88200)));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Encoding(), AudioEncoding::OggVorbis);
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_EQ(clip->Channels(), 2);
}

TEST(AudioClip, BytesThatAreNoSoundFileAreRefusedWithOneError) {
    std::vector<uint8_t> wavWithoutData = MakeWav({});
    wavWithoutData.resize(36);  // the header and format chunk only
    std::vector<uint8_t> cutOgg = MakeOggVorbisHeaders(44100, 2, 1);
    // An Ogg page header takes at least 27 bytes, so 20 bytes still open with the Ogg signature
    // but end inside the first header.
    cutOgg.resize(20);
    const struct {
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {{}, "AudioClip: can't read 'Bad': not a WAV or Ogg Vorbis file"},
        {{'h', 'e', 'l', 'l', 'o'}, "AudioClip: can't read 'Bad': not a WAV or Ogg Vorbis file"},
        {wavWithoutData, "AudioClip: can't read 'Bad': the WAV file has no data chunk"},
        {MakeWav({.frequency = 0}), "AudioClip: can't read 'Bad': the WAV format chunk has no rate or channels"},
        {cutOgg, "AudioClip: can't read 'Bad': the Ogg file is cut short"},
        {MakeOggVorbisHeaders(48000, 2, 1, "opusXX"), "AudioClip: can't read 'Bad': the Ogg file is not Vorbis audio"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case: ElementsAre wants exactly one message, and a line left
        // from the case before would fail it.
        LogCapture log;
        EXPECT_FALSE(AudioClip::FromBytes("Bad", Shared(c.bytes)));
        EXPECT_THAT(log.Messages(), ::testing::ElementsAre(c.error));
    }
    LogCapture log;
    // A null pointer has an error of its own; the empty vector in the first case is reported as an
    // unknown format instead.
    EXPECT_FALSE(AudioClip::FromBytes("Bad", nullptr));
    EXPECT_TRUE(log.Contains("AudioClip: can't read 'Bad': no bytes"));
}

// Gives each test an empty assets folder and a loop with its own audio system. The members are
// built before the constructor's body runs, so the folder exists when it becomes the root; the
// destructor's body runs before they are destroyed, so the root is cleared while the folder object
// is still there.
class ClipAssets : public ::testing::Test {
protected:
    ClipAssets() { Resources::SetRoot(assets.Path()); }
    ~ClipAssets() override { Resources::SetRoot({}); }

    TestSupport::TempDir assets;
    TestSupport::SteppedLoop frames;
    // Refers into frames, so it must stay declared after it.
    AudioSystem& audio = frames.loop.Audio();
};

TEST_F(ClipAssets, AClipIsFoundByItsPathWithoutExtensionAndShared) {
    WriteFile(assets / "Sounds/Click.wav", MakeWav({.frequency = 8000, .frames = 400}));
    WriteFile(assets / "Sounds/Theme.ogg", MakeOggVorbisHeaders(8000, 1, 16000));

    auto click = audio.LoadClip("Sounds/Click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->Name(), "Click");
    EXPECT_DOUBLE_EQ(click->Length(), 0.05);
    EXPECT_EQ(click->File(), assets / "Sounds/Click.wav");
    // Compares pointers: the second load gives the same clip object, not an equal copy.
    EXPECT_EQ(audio.LoadClip("Sounds/Click"), click);

    auto theme = audio.LoadClip("Sounds/Theme");
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->Encoding(), AudioEncoding::OggVorbis);
    // The extension may be given too, and the clip's name still comes without it.
    EXPECT_EQ(audio.LoadClip("Sounds/Theme.ogg")->Name(), "Theme");
}

TEST_F(ClipAssets, AMissingOrUnreadableClipGivesNullAndAnError) {
    WriteFile(assets / "Sounds/Broken.wav", {'n', 'o', 'p', 'e'});
    LogCapture log;
    EXPECT_FALSE(audio.LoadClip("Sounds/Nothing"));
    EXPECT_FALSE(audio.LoadClip("Sounds/Broken"));
    // One error per failed load: the missing file is reported by the audio system, the unreadable
    // one by the clip, with no second line from LoadClip.
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre("AudioSystem: no audio clip 'Sounds/Nothing' (.wav or .ogg) in the assets",
                                       "AudioClip: can't read 'Broken': not a WAV or Ogg Vorbis file"));
}

}  // namespace
