// The sound service and the audio mixer: effects at the lowest priority through their groups,
// snapshot triggers reached over real time, their delayed revert while the game is paused, the
// popups' triggers fired by the interface's sound cues, and the shipped configuration's groups
// and snapshots against the shipped mixer.

#include <gtest/gtest.h>

#include "SoundWorld.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/io/Resources.h"
#include "presentation/sound/UiSoundCues.h"
#include "support/RecordingPopups.h"

using namespace PresentationTests;
using Tintora::Presentation::SoundService;

namespace {

// UI lies under Effects and Effects under Master, so a sound in UI is scaled by three groups.
// Normal lists no volumes and therefore puts each group back to its own, which makes it the target
// of the reverts.
Engine::AudioMixerSettings TestMixer() {
    Engine::AudioMixerSettings settings;
    settings.groups = {{"Master", "", 1.0f}, {"Effects", "Master", 1.0f}, {"UI", "Effects", 1.0f}, {"Music", "Master", 1.0f}};
    settings.snapshots = {{"Normal", {}}, {"Ducked", {{"Music", 0.2f}}}, {"QuietUi", {{"UI", 0.5f}}}};
    settings.musicGroup = "Music";
    return settings;
}

// The two lists are searched separately: triggers by one call, reverts by another. fanfare also
// names a revert entry, which runs by itself after its delay of 2 seconds, while duck stays until
// something reverts it.
const nlohmann::json TriggerTable = {
    {"_triggersData",
     {{{"triggerEvent", "duck"}, {"Snapshot", "Ducked"}, {"timeToReach", 0.5}},
      {{"triggerEvent", "fanfare"}, {"Snapshot", "Ducked"}, {"timeToReach", 0.0}, {"revertTrigger", "fanfare_end"},
       {"delayToRevert", 2.0}}}},
    {"_revertTriggersData",
     {{{"triggerEvent", "undo"}, {"Snapshot", "Normal"}, {"timeToReach", 0.0}},
      {{"triggerEvent", "fanfare_end"}, {"Snapshot", "Normal"}, {"timeToReach", 0.2}}}}};

class SoundMixerTest : public SoundWorld {
protected:
    SoundMixerTest() {
        audio.ConfigureMixer(TestMixer());
        // tap names its own group and loop names none, so the two cover both the direct and the
        // default route.
        WriteConfig({{{"id", "tap"}, {"audioClip", "Sounds/tap"}, {"Group", "UI"}},
                     {{"id", "loop"}, {"audioClip", "Sounds/loop"}}},
                    {{"defaultMixerGroup", "Effects"}, {"snapshotsTriggersManager", TriggerTable}});
    }
    // The group's current gain, read in the middle of a transition as well as after it.
    float MusicGain() const { return audio.Mixer().Gain(audio.Mixer().FindGroup("Music")); }
};

TEST_F(SoundMixerTest, EffectsPlayAtTheLowestPriorityThroughTheirGroupOrTheDefaultOne) {
    SoundService& sound = Launch();
    Engine::AudioSource* tap = sound.Play("tap");
    Engine::AudioSource* loop = sound.Play("loop", true, 0.0f);
    ASSERT_TRUE(tap && loop);
    EXPECT_EQ(tap->Priority(), Engine::LowestPriority);
    EXPECT_EQ(loop->Priority(), Engine::LowestPriority);
    EXPECT_EQ(tap->OutputAudioMixerGroup(), audio.Mixer().FindGroup("UI"));
    EXPECT_EQ(loop->OutputAudioMixerGroup(), audio.Mixer().FindGroup("Effects"));

    audio.Mixer().TransitionTo("QuietUi", 0.0);
    auto& null = static_cast<Engine::NullAudioDevice&>(audio.Device());
    // Voices are numbered in the order of the plays. QuietUi halves UI alone, so tap drops to 0.5
    // while loop, one group higher, stays at 1.
    EXPECT_FLOAT_EQ(null.HeardVoiceVolume(0), 0.5f) << "tap, through UI";
    EXPECT_FLOAT_EQ(null.HeardVoiceVolume(1), 1.0f) << "loop, through Effects";
}

TEST_F(SoundMixerTest, ATriggerReachesItsSnapshotOverItsTimeAndARevertTriggerMovesBack) {
    SoundService& sound = Launch();
    sound.TriggerSnapshot("duck");
    frames.Step(10);  // 0.2 s of 0.5 s
    // Ten frames of 0.02 s are 0.4 of the way from 1 to 0.2, and the change is linear: 1 - 0.4 x
    // 0.8 = 0.68. Fifteen more frames complete the 0.5 s.
    EXPECT_NEAR(MusicGain(), 0.68f, 1e-4f);
    frames.Step(15);
    EXPECT_FLOAT_EQ(MusicGain(), 0.2f);

    sound.RevertTriggerSnapshot("undo");
    // A time of zero takes effect within the call, so no frame is stepped before the check.
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
    // Neither of these two calls finds an entry in the list it searches, so the mix must stay as
    // it is.
    sound.TriggerSnapshot("nothing");
    sound.RevertTriggerSnapshot("duck");  // a trigger, not a revert entry
    frames.Step();
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
}

TEST_F(SoundMixerTest, TheDelayedRevertComesAfterItsRealSecondsWhileTheGameIsPaused) {
    SoundService& sound = Launch();
    // A time scale of zero stops game time. The delay and the transition must both count real
    // time, or the music would stay ducked for as long as the pause lasts.
    frames.loop.FrameTime().SetTimeScale(0.0);
    sound.TriggerSnapshot("fanfare");
    EXPECT_FLOAT_EQ(MusicGain(), 0.2f) << "at once";
    // 99 frames of 0.02 s end just before the 2 seconds are up. The next frame starts the revert,
    // and ten more make up its 0.2 s.
    frames.Step(99);  // 1.98 s
    EXPECT_FLOAT_EQ(MusicGain(), 0.2f);
    frames.Step(1 + 10);  // the revert starts at 2 s and takes 0.2 s
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
}

TEST_F(SoundMixerTest, APopupOpeningFiresItsTriggerAndTheLastPopupsClosingItsRevert) {
    namespace Triggers = Tintora::Presentation::SnapshotTriggers;
    const nlohmann::json popupTable = {
        {"_triggersData", {{{"triggerEvent", Triggers::PopupOpened}, {"Snapshot", "Ducked"}, {"timeToReach", 0.0}}}},
        {"_revertTriggersData", {{{"triggerEvent", Triggers::PopupsClosed}, {"Snapshot", "Normal"}, {"timeToReach", 0.0}}}}};
    // Both popup sounds are configured, so the cue's own effect can play next to the snapshot
    // change.
    WriteConfig({{{"id", "popup_open"}, {"audioClip", "Sounds/tap"}}, {{"id", "popup_close"}, {"audioClip", "Sounds/tap"}}},
                {{"snapshotsTriggersManager", popupTable}});
    SoundService& sound = Launch();
    Tintora::Core::ServiceLocator::BindServicesFromComponent(sound);
    auto& popups = frames.Create("Popups").AddComponent<TestSupport::RecordingPopups>();
    Tintora::Core::ServiceLocator::Bind<Tintora::UI::IPopupsManager>(&popups);
    // The cues are created after the sound service and the popups are bound, and the frame below
    // lets them start before an event is raised.
    frames.Create("UiSoundCues").AddComponent<Tintora::Presentation::UiSoundCues>();
    frames.Step();

    popups.PopupOpenedEvent().Raise();
    EXPECT_FLOAT_EQ(MusicGain(), 0.2f);
    // The one event has two effects: the snapshot above and a single sound.
    EXPECT_EQ(sound.PlayingAudioSources().size(), 1u) << "and its sound";
    popups.PopupsAllClosedEvent().Raise();
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
}

// The game's own assets: each effect's group, the default group and each trigger's snapshot are
// in the shipped mixer, and the music goes through its group.
TEST(ShippedSoundConfig, EveryGroupAndSnapshotItNamesIsInTheShippedMixer) {
    Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    TestSupport::SteppedLoop frames;
    Engine::AudioSystem& audio = frames.loop.Audio();
    // Stops here on failure, since the lookups below mean nothing without the mixer.
    ASSERT_TRUE(audio.LoadMixer("Audio/GameMixer"));
    EXPECT_EQ(audio.BackgroundMusic().OutputGroup(), audio.Mixer().FindGroup("Music"));
    const auto config = Engine::Resources::LoadJson("ServiceConfigs/SoundService");
    ASSERT_TRUE(config);
    Tintora::Presentation::SoundServiceConfig read;
    // Fields missing from the file keep the defaults of the structure they are read into.
    ASSERT_TRUE(Engine::Records::OverlayFromJson(read, *config));
    Engine::LogCapture log;
    EXPECT_TRUE(audio.Mixer().FindGroup(read.defaultMixerGroup));
    for (const auto& info : read.soundInfos) {
        // An empty group stands for the default one, which was checked above, so there is nothing
        // to look up.
        if (!info.Group.empty()) {
            EXPECT_TRUE(audio.Mixer().FindGroup(info.Group)) << info.id;
        }
    }
    const auto& table = read.snapshotsTriggersManager;
    // Without this an empty table would pass, because the loops below would check nothing.
    EXPECT_FALSE(table._triggersData.empty());
    for (const auto& trigger : table._triggersData) {
        EXPECT_TRUE(audio.Mixer().FindSnapshot(trigger.Snapshot)) << trigger.triggerEvent;
        // The revert is optional, but a name that is given must lead to an entry in the revert
        // list.
        if (!trigger.revertTrigger.empty()) {
            EXPECT_TRUE(table.FindRevertData(trigger.revertTrigger)) << trigger.triggerEvent;
        }
    }
    for (const auto& revert : table._revertTriggersData) {
        EXPECT_TRUE(audio.Mixer().FindSnapshot(revert.Snapshot)) << revert.triggerEvent;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

}  // namespace
