// Audio sources, voices and music on the null device, whose sounds last their clip's length
// on the loop's stepped game time.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using namespace AudioTests;

namespace {

// Plays short silent-device sounds through AudioSource, the audio system's voices and the music,
// and checks when each ends, is held or is stolen. A source asks the audio system for a voice, and
// the null device counts the sound's time on the loop's game time, so a sound ends only when a
// test steps frames, 0.02 s each. The fixture's clip lasts 0.1 s, or five steps, and most of the
// step counts below follow from that. Voices are numbered in the order the sounds start, which the
// tests rely on when they ask the device about one.
std::shared_ptr<const AudioClip> ClipOfSeconds(double seconds, const char* name = "Tone") {
    constexpr int Frequency = 8000;
    return AudioClip::FromBytes(name, Shared(MakeWav({.frequency = Frequency, .frames = static_cast<int>(seconds * Frequency)})));
}

// Builds a loop, gives its audio system a null device and keeps a plain pointer to that device for
// what sources don't show, such as the volume of a voice. The pointer holds until a test puts in
// another device.
class NullAudio : public ::testing::Test {
protected:
    // The default lets gtest build the fixture without arguments; a derived fixture can pass fewer
    // voices.
    explicit NullAudio(int voices = DefaultVoiceCount) {
        auto device = std::make_unique<NullAudioDevice>(frames.loop.FrameTime(), voices);
        null = device.get();
        audio.UseDevice(std::move(device));
    }
    // Each call creates a new object with its own source. The reference is good for as long as
    // that object lives.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& source = frames.Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        return source;
    }

    TestSupport::SteppedLoop frames;
    AudioSystem& audio = frames.loop.Audio();
    NullAudioDevice* null = nullptr;
    // 0.1 s at 8000 Hz is 800 frames.
    std::shared_ptr<const AudioClip> tenth = ClipOfSeconds(0.1);
};

TEST_F(NullAudio, ASourcePlaysForItsClipsLengthOnGameTime) {
    AudioSource& source = Source(tenth);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    frames.Step(4);  // 0.08 s
    EXPECT_TRUE(source.IsPlaying());
    // The fifth step reaches 0.1 s: the sound ends and its voice is free again.
    frames.Step(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.BusyVoiceCount(), 0);

    source.Play();
    frames.Step(2);
    source.Play();  // from the start again, on one voice
    // Six steps, 0.12 s, after the first of these two plays, but 0.08 s after the second. The
    // sound would be over if Play had not started it again.
    frames.Step(4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.BusyVoiceCount(), 1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(NullAudio, LoopingKeepsPlayingAndPitchChangesTheLength) {
    AudioSource& looping = Source(tenth, true);
    AudioSource& fast = Source(tenth);
    fast.SetPitch(2.0f);
    looping.Play();
    fast.Play();
    // At pitch 2 the clip lasts 0.05 s, so it still plays after two steps (0.04 s).
    frames.Step(2);
    EXPECT_TRUE(fast.IsPlaying());
    frames.Step(1);  // 0.06 s > 0.1 / 2
    EXPECT_FALSE(fast.IsPlaying());
    // 2 s, or twenty times the clip's length.
    frames.Step(100);
    EXPECT_TRUE(looping.IsPlaying());

    fast.SetPitch(100.0f);
    // A pitch above the maximum is brought down to it.
    EXPECT_FLOAT_EQ(fast.Pitch(), AudioSource::MaximumPitch);
}

TEST_F(NullAudio, PauseHoldsTheSoundAndUnPauseLetsItFinish) {
    AudioSource& source = Source(tenth);
    source.Play();
    // The second sound of the same source, on its own voice; Pause and UnPause must reach both.
    source.PlayOneShot(tenth);
    frames.Step(3);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    frames.Step(50);
    // A paused sound keeps its voice, though IsPlaying is false, and its time stands still: 1 s
    // passes here without ending a clip of 0.1 s.
    EXPECT_EQ(audio.BusyVoiceCount(), 2);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    frames.Step(1);  // 0.08 s of 0.1 s played
    EXPECT_TRUE(source.IsPlaying());
    // 0.06 s before the pause and 0.04 s after it make up the whole 0.1 s.
    frames.Step(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.BusyVoiceCount(), 0);
}

// A sound is held while the global pause or its own source's pause is on, and the two are kept
// apart. Lifting the global one must therefore not start a sound whose source paused it, and a
// source's UnPause must not get through the global one.
TEST_F(NullAudio, TheGlobalPauseHoldsEverySoundAndTheMusicAndKeepsTheSourcesOwnPauses) {
    AudioSource& short1 = Source(tenth);
    AudioSource& looping = Source(tenth, true);
    AudioSource& heldBySource = Source(tenth, true);
    // Started in this order, the sounds get voices 0, 1 and 2; the one started under the pause
    // gets voice 3. The music takes no voice.
    short1.Play();
    looping.Play();
    heldBySource.Play();
    heldBySource.Pause();
    Music& music = audio.BackgroundMusic();
    ASSERT_TRUE(music.Play(tenth, false));
    frames.Step(3);  // 0.06 s of 0.1 s played

    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsPaused());
    EXPECT_FALSE(short1.IsPlaying());
    EXPECT_FALSE(looping.IsPlaying());
    EXPECT_TRUE(null->IsMusicPaused());
    // Started under the pause: held from the start, music too.
    AudioSource& late = Source(tenth, true);
    late.Play();
    EXPECT_FALSE(late.IsPlaying());
    EXPECT_TRUE(null->IsVoicePaused(3));
    // The sources change their own pauses meanwhile.
    heldBySource.UnPause();
    looping.Pause();
    EXPECT_TRUE(null->IsVoicePaused(2)) << "nothing is heard under the global pause";
    frames.Step(50);
    // The three first sounds and the late one. The short one has 0.04 s left and would have ended
    // within the 50 steps.
    EXPECT_EQ(audio.BusyVoiceCount(), 4) << "the clocks stood still";
    EXPECT_TRUE(music.IsPlaying());

    audio.SetPaused(false);
    EXPECT_TRUE(short1.IsPlaying());
    EXPECT_TRUE(heldBySource.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
    EXPECT_FALSE(looping.IsPlaying()) << "its source paused it";
    EXPECT_FALSE(null->IsMusicPaused());
    // Goes on from 0.06 s, so both the short sound and the music are at 0.08 s.
    frames.Step(1);
    EXPECT_TRUE(short1.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    frames.Step(2);  // 0.12 s played
    EXPECT_FALSE(short1.IsPlaying());
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(NullAudio, DisablingOrDestroyingASourceStopsAllItsSounds) {
    AudioSource& disabled = Source(tenth, true);
    AudioSource& destroyed = Source(tenth, true);
    disabled.Play();
    disabled.PlayOneShot(tenth);
    destroyed.Play();
    destroyed.PlayOneShot(tenth);
    EXPECT_EQ(audio.BusyVoiceCount(), 4);

    // Stops the looping sound and the one-shot together, which frees two voices without a frame in
    // between.
    disabled.SetEnabled(false);
    EXPECT_FALSE(disabled.IsPlaying());
    EXPECT_EQ(audio.BusyVoiceCount(), 2);
    // The reference destroyed is dead after this line; what happened to its sounds is asked of the
    // audio system.
    DestroyImmediate(destroyed.GameObject());
    EXPECT_EQ(audio.BusyVoiceCount(), 0);

    LogCapture log;
    disabled.Play();
    EXPECT_FALSE(disabled.IsPlaying());
    EXPECT_TRUE(log.Contains("AudioSource: can't Play on a disabled audio source"));
}

TEST_F(NullAudio, PlayingWithoutAClipWarnsAndPlaysNothing) {
    AudioSource& source = Source(nullptr);
    LogCapture log;
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_EQ(audio.BusyVoiceCount(), 0);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ::testing::ElementsAre("AudioSource: Play without a clip", "AudioSource: PlayOneShot without a clip"));
}

TEST_F(NullAudio, VolumeMuteAndMasterVolumeReachEverySound) {
    AudioSource& source = Source(tenth, true);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(tenth, 0.5f);
    // A voice's volume is the source's volume, times the one-shot's own, times the master volume:
    // 0.5 for the first sound and 0.5 * 0.5 = 0.25 for the second. Changing a factor reaches
    // sounds that already play.
    EXPECT_FLOAT_EQ(null->VoiceVolume(0), 0.5f);
    EXPECT_FLOAT_EQ(null->VoiceVolume(1), 0.25f);

    audio.SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(null->VoiceVolume(0), 0.25f);
    EXPECT_FLOAT_EQ(null->VoiceVolume(1), 0.125f);
    source.SetMute(true);
    EXPECT_FLOAT_EQ(null->VoiceVolume(0), 0.0f);
    EXPECT_FLOAT_EQ(null->VoiceVolume(1), 0.0f);
    EXPECT_TRUE(source.IsPlaying());  // muted, not stopped
    source.SetMute(false);
    source.SetVolume(2.0f);
    // 2.0 counts as 1.0, so with the master volume at 0.5 the voice is at 0.5.
    EXPECT_FLOAT_EQ(null->VoiceVolume(0), 0.5f);

    audio.BackgroundMusic().SetVolume(0.8f);
    EXPECT_FLOAT_EQ(null->MusicVolume(), 0.4f);
    audio.SetMasterVolume(-1.0f);
    // A master volume below 0 counts as 0.
    EXPECT_FLOAT_EQ(null->MusicVolume(), 0.0f);
}

TEST_F(NullAudio, MusicPlaysLoopsAndStopsAfterItsFade) {
    Music& music = audio.BackgroundMusic();
    ASSERT_TRUE(music.Play(tenth, false));
    EXPECT_TRUE(music.IsPlaying());
    frames.Step(5);
    EXPECT_FALSE(music.IsPlaying());

    ASSERT_TRUE(music.Play(tenth, true, 1.0));
    // 1 s, ten times the clip's length, so it must be looping.
    frames.Step(50);
    EXPECT_TRUE(music.IsPlaying());
    music.Stop(0.5);
    // 0.48 s of the 0.5 s fade; music that fades out still counts as playing, and the next step
    // ends it.
    frames.Step(24);
    EXPECT_TRUE(music.IsPlaying());
    frames.Step(1);
    EXPECT_FALSE(music.IsPlaying());
    // Stopping doesn't clear the clip.
    EXPECT_EQ(music.Clip(), tenth);

    ASSERT_TRUE(music.Play(tenth));
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());

    LogCapture log;
    EXPECT_FALSE(music.Play(nullptr));
    EXPECT_TRUE(log.Contains("Music: no clip to play"));
}

// Three voices are few enough for a test to fill them all by hand.
class ThreeVoices : public NullAudio {
protected:
    ThreeVoices() : NullAudio(3) {}
};

TEST_F(ThreeVoices, WhenAllVoicesAreBusyTheOldestSoundThatDoesNotLoopIsStolen) {
    AudioSource& music = Source(tenth, true);
    AudioSource& first = Source(tenth);
    AudioSource& effects = Source(tenth);
    music.Play();
    first.Play();
    effects.PlayOneShot(tenth);
    frames.Step();
    // The looping sound is older, but only sounds that don't loop can be taken, and first is the
    // oldest of those.
    effects.PlayOneShot(tenth);  // takes first's voice
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(audio.BusyVoiceCount(), 3);

    // Only looping sounds left to steal: the new sound is not played.
    AudioSource& second = Source(tenth, true);
    AudioSource& third = Source(tenth, true);
    // These two take the voices of the two one-shots, so all three voices loop from here on.
    second.Play();
    third.Play();
    EXPECT_TRUE(second.IsPlaying() && third.IsPlaying());
    LogCapture log;
    first.Play();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(log.Contains("AudioSystem: all 3 voices play looping sounds; 'Tone' is not played"));
}

TEST_F(NullAudio, ANewDeviceStartsSilent) {
    AudioSource& source = Source(tenth, true);
    source.Play();
    audio.BackgroundMusic().Play(tenth);
    audio.UseDevice(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(audio.BackgroundMusic().IsPlaying());
    // With nullptr the audio system still has a device to play on, with the default number of
    // voices. The fixture's null pointer must not be used after the change.
    EXPECT_EQ(audio.Device().VoiceCount(), DefaultVoiceCount);
}

}  // namespace
