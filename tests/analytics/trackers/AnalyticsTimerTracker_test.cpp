// Play time since the first launch: the minute points and the per-minute series reported once
// each, the play time kept in the save document across launches (and taken over from the older
// preferences), the wait for the save service, and the partner's play-time report.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/trackers/AnalyticsTimerTracker.h"
#include "analytics/trackers/MistplayTimeTrackingAppsFlyer.h"
#include "analytics/trackers/TrackersTestSupport.h"
#include "engine/AnalyticsSessionInfo.h"
#include "engine/LoopServices.h"
#include "engine/io/Preferences.h"
#include "platform/analytics/RunAppsFlyerSdk.h"
#include "support/AllocationCounter.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::AnalyticsTimerTracker;
using Reported = std::vector<std::string>;

// Frames longer than the check period: the points are examined at every frame.
constexpr double CheckFrameSeconds = 1.5;

// Plays launches of the timer tracker against one save document, which lives through Restart().
// That is what lets a test seed a save before a launch or carry play time into the next one.
class PlayTimeTest : public TrackersTest {
protected:
    // Replaces the tracker's whole entry, so it has to be called before the tracker starts and
    // reads it.
    void StoreSave(int trackedMinutes, int everyMinutes, float seconds) {
        document.root[AnalyticsTimerTracker::SaveKey] = {
            {"TrackedMinutes", trackedMinutes}, {"EveryMinutes", everyMinutes}, {"SecondsFromFirstLaunch", seconds}};
    }
    // The step after adding the tracker lets it start and take up the save. Take readings from the
    // returned reference before launching again.
    AnalyticsTimerTracker& Launch() {
        Restart();
        auto& tracker = AddTracker<AnalyticsTimerTracker>();
        Step();
        return tracker;
    }
    // Only whole frames are played and the rest is dropped: 50 seconds become 33 frames, or 49.5
    // seconds, and anything under 1.5 seconds plays nothing.
    void Play(double seconds) { Step(static_cast<int>(seconds / CheckFrameSeconds), CheckFrameSeconds); }
    // The end of the prefix matters: "tn_lifetime_" selects the minute points, while "tn_lifetime
    // " with a space selects the per-minute series.
    Reported ReportsStartingWith(const std::string& prefix) const {
        Reported found;
        std::copy_if(Reports().begin(), Reports().end(), std::back_inserter(found),
                     [&prefix](const std::string& report) { return report.starts_with(prefix); });
        return found;
    }
    const Core::JsonValue& Saved() const { return document.root.at(AnalyticsTimerTracker::SaveKey); }
};

TEST_F(PlayTimeTest, EachPointIsReportedOnceWhenThePlayTimeHasPassedIt) {
    Launch();
    // 630 seconds are 10.5 minutes, which round up to 11, so minute 10 is below that and due while
    // minute 11 is not.
    Play(10.5 * 60.0);
    EXPECT_EQ(ReportsStartingWith("CustomEvent tn_lifetime_"),
              (Reported{"CustomEvent tn_lifetime_1 1", "CustomEvent tn_lifetime_3 3", "CustomEvent tn_lifetime_5 5",
                        "CustomEvent tn_lifetime_10 10"}));
    Reported everyMinute;
    for (int minute = 1; minute <= 10; ++minute) everyMinute.push_back("CustomEvent tn_lifetime " + std::to_string(minute));
    EXPECT_EQ(ReportsStartingWith("CustomEvent tn_lifetime "), everyMinute);
    EXPECT_EQ(Saved()["TrackedMinutes"], 10);
    EXPECT_EQ(Saved()["EveryMinutes"], 10);
}

TEST_F(PlayTimeTest, APointIsReportedOnlyOnceThePlayTimeIsAMinuteBeyondIt) {
    StoreSave(3, 4, 250.0f);
    AnalyticsTimerTracker& tracker = Launch();
    EXPECT_NEAR(tracker.PlayTime(), 250.0f, 0.1f);
    Play(3.0);  // five minutes rounded up: 5 is not below it
    EXPECT_TRUE(Reports().empty());
    // Adds 49.5 seconds to about 253, which passes 300. The minutes now round up to 6, and 5 is
    // below that.
    Play(50.0);
    EXPECT_EQ(Reports(), (Reported{"CustomEvent tn_lifetime_5 5", "CustomEvent tn_lifetime 5"}));
}

TEST_F(PlayTimeTest, PlayTimeGoesOnFromTheSaveAtTheNextLaunchAndIsSavedOnPause) {
    AnalyticsTimerTracker& first = Launch();
    Play(90.0);
    // The pause is what writes the play time, so the saved seconds must equal the tracker's at
    // this moment.
    World().loop.NotifyPause(true);
    EXPECT_FLOAT_EQ(Saved()["SecondsFromFirstLaunch"].get<float>(), first.PlayTime());

    AnalyticsTimerTracker& second = Launch();
    EXPECT_GT(second.PlayTime(), 90.0f);
    // 66 frames add 99 seconds to the 90 carried over. That makes about 189 seconds, past minute 3
    // but well short of the point at 5.
    Play(100.0);
    EXPECT_EQ(ReportsStartingWith("CustomEvent tn_lifetime_"), (Reported{"CustomEvent tn_lifetime_3 3"}))
        << "the first minute was reported in the first launch";
}

TEST_F(PlayTimeTest, CountingAndCheckingBetweenReportsAllocatesNothing) {
    // Where allocations cannot be counted, a count of zero would prove nothing, so the test is
    // skipped.
    if (!TestSupport::ScopedAllocationCounter::IsSupported()) GTEST_SKIP() << "counts in the sanitizer build only";
    StoreSave(1, 1, 70.0f);
    Launch();
    // Played before the counter exists, so that allocations made while starting up are not
    // counted. The later 30 seconds end near 103, still inside the second minute.
    Play(3.0);
    TestSupport::ScopedAllocationCounter allocations;
    Play(30.0);  // checks in the second minute, where nothing is due
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PlayTimeTest, TheTimerDoesNotRunOnceTheLastMinutePointWasReported) {
    // 11000 seconds are over 183 minutes, and the point at 180 is already marked as reported. The
    // tracker then stays at 0 seconds and does not take up the stored time.
    StoreSave(180, 50, 11000.0f);
    AnalyticsTimerTracker& tracker = Launch();
    Play(10.0);
    EXPECT_FALSE(tracker.IsRunning());
    EXPECT_FLOAT_EQ(tracker.PlayTime(), 0.0f);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PlayTimeTest, TheTimerWaitsUntilTheSaveServiceIsThereAndLoaded) {
    // Removes the save service bound so far; otherwise the tracker would find it at once. Launch()
    // is not used here because it restarts the world first.
    Core::ServiceLocator::Unbind<Core::ISaveService>();
    StoreSave(1, 1, 100.0f);
    auto& tracker = AddTracker<AnalyticsTimerTracker>();
    Step(3);
    auto& lateSave = Create("LateSave").AddComponent<CoreTests::FakeSaveService>();
    lateSave.MarkAsLoadedByLoader();  // it loads when the test says so
    // Shares the seeded document, so the stored 100 seconds can be read once this service has
    // loaded.
    lateSave.UseDocument(document);
    Core::ServiceLocator::BindServicesFromComponent(lateSave);
    Step(3);
    EXPECT_FALSE(tracker.IsRunning()) << "bound but not loaded yet";
    lateSave.Load();
    Step(2);
    EXPECT_TRUE(tracker.IsRunning());
    EXPECT_GT(tracker.PlayTime(), 100.0f) << "the stored play time was read";
}

TEST_F(PlayTimeTest, TheOlderPreferencesAreMovedIntoTheSaveAndDeleted) {
    Engine::Preferences::SetInt(AnalyticsTimerTracker::OlderTrackedMinutesKey, 5);
    Engine::Preferences::SetInt(AnalyticsTimerTracker::OlderEveryMinutesKey, 7);
    Engine::Preferences::SetFloat(AnalyticsTimerTracker::OlderSecondsKey, 400.5f);
    ASSERT_TRUE(Engine::Preferences::Save().ok);

    AnalyticsTimerTracker& tracker = Launch();
    for (const char* key : {AnalyticsTimerTracker::OlderTrackedMinutesKey, AnalyticsTimerTracker::OlderEveryMinutesKey,
                            AnalyticsTimerTracker::OlderSecondsKey}) {
        EXPECT_FALSE(Engine::Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(Saved()["TrackedMinutes"], 5) << "the save was written with what was moved";
    EXPECT_EQ(Saved()["EveryMinutes"], 7);
    EXPECT_FLOAT_EQ(Saved()["SecondsFromFirstLaunch"].get<float>(), 400.5f);
    EXPECT_GT(tracker.PlayTime(), 400.5f);
    // Ten frames bring the time to about 415.5 seconds, still in the seventh minute. Minute 7 is
    // not below 7, and point 5 was moved over as already reported.
    Play(15.0);
    EXPECT_TRUE(Reports().empty()) << "nothing reported before is reported again";
}

TEST_F(PlayTimeTest, EveryCheckOfAFifthMinuteSendsThePartnersPlayTimeOnceItsInstallWasSeen) {
    auto sdk = std::make_shared<RecordingAppsFlyerSdk>();
    struct Case {
        bool partnerInstall;
        bool trackMistplay;
        bool sends;
    };
    // Only the row with both the partner's install and the tracking switched on may send.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        // 236 seconds plus the first two frames stay under 240. The next four frames land at about
        // 240.5, 242, 243.5 and 245, all in the fifth minute, which gives the four reports with
        // IDs 0 to 3.
        StoreSave(3, 3, 236.0f);
        Restart();
        Core::Platform::UseRunAppsFlyerSdk(sdk);
        // The same SDK object serves all rows, so what an earlier row sent has to be removed.
        sdk->events.clear();
        if (c.partnerInstall) Analytics::MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived("MISTPLAY_INSTALL");
        auto& tracker = AddTracker<AnalyticsTimerTracker>();
        // Set before the first step, so the tracker has the switch in place when it starts
        // running.
        tracker._trackMistplay = c.trackMistplay;
        Step();
        Play(3.0);  // still the fourth minute
        EXPECT_TRUE(sdk->events.empty());
        Play(6.0);  // four checks in the fifth minute
        const std::string session = std::to_string(Engine::AnalyticsSessionInfo::SessionId());
        const Reported expected = c.sends ? Reported{"Playtime ID=0 Session=" + session, "Playtime ID=1 Session=" + session,
                                                     "Playtime ID=2 Session=" + session, "Playtime ID=3 Session=" + session}
                                          : Reported{};
        EXPECT_EQ(sdk->events, expected) << "install " << c.partnerInstall << " tracking " << c.trackMistplay;
    }
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
