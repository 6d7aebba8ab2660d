// The partner's play-time report: nothing until the partner's install value arrives, then
// numbered reports through the run's attribution SDK, naming the run's analytics session.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/trackers/MistplayTimeTrackingAppsFlyer.h"
#include "analytics/trackers/TrackersTestSupport.h"
#include "engine/AnalyticsSessionInfo.h"
#include "platform/analytics/RunAppsFlyerSdk.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::MistplayTimeTrackingAppsFlyer;
using Sent = std::vector<std::string>;

// Static calls on the tracker are checked through a recording SDK that each test installs for the
// run. A deep-link value switches the reports on, SendEvent then passes a numbered event to the
// SDK, and the recorder turns it into one line of text. The switch and the counter are kept per
// run, which the last test shows by opening a second run context inside the first.
class MistplayTest : public ::testing::Test {
protected:
    MistplayTest() { Core::Platform::UseRunAppsFlyerSdk(sdk); }

    std::shared_ptr<RecordingAppsFlyerSdk> sdk = std::make_shared<RecordingAppsFlyerSdk>();
    Engine::LogCapture log;
};

TEST_F(MistplayTest, NothingIsSentBeforeThePartnersInstallThenNumberedReportsFollow) {
    MistplayTimeTrackingAppsFlyer::SendEvent();
    EXPECT_TRUE(sdk->events.empty());

    // Upper case here and lower case in the other tests: the value is matched without regard to
    // case. The call made before it was not counted either, as the first report sent has ID 0.
    MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived("MISTPLAY_INSTALL");
    MistplayTimeTrackingAppsFlyer::SendEvent();
    MistplayTimeTrackingAppsFlyer::SendEvent();
    const std::string session = std::to_string(Engine::AnalyticsSessionInfo::SessionId());
    EXPECT_EQ(sdk->events, (Sent{"Playtime ID=0 Session=" + session, "Playtime ID=1 Session=" + session}));
    EXPECT_TRUE(log.Contains("MistplayTimeTrackingAppsFlyer: OnDeepLinkValueReceived = MISTPLAY_INSTALL"));
}

TEST_F(MistplayTest, AnAbsentOrOtherValueNeitherStartsNorStopsTheReports) {
    // The last value shows that the partner's bare name is not enough to start the reports.
    for (const std::optional<std::string>& value :
         {std::optional<std::string>(), std::optional<std::string>("organic"), std::optional<std::string>("mistplay")}) {
        MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived(value);
        EXPECT_FALSE(MistplayTimeTrackingAppsFlyer::ShouldTrack()) << value.value_or("(absent)");
    }
    EXPECT_TRUE(log.Contains("MistplayTimeTrackingAppsFlyer: OnDeepLinkValueReceived = "));
    MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived("mistplay_install");
    // Once on, the switch stays on: neither another value nor an absent one turns it off.
    MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived("organic");
    MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived(std::nullopt);
    EXPECT_TRUE(MistplayTimeTrackingAppsFlyer::ShouldTrack());
}

TEST_F(MistplayTest, TheStateBelongsToTheRunAndTheSessionIdTooSoANewRunStartsAfresh) {
    MistplayTimeTrackingAppsFlyer::OnDeepLinkValueReceived("mistplay_install");
    MistplayTimeTrackingAppsFlyer::SendEvent();
    const int64_t firstSession = Engine::AnalyticsSessionInfo::SessionId();
    EXPECT_GT(firstSession, 0);
    EXPECT_EQ(Engine::AnalyticsSessionInfo::SessionId(), firstSession);
    {
        // The nested context is the current run until the block ends. Afterwards the first run's
        // state is back, with its one report still counted.
        Engine::RunContext nextRun;
        EXPECT_FALSE(MistplayTimeTrackingAppsFlyer::ShouldTrack());
        EXPECT_EQ(MistplayTimeTrackingAppsFlyer::EventCount(), 0);
        EXPECT_NE(Engine::AnalyticsSessionInfo::SessionId(), firstSession);
    }
    EXPECT_EQ(MistplayTimeTrackingAppsFlyer::EventCount(), 1);
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
