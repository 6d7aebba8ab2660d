// The audio mixer: groups that scale what is mixed through them (and through the groups above
// them), snapshots reached over real time on the stepped clock, the music and the voices heard
// through their groups on the null device, and settings that don't fit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "SoundFiles.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using namespace AudioTests;

namespace {

// Configures a small tree of mixer groups and checks the gain that reaches samples, voices and
// music. These settings are the tree most tests use: UI under Effects, Effects and Music under
// Master. The fixture puts them on a null device with four voices; a test then moves to a snapshot
// and reads the gains from the mixer, from a buffer sent through its bus or from the volumes the
// device reports. A transition of 0 seconds holds at once, while a longer one needs frames
// stepped, 0.02 s each.
AudioMixerSettings GameLikeMixer() {
    AudioMixerSettings settings;
    settings.groups = {{"Master", "", 1.0f}, {"Effects", "Master", 1.0f}, {"UI", "Effects", 1.0f}, {"Music", "Master", 1.0f}};
    settings.snapshots = {{"Normal", {}},
                          {"HalfEffects", {{"Effects", 0.5f}}},
                          {"QuarterUi", {{"Effects", 0.5f}, {"UI", 0.5f}}},
                          {"QuietMusic", {{"Music", 0.2f}}}};
    settings.musicGroup = "Music";
    return settings;
}

// Installs the device first and the mixer settings after it. A test that needs other settings
// calls ConfigureMixer again, which replaces these.
class Mixer : public ::testing::Test {
protected:
    Mixer() {
        auto device = std::make_unique<NullAudioDevice>(frames.loop.FrameTime(), 4);
        // Taken before the move, which leaves the unique_ptr empty. The audio system owns the
        // device from then on, so this pointer holds until another device is put in.
        null = device.get();
        audio.UseDevice(std::move(device));
        audio.ConfigureMixer(GameLikeMixer());
    }
    AudioMixer& mixer() { return audio.Mixer(); }

    TestSupport::SteppedLoop frames;
    AudioSystem& audio = frames.loop.Audio();
    NullAudioDevice* null = nullptr;
};

struct BusCase {
    const char* snapshot;
    const char* group;
    std::vector<int16_t> expected;
};

TEST_F(Mixer, AKnownBufferMixedThroughAGroupIsScaledByItAndByTheGroupsAboveIt) {
    const std::vector<int16_t> known = {1000, -2000, 32767, -32768, 1, 0};
    // Gains multiply down the tree, and the result is rounded to the nearest integer: 32767 * 0.5
    // = 16383.5 becomes 16384, and 1 * 0.5 becomes 1. QuarterUi gives UI 0.5 * 0.5 = 0.25, so
    // 32767 becomes 8192 (from 8191.75) and 1 becomes 0. Cutting off the fraction would give 16383
    // and 0 in the first row.
    const BusCase cases[] = {
        {"HalfEffects", "Effects", {500, -1000, 16384, -16384, 1, 0}},
        {"HalfEffects", "UI", {500, -1000, 16384, -16384, 1, 0}},  // under Effects
        {"QuarterUi", "UI", {250, -500, 8192, -8192, 0, 0}},
        {"HalfEffects", "Music", known},                            // not under Effects
        {"HalfEffects", "", known},                                 // no group
    };
    for (const BusCase& test : cases) {
        ASSERT_TRUE(mixer().TransitionTo(test.snapshot, 0.0));
        // ApplyGain changes the samples in place, so each case works on its own copy.
        std::vector<int16_t> samples = known;
        mixer().Bus()->ApplyGain(mixer().FindGroup(test.group).index, samples);
        EXPECT_EQ(samples, test.expected) << test.snapshot << " through '" << test.group << "'";
    }
}

TEST_F(Mixer, ASnapshotIsReachedOverItsTimeOnRealTimeAndThenTheMixerRests) {
    const AudioMixerGroup music = mixer().FindGroup("Music");
    frames.loop.FrameTime().SetTimeScale(0.0);  // a paused game: the mixer still moves
    ASSERT_TRUE(mixer().TransitionTo("QuietMusic", 0.5));
    frames.Step(5);  // 0.1 s of 0.5 s
    // The gain moves in a straight line from 1.0 to 0.2: after 0.1 s it is 1 - 0.8 * 0.1 / 0.5 =
    // 0.84, and after 0.4 s it is 1 - 0.8 * 0.8 = 0.36.
    EXPECT_NEAR(mixer().Gain(music), 0.84f, 1e-4f);
    EXPECT_TRUE(mixer().IsMoving());
    frames.Step(15);  // 0.4 s
    EXPECT_NEAR(mixer().Gain(music), 0.36f, 1e-4f);
    frames.Step(5);
    // After 25 steps the 0.5 s are over; the gain sits on its target and IsMoving turns false.
    EXPECT_FLOAT_EQ(mixer().Gain(music), 0.2f);
    EXPECT_FALSE(mixer().IsMoving());

    // Back from where it is; the groups a snapshot does not name go to their configured volume.
    ASSERT_TRUE(mixer().TransitionTo("HalfEffects", 0.2));
    // 10 steps are the whole 0.2 s. HalfEffects doesn't name Music, which therefore climbs from
    // 0.2 back to 1.0.
    frames.Step(10);
    EXPECT_FLOAT_EQ(mixer().Gain(music), 1.0f);
    EXPECT_FLOAT_EQ(mixer().Gain(mixer().FindGroup("Effects")), 0.5f);
}

TEST_F(Mixer, TheVoicesAndTheMusicAreHeardThroughTheirGroups) {
    const auto clip = AudioClip::FromBytes("Tone", Shared(MakeWav({})));
    auto& effect = frames.Create("Effect").AddComponent<AudioSource>();
    effect.SetClip(clip);
    effect.SetLoop(true);
    effect.SetVolume(0.8f);
    effect.SetOutputAudioMixerGroup(mixer().FindGroup("UI"));
    auto& plain = frames.Create("Plain").AddComponent<AudioSource>();
    plain.SetClip(clip);
    plain.SetLoop(true);
    // The order of the plays decides the voice numbers used below: effect gets voice 0 and plain
    // voice 1. Both loop, so neither can end.
    effect.Play();
    plain.Play();
    audio.BackgroundMusic().SetVolume(0.8f);
    ASSERT_TRUE(audio.BackgroundMusic().Play(clip));
    EXPECT_EQ(audio.BackgroundMusic().OutputGroup(), mixer().FindGroup("Music")) << "the settings route the music";

    mixer().TransitionTo("QuarterUi", 0.0);
    // The source's volume times the gain of its group: 0.8 * 0.25 = 0.2 for UI. The plain source
    // has no group and stays at 1.0, and the music keeps 0.8 because QuarterUi leaves its group
    // alone.
    EXPECT_FLOAT_EQ(null->HeardVoiceVolume(0), 0.2f);
    EXPECT_FLOAT_EQ(null->HeardVoiceVolume(1), 1.0f);
    EXPECT_FLOAT_EQ(null->HeardMusicVolume(), 0.8f);
    mixer().TransitionTo("QuietMusic", 0.0);
    // QuietMusic names neither Effects nor UI, so both return to 1.0 and the voice to 0.8; the
    // music gets 0.8 * 0.2 = 0.16.
    EXPECT_FLOAT_EQ(null->HeardVoiceVolume(0), 0.8f);
    EXPECT_FLOAT_EQ(null->HeardMusicVolume(), 0.16f);
}

TEST_F(Mixer, SettingsThatDoNotFitAreLoggedAndLeftOutAndUnknownNamesFindNothing) {
    AudioMixerSettings settings;
    // One group fits. The others repeat a name, name a parent that isn't listed before them, or
    // have no name.
    settings.groups = {{"Master", "", 1.0f}, {"Master", "", 0.5f}, {"Orphan", "Nowhere", 1.0f}, {"", "", 1.0f}};
    settings.snapshots = {{"Quiet", {{"Master", 0.5f}, {"Orphan", 0.0f}}}};
    LogCapture log;
    audio.ConfigureMixer(settings);
    EXPECT_EQ(mixer().GroupCount(), 1);
    EXPECT_TRUE(log.Contains("AudioMixer: the group 'Orphan' names the parent 'Nowhere', which comes nowhere before it; it is left out"));
    // One error for each of the three groups left out. Counted before the lookups below, which log
    // lines of their own.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_FALSE(audio.BackgroundMusic().OutputGroup()) << "no music group named: the music goes straight out";

    EXPECT_FALSE(mixer().FindGroup("Orphan"));
    EXPECT_FALSE(mixer().TransitionTo("Loud", 1.0));
    EXPECT_TRUE(log.Contains("AudioMixer: no group 'Orphan'"));
    EXPECT_TRUE(log.Contains("AudioMixer: no snapshot 'Loud'"));
    EXPECT_TRUE(mixer().TransitionTo("Quiet", 0.0)) << "a volume for an unknown group is ignored";
    EXPECT_FLOAT_EQ(mixer().Gain(mixer().FindGroup("Master")), 0.5f);
}

TEST_F(Mixer, AMissingMixerAssetIsLoggedAndTheMixerStaysAsItWas) {
    LogCapture log;
    EXPECT_FALSE(audio.LoadMixer("Audio/NoSuchMixer"));
    EXPECT_TRUE(log.Contains("AudioMixer: no mixer asset 'Audio/NoSuchMixer'; sounds play without groups"));
    // The four groups set up by the fixture.
    EXPECT_EQ(mixer().GroupCount(), 4);
}

}  // namespace
