// The ads service when the player leaves the app and comes back, on the stepped clock over the
// scripted SDK: the app-open ad under the splash after long enough away, a return flow that ends
// with the splash hidden when no ad may show, and the game's audio held under full-screen ads.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsTestSupport.h"
#include "core/loading/SplashScreenService.h"
#include "engine/LoopServices.h"
#include "engine/audio/AudioSystem.h"

namespace Tintora::AdsTests {
namespace {

using Ads::AdsService;
using Load = Core::Platform::ScriptedAdsSdk::LoadOutcome;

// The splash as the ads service sees it: each call in order.
class RecordingSplash final : public Core::Service, public Loading::ISplashScreenService {
    TINTORA_LOCATOR_CLASS(Tintora::AdsTests::RecordingSplash)
    TINTORA_SERVICE_BIND(Tintora::Loading::ISplashScreenService)
public:
    void Show() override { calls.emplace_back("Show"); }
    void ShowInstantly() override { calls.emplace_back("ShowInstantly"); }
    void Hide() override { calls.emplace_back("Hide"); }
    std::vector<std::string> calls;
};

class AdsReturnTest : public AdsTest {
protected:
    AdsReturnTest() { settings._appOpenUnitID = AppOpenUnit; }

    // A run whose config shows an app-open ad after more than 120 s away, with a splash.
    // With appOpenNeverLoads neither the app-open ad of the start nor the one asked for on the
    // return ever loads.
    void LaunchWithReturn(const std::string& fields = "", bool appOpenNeverLoads = false) {
        const std::string config = ConfigWith(R"("_appOpenEnabledAfterAppPause":true,"_appOpenAfterAppPauseSeconds":120,
            "_appOpenLoadWaitSeconds":5)" + (fields.empty() ? "" : "," + fields));
        LaunchWith(config, [this, appOpenNeverLoads] {
            for (int load = 0; appOpenNeverLoads && load < 2; ++load) sdk->QueueLoad(AppOpenUnit, Load::Pending);
            RegisterPlatform();
        });
        splash = &CreateService<RecordingSplash>("Splash");
    }
    // The app away for whole seconds of frames, which keep running as on the desktop.
    void AwayFor(int seconds) {
        RunLoop().NotifyPause(true);
        PassFrames(seconds, 1.0);
        RunLoop().NotifyPause(false);
    }
    int AppOpenShows() const {
        int shows = 0;
        for (const std::string& call : sdk->Calls()) shows += call == std::string("ShowInterstitial ") + AppOpenUnit + " Expand";
        return shows;
    }
    bool AudioPaused() { return RunLoop().Audio().IsPaused(); }

    RecordingSplash* splash = nullptr;
};

struct AwayCase {
    int seconds;
    bool flowRuns;
};

class ReturnAfter : public AdsReturnTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(ReturnAfter, LongerThanTheConfiguredTimeShowsTheAppOpenAdUnderTheSplashWhichGoesWithIt) {
    const AwayCase& away = GetParam();
    LaunchWithReturn();
    AwayFor(away.seconds);
    EXPECT_EQ(log.Contains("AdsService : TryShowAppOpenOnAppExpand"), away.flowRuns);
    if (!away.flowRuns) {
        EXPECT_TRUE(splash->calls.empty());
        EXPECT_EQ(AppOpenShows(), 0);
        return;
    }
    // A fresh ad: the splash at once, the ad over it.
    EXPECT_EQ(splash->calls, std::vector<std::string>{"ShowInstantly"});
    EXPECT_EQ(AppOpenShows(), 1);
    EXPECT_TRUE(ads->IsAdsShowedNow());
    EXPECT_TRUE(AudioPaused());
    Settle();
    EXPECT_EQ(splash->calls, (std::vector<std::string>{"ShowInstantly", "Hide"}));
    EXPECT_FALSE(ads->IsAdsShowedNow());
    EXPECT_FALSE(AudioPaused());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "tn_ads_appopen_closed 0 pr_ad_network=Applovin pr_placement=Expand"),
              journal.end());
}

INSTANTIATE_TEST_SUITE_P(Seconds, ReturnAfter, ::testing::Values(AwayCase{120, false}, AwayCase{121, true}));

struct NoAdCase {
    bool rewardedFirst;  // a full-screen ad just before leaving: the app-open rest still runs
    std::vector<std::string> splashCalls;
    const char* why;
};

class ReturnWithoutAnAd : public AdsReturnTest, public ::testing::WithParamInterface<NoAdCase> {};

TEST_P(ReturnWithoutAnAd, EndsWithTheSplashHiddenAndNoAdOnScreen) {
    const NoAdCase& test = GetParam();
    LaunchWithReturn(R"("_adsPlacesRewarded":[{"Name":"Shop","Enabled":true}])", !test.rewardedFirst);
    if (test.rewardedFirst) {
        ads->ShowRewarded(PLACE::Shop, "", nullptr, nullptr);
        Settle();
        ASSERT_FALSE(ads->IsAdsShowedNow());
    }
    // The rest timers stand still while the app is away.
    AwayFor(121);
    if (!test.rewardedFirst) {
        // The splash holds while the ad is waited for, in steps of 0.1 s up to 5 s.
        PassFrames(49, AdsService::ReturnLoadCheckSeconds);
        EXPECT_TRUE(ads->IsAdsShowedNow());
        EXPECT_EQ(splash->calls, std::vector<std::string>{"Show"});
        PassFrames(2, AdsService::ReturnLoadCheckSeconds);
    }
    EXPECT_EQ(splash->calls, test.splashCalls);
    EXPECT_FALSE(ads->IsAdsShowedNow());
    EXPECT_EQ(AppOpenShows(), 0);
    EXPECT_TRUE(log.Contains(test.why));
    EXPECT_FALSE(AudioPaused());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnWithoutAnAd,
    ::testing::Values(NoAdCase{true, {"ShowInstantly", "Hide"},
                               "AdsService: ShowAppOpen can't be showed because enough time has not passed since another ad"},
                      NoAdCase{false, {"Show", "Hide"}, "AdsService : AppOpenAd Available False"}),
    [](const auto& info) { return info.param.rewardedFirst ? "AfterAFullScreenAd" : "NoAdLoads"; });

TEST_F(AdsReturnTest, AResumeWhileAnAdIsOnScreenLogsAndDoesNothing) {
    LaunchWithReturn(R"("_adsPlacesRewarded":[{"Name":"Shop","Enabled":true}])");
    ads->ShowRewarded(PLACE::Shop, "", nullptr, nullptr);
    ASSERT_TRUE(ads->IsAdsShowedNow());
    EXPECT_TRUE(AudioPaused());
    // Away on the wall clock alone: no frame carries out the ad's end meanwhile.
    RunLoop().NotifyPause(true);
    Clock().SetUtcNowTicks(Clock().UtcNowTicks() + static_cast<int64_t>(121) * Engine::TicksPerSecond);
    RunLoop().NotifyPause(false);
    EXPECT_TRUE(log.Contains("AdsService : TryShowAppOpenOnAppExpand"));
    EXPECT_TRUE(log.Contains("AdsService: ShowAppOpen can't be showed because another ads show now"));
    EXPECT_TRUE(splash->calls.empty());
    EXPECT_EQ(AppOpenShows(), 0);
    Settle();
    EXPECT_FALSE(AudioPaused()) << "the audio comes back with the end of the rewarded ad";
}

}  // namespace
}  // namespace Tintora::AdsTests
