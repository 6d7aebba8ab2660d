// The trackers that report facts of a launch: the session number, the first launch, the store,
// the scene changes and the device's orientation at the first launch and the first picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/trackers/DeviceOrientationTracker.h"
#include "analytics/trackers/NewPlayerTracker.h"
#include "analytics/trackers/PlatformTracker.h"
#include "analytics/trackers/SceneTracker.h"
#include "analytics/trackers/SessionNumberTracker.h"
#include "analytics/trackers/TrackersTestSupport.h"
#include "core/contracts/SessionsCount.h"
#include "engine/LoopServices.h"
#include "engine/SceneManager.h"
#include "engine/io/Preferences.h"
#include "engine/render/RenderService.h"
#include "engine/io/AtomicFile.h"
#include "support/FullDisk.h"
#include "support/RecordingScreens.h"

namespace Tintora::AnalyticsTests {
namespace {

using Reported = std::vector<std::string>;

// Launches are played in turn inside one process: Restart ends the current run and starts the next
// over the same folder, AddTracker puts the tracker under test into it, Step runs its frames, and
// Reports gives what the analytics double heard. The double is created anew with each run, so its
// list covers one launch alone. Restart has to come before the tracker is added, since it destroys
// the objects of the run before.
TEST_F(TrackersTest, EachLaunchMovesTheSessionCountToItsNextPointUntilTheLast) {
    const std::vector<Reported> launches{
        {"CustomEvent tn_session_start_1 1"}, {"CustomEvent tn_session_start_2 2"}, {"CustomEvent tn_session_start_3 3"},
        {"CustomEvent tn_session_start_4 4"}, {"CustomEvent tn_session_start_5 5"}, {}, {},
    };
    for (size_t launch = 0; launch < launches.size(); ++launch) {
        Restart();
        AddTracker<Analytics::SessionNumberTracker>();
        Step();
        EXPECT_EQ(Reports(), launches[launch]) << "launch " << launch + 1;
        // Passes 0 to 4 expect counts 1 to 5; pass 5 gives min(6, 5) = 5, so the stored count
        // stays at the last point while nothing more is reported.
        const int expectedCount = std::min<int>(static_cast<int>(launch) + 1, 5);
        EXPECT_EQ(Engine::Preferences::GetInt(Analytics::SessionsCountPreferenceKey), expectedCount);
    }
}

TEST_F(TrackersTest, ACountBetweenPointsMovesToTheNextOneAbove) {
    Engine::Preferences::SetInt(Analytics::SessionsCountPreferenceKey, 2);
    // The points are replaced before the first Step, in which the tracker does its counting. From
    // 2 the next point above is 5, so a count of 3 is neither reported nor stored.
    AddTracker<Analytics::SessionNumberTracker>()._trackSessionsPoints = {1, 5, 10};
    Step();
    EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_session_start_5 5"}));
    EXPECT_EQ(Engine::Preferences::GetInt(Analytics::SessionsCountPreferenceKey), 5);
}

TEST_F(TrackersTest, TheNewPlayerIsReportedAtTheFirstLaunchOnlyAndRememberedOnTheDeviceAtOnce) {
    AddTracker<Analytics::NewPlayerTracker>();
    Step();
    EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_new_player 0"}));
    // The next launch reads the preference file again: the fact was written at once.
    Restart();
    // Read before the second tracker is added, so the value comes from the first launch.
    EXPECT_EQ(Engine::Preferences::GetInt(Analytics::NewPlayerTracker::FirstLoginKey), 1);
    AddTracker<Analytics::NewPlayerTracker>();
    Step();
    EXPECT_TRUE(Reports().empty());
}

TEST_F(TrackersTest, AFactThatCantBeWrittenToTheDeviceIsLoggedAndReportedAgainNextTime) {
    {
        // The failing file operations cover just this block: failing is destroyed before the
        // fullDisk it was given, and the restart below works on normal files again.
        TestSupport::FullDisk fullDisk(TestSupport::FullDisk::Named("prefs.json"));
        Engine::ScopedFileOps failing(fullDisk);
        AddTracker<Analytics::NewPlayerTracker>();
        Step();
    }
    EXPECT_TRUE(log.ContainsSubstring("TrackerReports: the preference newPLayerFirstLogin could not be written"));
    // The new run reads the file, which lacks the fact, so the same report goes out a second time:
    // a failed write leads to a repeat, not to a loss.
    Restart();
    AddTracker<Analytics::NewPlayerTracker>();
    Step();
    EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_new_player 0"}));
}

TEST_F(TrackersTest, TheStoreOfTheBuildIsReportedAtEveryStart) {
    // Two passes show that nothing is remembered: a fact stored by the first would silence the
    // second.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        AddTracker<Analytics::PlatformTracker>();
        Step();
        EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_store_GooglePlay 0"}));
    }
}

TEST_F(TrackersTest, EveryChangeOfTheActiveSceneIsReportedWithTheNewScenesName) {
    auto& scenes = World().loop.Scenes();
    scenes.RegisterScene(Engine::SceneManager::StartupSceneIndex, "StartUp", [](Engine::Scene&) {});
    scenes.RegisterScene(Engine::SceneManager::MainSceneIndex, "Main", [](Engine::Scene&) {});
    auto& tracker = AddTracker<Analytics::SceneTracker>();
    // Loading a scene takes the old scene's objects with it. The tracker has to outlive both
    // loads, and Reports reads through the analytics pointer, so these objects are kept.
    for (Engine::Component* kept : std::initializer_list<Engine::Component*>{&tracker, analytics, save}) {
        Engine::DontDestroyOnLoad(kept->GameObject());
    }
    Step();
    scenes.LoadSceneAsync(Engine::SceneManager::MainSceneIndex);
    Step(3);
    scenes.LoadSceneAsync(Engine::SceneManager::StartupSceneIndex);
    Step(3);
    EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_scene_changed 0 pr_content_id=Main",
                                   "CustomEvent tn_scene_changed 0 pr_content_id=StartUp"}));
}

class OrientationTest : public TrackersTest {
protected:
    // A launch on a screen of that size, with the screen service and the balances.
    Analytics::DeviceOrientationTracker& Launch(int width, int height, int minCompletedLevels = 0) {
        // Restart comes first because the screen, the services and the pointers below belong to
        // the new run; a tracker reference from an earlier Launch is dead after it.
        Restart();
        World().loop.Render().GetScreen().SetSize(width, height);
        screens = &Create("Screens").AddComponent<TestSupport::RecordingScreens>();
        Core::ServiceLocator::Bind<UI::IScreenService>(screens);
        balances = &AddService<TestBalances>("Currencies");
        auto& tracker = AddTracker<Analytics::DeviceOrientationTracker>();
        tracker._minCompletedLevels = minCompletedLevels;
        Step();
        return tracker;
    }
    // A new device: nothing remembered.
    static void ForgetEverything() {
        Engine::Preferences::DeleteAll();
        // Launch restarts and reads the file again, so without this Save the old values would come
        // back. A failed ASSERT leaves this function, not the calling test.
        ASSERT_TRUE(Engine::Preferences::Save().ok);
    }
    void Shown(SCREEN screen) {
        screens->ScreenShowedEvent().Raise(screen);
        Step();
    }

    // Owned by their scene objects; null until Launch, and replaced by each Launch.
    TestSupport::RecordingScreens* screens = nullptr;
    TestBalances* balances = nullptr;
};

TEST_F(OrientationTest, TheFirstLaunchReportsAndRemembersTheOrientationOfTheScreen) {
    struct Case {
        int width;
        int height;
        std::string orientation;
    };
    // The square screen counts as vertical, so horizontal needs a width greater than the height.
    for (const Case& c : {Case{2400, 1080, "horizontal"}, Case{1080, 1920, "vertical"}, Case{1000, 1000, "vertical"}}) {
        ForgetEverything();
        Launch(c.width, c.height);
        EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_firstload_orient_" + c.orientation + " 0"})) << c.width;
        // 2400x1080 becomes 1080x2400, which would read as vertical, yet the stored word has to
        // stay horizontal.
        Launch(c.height, c.width);
        EXPECT_TRUE(Reports().empty()) << "a later launch in another orientation reports nothing";
        EXPECT_EQ(Engine::Preferences::GetString(Analytics::DeviceOrientationTracker::FirstLoadKey), c.orientation);
    }
}

TEST_F(OrientationTest, ThePlayScreenShownWithEnoughFinishedPicturesReportsTheOrientationOnce) {
    const std::string firstPattern = "CustomEvent tn_firstpattern_orient_horizontal 0";
    Launch(1920, 1080, 2);
    // Launch has already reported the first-load orientation, so the later check compares with
    // this size rather than with zero.
    const size_t firstLoadReports = Reports().size();
    // With a minimum of 2, one finished picture on the play screen is too few; after that two are
    // enough, but the lobby is the wrong screen.
    balances->Set(CURRENCY::ContentCompleted, 1);
    Shown(SCREEN::Coloring);
    balances->Set(CURRENCY::ContentCompleted, 2);
    Shown(SCREEN::Lobby);
    EXPECT_EQ(Reports().size(), firstLoadReports) << "too few pictures, then another screen";
    Shown(SCREEN::Coloring);
    // The showing before this one met both conditions and reported; this one must add nothing.
    Shown(SCREEN::Coloring);
    EXPECT_EQ(std::count(Reports().begin(), Reports().end(), firstPattern), 1);
    EXPECT_EQ(Reports().back(), firstPattern);
    EXPECT_EQ(screens->ScreenShowedEvent().Count(), 0u) << "it stops listening once reported";

    Launch(1920, 1080, 2);
    EXPECT_EQ(Engine::Preferences::GetString(Analytics::DeviceOrientationTracker::FirstPatternKey), "horizontal");
    EXPECT_EQ(screens->ScreenShowedEvent().Count(), 0u) << "a later launch does not listen at all";
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
