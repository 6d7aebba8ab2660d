// The SDL_mixer device on SDL's dummy audio driver: nothing is heard, but SDL_mixer decodes,
// mixes and reports channels and music as it would on a sound card. Clips are long enough that
// none ends on its own during a test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "SoundFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/sdl/SdlAudio.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

using namespace Engine;
using namespace AudioTests;

namespace {

// Runs the audio system on a real SdlAudioDevice with two channels and compares what sources and
// music report with what SDL_mixer's own functions say. The fixture picks the dummy driver, opens
// the device and hands it to the audio system; sources then play on its channels, and music on
// SDL_mixer's separate music stream. SDL_mixer and the environment variable belong to the whole
// process, so a test that closes the device or changes the driver does so in a fixed order.
constexpr int LongClipFrames = 8000 * 30;  // 30 s at 8 kHz

// Opens the device in SetUp and not in a constructor, because gtest's ASSERT macros return from
// the function they are in, which a constructor doesn't allow. When SetUp fails this way the
// test's body is not run.
class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Open, as SDL reads the variable when it starts its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto device = SdlAudioDevice::Open({.voiceCount = 2});
        ASSERT_TRUE(device) << "the dummy audio driver should always open";
        sdl = device.get();
        audio.UseDevice(std::move(device));
    }
    // With a file, the music is streamed from that path; without one, it is played from the bytes.
    std::shared_ptr<const AudioClip> LongClip(const char* name, std::filesystem::path file = {}) {
        return AudioClip::FromBytes(name, Shared(MakeWav({.frames = LongClipFrames})), std::move(file));
    }
    AudioSource& Source() { return frames.Create("Speaker").AddComponent<AudioSource>(); }

    TestSupport::SteppedLoop frames;
    AudioSystem& audio = frames.loop.Audio();
    SdlAudioDevice* sdl = nullptr;
};

TEST_F(SdlAudio, ASourcePlaysPausesAndStopsOnAChannel) {
    AudioSource& source = Source();
    source.SetClip(LongClip("Long"));
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // With -1 SDL_mixer counts over all channels: one is in use. Mix_Paused(-1) below counts the
    // paused ones in the same way.
    EXPECT_EQ(Mix_Playing(-1), 1);
    frames.Step(3);
    EXPECT_TRUE(source.IsPlaying());

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mix_Paused(-1), 1);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());

    source.SetVolume(0.5f);
    // A volume of -1 asks for the current one and changes nothing. SDL_mixer counts volumes up to
    // 128, so 0.5 is 64.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudio, TheOldestSoundIsStolenWhenBothChannelsAreBusy) {
    auto clip = LongClip("Long");
    AudioSource& first = Source();
    AudioSource& second = Source();
    first.SetClip(clip);
    second.SetClip(clip);
    first.Play();
    second.Play();
    // Both channels are busy, and the sound of first is the older one, so this takes its channel.
    second.PlayOneShot(clip);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST_F(SdlAudio, EachPitchIsResampledOnceAndDroppedWithItsClip) {
    AudioSource& source = Source();
    source.SetClip(LongClip("Long"));
    source.Play();
    // The sound already playing keeps its chunk; the one-shot after it gets the faster one.
    source.SetPitch(1.5f);
    source.PlayOneShot(source.Clip());
    const Mix_Chunk* original = Mix_GetChunk(0);
    const Mix_Chunk* faster = Mix_GetChunk(1);
    ASSERT_TRUE(original && faster);
    // alen is in bytes. At pitch 1.5 the sound is two thirds as long, give or take the one frame
    // that rounding can cost.
    EXPECT_NEAR(faster->alen, original->alen / 1.5, 4.0);  // one frame of 16-bit stereo
    // Resampling starts on the first frame, so the first sample stays as it was.
    EXPECT_EQ(reinterpret_cast<const Sint16*>(faster->abuf)[0], reinterpret_cast<const Sint16*>(original->abuf)[0]);
    // A second play at pitch 1.5 finds its chunk made already, so the count stays at two.
    source.PlayOneShot(source.Clip());
    EXPECT_EQ(sdl->CachedChunkCount(), 2u);  // pitch 1 and pitch 1.5

    source.Stop();
    // The source held the last reference to the clip, so this releases it.
    source.SetClip(nullptr);
    source.SetClip(LongClip("Other"));
    // The source still has pitch 1.5, so this single play brings two chunks: the one decoded at
    // pitch 1 and the one resampled from it.
    source.Play();
    EXPECT_EQ(sdl->CachedChunkCount(), 2u);  // the released clip's two went, the new one's two came
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SdlAudio, AClipSdlCanNotDecodeIsNotPlayedAndSaysWhyOnce) {
    // A WAV header with an encoding SDL doesn't know.
    auto clip = AudioClip::FromBytes("Odd", Shared(MakeWav({.frames = 800, .encoding = 0x77})));
    // The clip itself is fine, since making it reads only the header; the decoder is not asked
    // until the first play.
    ASSERT_TRUE(clip);
    AudioSource& source = Source();
    source.SetClip(clip);
    LogCapture log;
    for (int play = 0; play < 3; ++play) {
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
    }
    EXPECT_TRUE(log.ContainsSubstring("SdlAudioDevice: can't decode 'Odd': "));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "later plays are silent without a log";
}

TEST_F(SdlAudio, MusicStreamsFromAFileOrFromBytesAndStops) {
    TestSupport::TempDir dir;
    const auto file = dir / "Theme.wav";
    WriteFile(file, MakeWav({.frames = LongClipFrames}));
    Music& music = audio.BackgroundMusic();

    ASSERT_TRUE(music.Play(LongClip("Theme", file), true, 0.5));
    EXPECT_TRUE(music.IsPlaying());
    // No file here, so this one comes from the bytes in memory.
    ASSERT_TRUE(music.Play(LongClip("InMemory"), false));  // replaces the first at once
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Clip()->Name(), "InMemory");
    music.SetVolume(0.5f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    music.Stop(5.0);
    // The call returns at once and the fade goes on behind it.
    EXPECT_TRUE(music.IsPlaying());  // fading out
    // Without a time the music ends here, even in the middle of a fade.
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    LogCapture log;
    // The clip's bytes would play, but a clip with a file is loaded from that file, and the bytes
    // don't stand in for a missing one.
    EXPECT_FALSE(music.Play(LongClip("Gone", dir / "Missing.wav")));
    EXPECT_TRUE(log.ContainsSubstring("SdlAudioDevice: can't load the music 'Gone': "));
}

TEST_F(SdlAudio, AGroupedVoicePlaysAndTheMusicVolumeFollowsItsGroup) {
    AudioMixerSettings settings;
    settings.groups = {{"Master", "", 1.0f}, {"Effects", "Master", 1.0f}, {"Music", "Master", 1.0f}};
    settings.snapshots = {{"Ducked", {{"Music", 0.5f}, {"Effects", 0.25f}}}};
    settings.musicGroup = "Music";
    audio.ConfigureMixer(settings);
    AudioSource& source = Source();
    source.SetClip(LongClip("Long"));
    source.SetLoop(true);
    source.SetOutputAudioMixerGroup(audio.Mixer().FindGroup("Effects"));
    source.Play();
    ASSERT_TRUE(audio.BackgroundMusic().Play(LongClip("Theme")));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio.Mixer().TransitionTo("Ducked", 0.0);
    frames.Step();  // the device follows the mixer's gains once a frame
    // The music's group gain goes into SDL_mixer's music volume: 128 * 0.5 = 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    // The channel stays at full volume although Effects is at 0.25. Putting the gain into the
    // channel's volume as well would apply it twice.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME) << "a voice's group gain is applied as it is mixed";
    frames.Step(3);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(SdlAudio, OnlyOneDeviceOpensAtATime) {
    LogCapture log;
    // The fixture's device is still open, so this one is refused.
    EXPECT_FALSE(SdlAudioDevice::Open());
    EXPECT_TRUE(log.Contains("SdlAudioDevice: the audio output is open already"));
    // The first device must be closed before the next Open can succeed.
    audio.UseDevice(nullptr);  // closes the first
    auto again = SdlAudioDevice::Open();
    EXPECT_TRUE(again);
}

// A machine without sound is no fault: an info line, and the game plays on silent.
TEST_F(SdlAudio, NoAudioOutputIsAnInfoLineAndTheGameRunsSilent) {
    // Closes the fixture's device first; otherwise Open would stop at the output being open
    // already and not try the driver.
    audio.UseDevice(nullptr);
    setenv("SDL_AUDIODRIVER", "none", 1);
    LogCapture log;
    EXPECT_FALSE(SdlAudioDevice::Open());
    EXPECT_TRUE(log.ContainsSubstring("SdlAudioDevice: no audio output, running silent: "));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // The variable outlives the test, so it is put back for whatever runs next in this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
