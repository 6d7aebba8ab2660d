// The music service on the null audio device: playlists in their order, the end callback, the
// "settingMusic" preference, unknown playlists.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundFiles.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "presentation/music/MusicService.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

using Tintora::Presentation::MusicService;

namespace {

// 0.1 s at 8 kHz: five frames of the stepped loop.
constexpr int TrackFrames = 800;

// Gives each test its own asset folder with three short tracks and two playlists, and a silent
// device. The service isn't created here: a test first stores the preference or sets up the mixer
// it needs, then calls Launch.
class MusicServiceTest : public ::testing::Test {
protected:
    MusicServiceTest() {
        // The device is given the loop's frame time, so tracks advance and end with the stepped
        // frames and not with the wall clock.
        audio.UseDevice(std::make_unique<Engine::NullAudioDevice>(frames.loop.FrameTime()));
        for (const char* name : {"a", "b", "c"}) WriteTrack(name);
        // The playlist holds indices into the addresses: 2, 0, 1 means c, a, b.
        const nlohmann::json three = {{"Name", "Three"}, {"trackClipsAddresses", {"Music/a", "Music/b", "Music/c"}},
                                      {"playlist", {2, 0, 1}}};
        const nlohmann::json other = {{"Name", "Other"}, {"trackClipsAddresses", {"Music/a"}}, {"playlist", {0}}};
        std::filesystem::create_directories(assets / "ServiceConfigs");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a service reads it.
        std::ofstream(assets / "ServiceConfigs/MusicService.json") << nlohmann::json{{"Playlists", {three, other}}}.dump();
        Engine::Resources::SetRoot(assets.Path());
        // The preference is kept outside the fixture, so a value left by an earlier run would
        // decide whether the music starts on.
        Engine::Preferences::DeleteKey(MusicService::PREF_KEY);
    }
    ~MusicServiceTest() override {
        Engine::Preferences::DeleteKey(MusicService::PREF_KEY);
        // The resource root is shared by the whole process; it is set back so that later tests
        // don't look in the deleted folder.
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
    }

    void WriteTrack(const std::string& name) {
        std::filesystem::create_directories(assets / "Music");
        // Written in binary mode, since text mode may change line-end bytes inside the samples on
        // some platforms.
        const std::vector<uint8_t> wav = AudioTests::MakeWav({.frames = TrackFrames});
        std::ofstream(assets / ("Music/" + name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    }
    MusicService& Launch() {
        auto& service = frames.Create("MusicService").AddComponent<MusicService>();
        // One frame is enough for the service to load its configuration; playlists can be started
        // after that.
        frames.Step();
        EXPECT_TRUE(service.IsLoaded());
        return service;
    }
    std::string Playing() const {
        const auto& clip = audio.BackgroundMusic().Clip();
        // Gives an empty name both when there is no clip and when the clip is paused or has ended.
        return clip && audio.BackgroundMusic().IsPlaying() ? clip->Name() : "";
    }
    // The track names heard, one entry each time a new one starts, over the frames.
    std::vector<std::string> Heard(int frameCount) {
        std::vector<std::string> heard;
        const Engine::AudioClip* last = nullptr;
        bool wasPlaying = false;
        for (int frame = 0; frame < frameCount; ++frame) {
            const auto& clip = audio.BackgroundMusic().Clip();
            const bool playing = audio.BackgroundMusic().IsPlaying();
            // A start is either sound after a silent frame or a different clip than in the frame
            // before. The state is read before the step, so a track already playing on entry is
            // counted as the first one.
            if (playing && (!wasPlaying || clip.get() != last)) heard.push_back(clip->Name());
            last = clip.get();
            wasPlaying = playing;
            frames.Step();
        }
        return heard;
    }

    // Members are built in this order and destroyed in reverse: the folder outlives the loop whose
    // service reads from it, and the audio reference needs the loop to exist first.
    TestSupport::TempDir assets;
    TestSupport::SteppedLoop frames;
    Engine::AudioSystem& audio = frames.loop.Audio();
};

TEST_F(MusicServiceTest, AFixedOrderPlaysItsTracksInTheOrderArrayAndWrapsAround) {
    MusicService& music = Launch();
    music.StartPlaylist("Three", {});
    // A track lasts five frames, so 32 frames leave room for five starts even with a frame lost
    // between tracks. A sixth may have begun, so the list is cut to five before the order is
    // compared.
    std::vector<std::string> heard = Heard(32);
    ASSERT_GE(heard.size(), 5u);
    heard.resize(5);
    EXPECT_THAT(heard, ::testing::ElementsAre("c", "a", "b", "c", "a"));
}

TEST_F(MusicServiceTest, WithAnEndCallbackThePlaylistPlaysOnceThenPausesAndCallsBackOnce) {
    MusicService& music = Launch();
    int ends = 0;
    music.StartPlaylist("Three", [&ends] { ++ends; });
    // The three tracks need about 15 frames. Running 40 would reveal a fourth start if the
    // playlist wrapped around as it does without a callback.
    EXPECT_THAT(Heard(40), ::testing::ElementsAre("c", "a", "b"));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(music.IsPaused());
}

TEST_F(MusicServiceTest, StartingTheCurrentPlaylistAgainKeepsTheTrackAndTheCallback) {
    MusicService& music = Launch();
    int ends = 0;
    music.StartPlaylist("Three", [&ends] { ++ends; });
    frames.Step(2);
    // This call passes an empty callback. The first one must still be called at the end, so
    // starting the current playlist again has to be ignored as a whole and not just keep the
    // track.
    music.StartPlaylist("Three", {});
    EXPECT_EQ(Playing(), "c");
    // Used only to run the frames to the end of the playlist; the names are not needed.
    Heard(40);
    EXPECT_EQ(ends, 1);
}

TEST_F(MusicServiceTest, AnUnknownPlaylistIsLoggedAndTheMusicGoesOn) {
    MusicService& music = Launch();
    music.StartPlaylist("Other", {});
    frames.Step();
    Engine::LogCapture log;
    music.StartPlaylist("Nowhere", {});
    EXPECT_TRUE(log.Contains("MusicManager : playlist Nowhere not found"));
    EXPECT_EQ(Playing(), "a");
}

struct StoredChoice {
    int stored;
    bool on;
};

TEST_F(MusicServiceTest, OnlyAStoredZeroOrNothingCountsAsMusicOn) {
    for (const StoredChoice choice : {StoredChoice{0, true}, StoredChoice{1, false}, StoredChoice{2, false}}) {
        // Stored before the launch, because the choice is taken from the preference as the service
        // starts.
        Engine::Preferences::SetInt(MusicService::PREF_KEY, choice.stored);
        MusicService& music = Launch();
        EXPECT_EQ(music.IsMusicToggle(), choice.on) << choice.stored;
        // The service is removed at once, so the next round starts a fresh one that reads the next
        // stored value.
        Engine::DestroyImmediate(music.GameObject());
    }
}

TEST_F(MusicServiceTest, MusicOffPlaysNothingUntilSwitchedOnWhichStoresZeroAndStarts) {
    Engine::Preferences::SetInt(MusicService::PREF_KEY, MusicService::MusicOff);
    MusicService& music = Launch();
    // The playlist is chosen while the music is off. It must be remembered without being heard,
    // because switching on below starts its track with no second call.
    music.StartPlaylist("Other", {});
    frames.Step(3);
    music.Play();
    EXPECT_EQ(Playing(), "");
    music.SetMusicToogle(true);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(Engine::Preferences::GetInt(MusicService::PREF_KEY, -1), MusicService::MusicOn);
    EXPECT_EQ(Playing(), "a");
    music.SetMusicToogle(false);
    EXPECT_EQ(Engine::Preferences::GetInt(MusicService::PREF_KEY, -1), MusicService::MusicOff);
    EXPECT_TRUE(music.IsPaused());
}

}  // namespace

namespace {

// The music plays on the audio system's music channel, which the mixer settings route through
// their music group: ducking that group ducks every track of the playlist.
TEST_F(MusicServiceTest, ThePlaylistIsHeardThroughTheMixersMusicGroup) {
    Engine::AudioMixerSettings settings;
    // A group is given by its name, its parent and its volume. Music sits under Master, so what is
    // heard is the product of the two.
    settings.groups = {{"Master", "", 1.0f}, {"Music", "Master", 1.0f}};
    settings.snapshots = {{"Ducked", {{"Music", 0.5f}}}, {"Quiet", {{"Master", 0.5f}}}};
    settings.musicGroup = "Music";
    audio.ConfigureMixer(settings);
    // The cast holds because the fixture installed a null device.
    auto& null = static_cast<Engine::NullAudioDevice&>(audio.Device());
    MusicService& music = Launch();
    music.StartPlaylist("Three", {});
    frames.Step(2);
    ASSERT_EQ(Playing(), "c");
    audio.Mixer().TransitionTo("Ducked", 0.0);
    EXPECT_FLOAT_EQ(null.HeardMusicVolume(), 0.5f);
    // Eight frames have now passed and the first track lasts five, so the second is playing.
    frames.Step(6);
    ASSERT_EQ(Playing(), "a");
    EXPECT_FLOAT_EQ(null.HeardMusicVolume(), 0.5f) << "the next track too";
    // Quiet doesn't mention Music, so that group goes back to 1 while Master drops to 0.5, giving
    // 0.5 in total. Had the ducking stayed, the result would be 0.25.
    audio.Mixer().TransitionTo("Quiet", 0.0);
    EXPECT_FLOAT_EQ(null.HeardMusicVolume(), 0.5f) << "through the group above it";
}

}  // namespace
