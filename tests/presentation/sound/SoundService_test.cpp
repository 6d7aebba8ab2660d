// The sound service: the voice limit, the pool, the saved toggle, numbered ids, missing files.

#include <gmock/gmock.h>
#include <algorithm>
#include <set>
#include <gtest/gtest.h>

#include "SoundWorld.h"
#include "engine/Log.h"

using namespace PresentationTests;
using Tintora::Presentation::SoundService;

namespace {

using SoundServiceTest = SoundWorld;

TEST_F(SoundServiceTest, TheLastVoiceIsKeptFreeOfCountedSoundsWhileLoopingOnesStillStart) {
    SoundService& sound = Launch();
    // Starts one sound fewer than there are voices: with 32 voices, plays 1 to 31 succeed and the
    // next gets null.
    for (int play = 1; play < RealVoices; ++play) EXPECT_NE(sound.Play("tap"), nullptr) << "play " << play;
    EXPECT_EQ(sound.Play("tap"), nullptr) << "the 32nd non-looping play";
    // Looping sounds are not held to that limit, so this one may take the voice that was kept
    // free.
    Engine::AudioSource* looping = sound.Play("loop", true, 0.0f);
    ASSERT_NE(looping, nullptr);
    EXPECT_TRUE(looping->IsPlaying());
    // Looping sources are listed apart, so the loop doesn't raise this count.
    EXPECT_EQ(sound.PlayingAudioSources().size(), static_cast<size_t>(RealVoices - 1));
    EXPECT_EQ(sound.LoopingAudioSources().size(), 1u);
}

TEST_F(SoundServiceTest, ABurstOfAHundredTapsInOneFrameKeepsToTheLimitAndTheSourcesComeBack) {
    SoundService& sound = Launch();
    int started = 0;
    // A refused play returns null and adds nothing, so the sum is the number of sounds that really
    // started.
    for (int tap = 0; tap < 100; ++tap) started += sound.Play("tap") ? 1 : 0;
    EXPECT_EQ(started, RealVoices - 1);
    EXPECT_LE(audio.BusyVoiceCount(), RealVoices - 1);

    frames.Step(6);  // the clips have ended: every source goes back to the pool
    EXPECT_TRUE(sound.PlayingAudioSources().empty());
    // The pool holds as many sources as were started, which shows that none was lost and that
    // refused plays made none.
    EXPECT_EQ(sound.PoolCount(), static_cast<size_t>(RealVoices - 1));
    Engine::AudioSource* again = sound.Play("tap");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GameObject().Name(), "sound_tap");
    // Taking a source out lowers the pool by one, from 31 to 30, so no new source was made.
    EXPECT_EQ(sound.PoolCount(), static_cast<size_t>(RealVoices - 2));
}

TEST_F(SoundServiceTest, TheFirstPlayMakesASourceAndAFinishedOneIsReusedUnderTheIdsName) {
    SoundService& sound = Launch();
    Engine::AudioSource* first = sound.Play("tap");
    ASSERT_NE(first, nullptr);
    // A newly made source keeps the general name; it gets the name built from the id only when it
    // is taken from the pool again.
    EXPECT_EQ(first->GameObject().Name(), SoundService::OneShotSourceName);
    frames.Step(6);
    // Comparing pointers proves reuse: the same source comes back once its clip has ended.
    EXPECT_EQ(sound.Play("tap"), first);
    EXPECT_EQ(first->GameObject().Name(), "sound_tap");
}

TEST_F(SoundServiceTest, StopOfAnIdStopsItsLoopAndLeavesTheOthersPlaying) {
    SoundService& sound = Launch();
    Engine::AudioSource* loop = sound.Play("loop", true, 0.0f);
    Engine::AudioSource* tap = sound.Play("tap");
    sound.Stop("loop");
    // The source may still be asked after the stop, because its object stays alive.
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_TRUE(tap->IsPlaying());
    EXPECT_TRUE(sound.LoopingAudioSources().empty());
}

TEST_F(SoundServiceTest, TheToggleIsSavedOnChangeAndKeptAcrossARestart) {
    SoundService& first = Launch();
    {
        SoundService& sound = first;
        EXPECT_TRUE(sound.IsSoundToogle()) << "a fresh install plays effects";
        // The toggle is already on, so setting it again must not ask for a save.
        sound.SetSoundToogle(true);
        EXPECT_EQ(save->SaveRequests(), 0) << "no change, no save";
        Engine::AudioSource* loop = sound.Play("loop", true, 0.0f);
        sound.SetSoundToogle(false);
        EXPECT_EQ(save->SaveRequests(), 1);
        EXPECT_FALSE(loop->IsPlaying()) << "switching off stops what plays";
        // The whole section is compared, so an extra or renamed key in the saved data fails as
        // well.
        EXPECT_EQ(document.root["sound_manager"], nlohmann::json({{"is_sound_effects_on", false}}));
        // While effects are off a play is refused with null, just as it is when the voices run
        // out.
        EXPECT_EQ(sound.Play("tap"), nullptr);
    }
    // The first service has to be gone before the next launch, so that the new one takes its state
    // from the saved document and not from a live object.
    Quit(first);
    SoundService& restarted = Launch();
    EXPECT_FALSE(restarted.IsSoundToogle());
}

// One call in a sequence: whether it asks for a reset, and the id it must return. The order
// matters, as the counter carries on from call to call.
struct NumberedCall {
    bool reset;
    const char* expected;
};

TEST_F(SoundServiceTest, SequentialIdsCountThroughTheirRangeAndAResetStartsAgain) {
    SoundService& sound = Launch();
    // The range 1 to 3 wraps after pop_3. The call with the reset returns the first number itself,
    // and the one after it goes on to 2.
    const NumberedCall calls[] = {{false, "pop_1"}, {false, "pop_2"}, {false, "pop_3"}, {false, "pop_1"},
                                  {true, "pop_1"},  {false, "pop_2"}};
    for (const NumberedCall& call : calls) EXPECT_EQ(sound.GetSoundIdWithSequentialCount("pop", 1, 3, call.reset), call.expected);
    EXPECT_EQ(sound.GetSoundIdWithSequentialCount("other", 5, 6, false), "other_5") << "each id counts on its own";
}

TEST_F(SoundServiceTest, RandomIdsDrawEachNumberOncePerCycleAndKeepTheirFirstRange) {
    SoundService& sound = Launch();
    std::set<std::string> cycle;
    for (int call = 0; call < 3; ++call) cycle.insert(sound.GetSoundIdWithRandomCount("tap", 1, 3));
    // Three draws fill a set of three only if no number repeats, so the order is free but the
    // cycle is complete.
    EXPECT_EQ(cycle, (std::set<std::string>{"tap_1", "tap_2", "tap_3"}));
    for (int call = 0; call < 6; ++call) {
        // The range of the first call stays with the id: asking for 7 to 9 later still draws from
        // 1 to 3.
        EXPECT_THAT(sound.GetSoundIdWithRandomCount("tap", 7, 9), ::testing::AnyOf("tap_1", "tap_2", "tap_3"));
    }
}

TEST_F(SoundServiceTest, AMissingOrCorruptFileIsLoggedOnceAndTheGameGoesOnSilent) {
    // The file exists and begins like an Ogg file but can't be decoded, which is a different
    // failure from the missing file configured next to it.
    std::ofstream(assets / "Sounds/broken.ogg") << "OggS but nothing after";
    WriteConfig({{{"id", "gone"}, {"audioClip", "Sounds/gone"}},
                 {{"id", "broken"}, {"audioClip", "Sounds/broken"}},
                 {{"id", "tap"}, {"audioClip", "Sounds/tap"}}});
    // Capturing starts before the launch, so errors logged while the service loads are counted
    // too.
    Engine::LogCapture log;
    SoundService& sound = Launch();
    // Each bad sound is asked for several times, yet its file error may appear just once. Repeated
    // plays must not try the file again and fill the log.
    for (int play = 0; play < 3; ++play) {
        sound.Play("gone");
        sound.Play("broken");
        sound.PlayOneShot("gone");
    }
    frames.Step(2);
    const auto messages = log.Messages(Engine::LogLevel::Error);
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "AudioSystem: no audio clip 'Sounds/gone' (.wav or .ogg) in the assets"), 1);
    // Only the start of the line is compared, so the reason that follows may vary.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& line) { return line.starts_with("AudioClip: can't read 'broken'"); }), 1);
    EXPECT_TRUE(log.Contains("[SoundManager] Sound with Id:gone not loaded!"));
    EXPECT_NE(sound.Play("tap"), nullptr) << "the other effects still play";
}

TEST_F(SoundServiceTest, AnUnknownIdIsLoggedAndPlaysNothing) {
    SoundService& sound = Launch();
    Engine::LogCapture log;
    EXPECT_EQ(sound.Play("nope"), nullptr);
    sound.PlayOneShot("nope");
    // The complete list of errors is compared: one from Play, one from PlayOneShot and nothing
    // else.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>(2, "[SoundManager] There is no Sound Info with the given id: nope"));
}

}  // namespace
