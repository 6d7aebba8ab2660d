// The attribution adapter over a recording SDK: its start under the player's id (retried each
// second until the player's info is there), the standard events it maps four reports to, and the
// rest sent under their own keys with the quantity the SDK wants.

#include "analytics/platforms/AppsFlyerAnalyticServicePlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/platforms/PlayerInfo.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "platform/analytics/RunAppsFlyerSdk.h"
#include "support/SteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using Tintora::Analytics::AppsFlyerAnalyticServicePlatform;
using Values = Tintora::Core::Platform::IAppsFlyerSdk::Values;

// Keeps what the tests compare and does nothing in the other calls. Starts are counted rather than
// flagged, so a second start would show up as 2.
class RecordingAppsFlyerSdk final : public Tintora::Core::Platform::IAppsFlyerSdk {
public:
    void SetIsDebug(bool) override {}
    void SetCustomerUserId(const std::string& userId) override { customerUserId = userId; }
    void InitSdk(const std::string& devKey, const std::string&) override { initKey = devKey; }
    void StartSdk() override { ++starts; }
    // Name and values are copied into the list, so an entry stays valid after the adapter's own
    // arguments are gone.
    void SendEvent(const std::string& name, const Values& values) override { sent.emplace_back(name, values); }
    void Log(const std::string&, const std::string&) override {}
    void SetConsentData(const Tintora::Core::Platform::AppsFlyerConsent&) override {}
    void StopSDK(bool) override {}
    void UpdateServerUninstallToken(const std::string&) override {}
    void StartAdRevenue() override { ++revenueStarts; }
    void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                      const std::string& currency, const Values& additional) override {
        revenues.push_back({network, mediation, revenue, currency, additional});
    }

    struct Revenue {
        std::string network, mediation;
        double revenue = 0.0;
        std::string currency;
        Values additional;
    };
    int revenueStarts = 0;
    std::vector<Revenue> revenues;
    std::string customerUserId;
    std::string initKey;
    int starts = 0;
    std::vector<std::pair<std::string, Values>> sent;
};

// Each test gets its own SDK and adapter, with the log captured before the adapter exists. The
// platform member is only a reference to a component created through world, so world has to be
// declared before it.
class AppsFlyerPlatformTest : public ::testing::Test {
protected:
    // Neither adds a player nor calls TryToInit: the tests differ in which of the two comes first,
    // and one clears the key in between.
    AppsFlyerPlatformTest() {
        platform.AppsflyerDevKey = "dev-key-secret";
        platform.UseSdk(sdk);
    }
    // Makes the player's info available through the service locator; the id the adapter is then
    // expected to start under is "player-42".
    void AddPlayer() {
        auto& player = world.Create("Player").AddComponent<PlayerInfo>();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(player);
    }
    // Registered events wait in the adapter's queue, so one step has to run before the list is
    // read. The result refers to the SDK's live list, not to a copy of it.
    const std::vector<std::pair<std::string, Values>>& Sent() {
        world.Step();
        return sdk->sent;
    }

    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    Engine::LogCapture log;
    std::shared_ptr<RecordingAppsFlyerSdk> sdk = std::make_shared<RecordingAppsFlyerSdk>();
    AppsFlyerAnalyticServicePlatform& platform = world.Create("AppsFlyer").AddComponent<AppsFlyerAnalyticServicePlatform>();
};

TEST_F(AppsFlyerPlatformTest, StartsUnderThePlayersIdOnceThePlayersInfoIsThereAndNeverLogsTheKey) {
    platform.TryToInit();
    EXPECT_FALSE(platform.IsInited());
    // Ten steps of 0.05 s make 0.5 s, which is short of the one-second retry.
    world.Step(10, 0.05);
    EXPECT_EQ(sdk->starts, 0) << "half a second: no retry yet";
    AddPlayer();
    // Twenty more steps bring the total to 1.5 s: the retry at one second falls inside it and
    // finds the player, and a next one at two seconds would not.
    world.Step(20, 0.05);
    EXPECT_TRUE(platform.IsInited());
    EXPECT_EQ(sdk->starts, 1);
    EXPECT_EQ(sdk->customerUserId, "player-42");
    EXPECT_EQ(sdk->initKey, "dev-key-secret");
    // Every captured line is searched, whatever its level, so a key quoted inside a longer message
    // is caught too.
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("dev-key-secret"), std::string::npos) << line;
}

TEST_F(AppsFlyerPlatformTest, WithoutAnSdkOfItsOwnItStartsAndSendsThroughTheRunsSdk) {
    auto runSdk = std::make_shared<RecordingAppsFlyerSdk>();
    // This adapter gets no UseSdk call, so the SDK set for the run is the one it has to fall back
    // on; it must be in place before TryToInit.
    Tintora::Core::Platform::UseRunAppsFlyerSdk(runSdk);
    auto& ofRun = world.Create("AppsFlyerOfRun").AddComponent<AppsFlyerAnalyticServicePlatform>();
    ofRun.AppsflyerDevKey = "dev-key-secret";
    AddPlayer();
    ofRun.TryToInit();
    EXPECT_EQ(runSdk->starts, 1);
    ofRun.RegisterEvent("tn_social_signup", {});
    world.Step();
    ASSERT_EQ(runSdk->sent.size(), 1u);
    EXPECT_EQ(runSdk->sent[0].first, "af_login");
    EXPECT_TRUE(sdk->sent.empty()) << "the other adapter's own SDK sees nothing of it";
}

TEST_F(AppsFlyerPlatformTest, WithoutADeveloperKeyItNeverStartsAndKeepsItsEvents) {
    platform.AppsflyerDevKey.clear();
    // With the player present, the cleared key is the only thing that can hold the start back.
    AddPlayer();
    platform.TryToInit();
    platform.RegisterEvent("tn_btn_click", {});
    // Sent() steps the loop, so the event had its chance to leave; the count of 1 below then shows
    // that it was kept and not dropped.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(platform.QueuedEventCount(), 1u);
    EXPECT_TRUE(log.Contains("AppsFlyerAnalyticServicePlatform: AppsflyerDevKey is not setuped!"));
    EXPECT_TRUE(log.Contains("AppsFlyerAnalyticServicePlatform: appsflyer ValidateSettings error"));
}

TEST_F(AppsFlyerPlatformTest, FourReportsGoOutAsStandardEventsAndTheRestUnderTheirOwnKeys) {
    AddPlayer();
    platform.TryToInit();
    using Tintora::Analytics::AnalyticsParameters;
    // A standard event carries only its mapped value, as text: the number 7 arrives as "7", and
    // pr_amount is left out.
    platform.RegisterEvent("tn_user_level", {{"pr_level", int64_t{7}}, {"pr_amount", std::string("3")}});
    platform.RegisterEvent("tn_tutorial_completed", {{"pr_step", int64_t{2}}});
    platform.RegisterEvent("tn_achievement", {{"pr_content_id", std::string("painter")}});
    platform.RegisterEvent("tn_social_signup", {});
    platform.RegisterEvent("tn_ads_revenue", {{"pr_revenue", std::string("0.5")}});
    // Outside the mapped reports, pr_amount is also copied into af_quantity. The amount "0" is a
    // value like others and is not taken for a missing one.
    platform.RegisterEvent("tn_btn_click", {{"pr_amount", std::string("0")}, {"pr_content_id", std::string("play")}});
    // Starts with af_quantity "old" and must end with "4", taken from pr_amount, while "1,25"
    // becomes "1.25".
    platform.RegisterEvent("tn_x", {{"af_quantity", std::string("old")}, {"pr_amount", std::string("4")},
                                    {"pr_revenue", std::string("1,25")}});
    const auto& sent = Sent();
    // Seven reports go in and six come out; the indexes below therefore skip tn_ads_revenue. The
    // assertion stops the test before a short list is indexed.
    ASSERT_EQ(sent.size(), 6u) << "ad revenue is not sent as an event";
    EXPECT_EQ(sent[0], (std::pair<std::string, Values>{"af_level_achieved", {{"af_level", "7"}}}));
    EXPECT_EQ(sent[1], (std::pair<std::string, Values>{"af_tutorial_completion", {{"af_success", "true"}}}));
    EXPECT_EQ(sent[2], (std::pair<std::string, Values>{"af_achievement_unlocked", {{"af_content_id", "painter"}}}));
    EXPECT_EQ(sent[3], (std::pair<std::string, Values>{"af_login", {}}));
    EXPECT_EQ(sent[4], (std::pair<std::string, Values>{
                           "tn_btn_click", {{"pr_amount", "0"}, {"pr_content_id", "play"}, {"af_quantity", "0"}}}));
    EXPECT_EQ(sent[5], (std::pair<std::string, Values>{
                           "tn_x", {{"af_quantity", "4"}, {"pr_amount", "4"}, {"pr_revenue", "1.25"}}}))
        << "a quantity already there is written over, and a decimal comma becomes a point";
}

// A second after the start, the ad-revenue connector passes every paid rewarded, interstitial and
// banner impression to the SDK in dollars, until the adapter goes.
TEST_F(AppsFlyerPlatformTest, TheRevenueConnectorStartsASecondLaterAndPassesOnPaidImpressionsUntilTheAdapterGoes) {
    using Tintora::Ads::AdRevenueFormat;
    using Tintora::Ads::AdRevenuePaidEvent;
    AddPlayer();
    platform.TryToInit();
    // Raised before the connector listens, so it must be missing from the count of three further
    // down.
    AdRevenuePaidEvent(AdRevenueFormat::Rewarded).Raise({"unit-r", "house", 0.5, "REWARDED", "BoosterHint"});
    // Nineteen steps of 0.05 s make 0.95 s, just under the second.
    world.Step(19, 0.05);
    EXPECT_EQ(sdk->revenueStarts, 0) << "not before a second has passed";
    // Two steps lead to 1.05 s. Stopping at exactly 1.0 s would make the result depend on how
    // twenty additions of 0.05 round.
    world.Step(2, 0.05);
    EXPECT_EQ(sdk->revenueStarts, 1);
    AdRevenuePaidEvent(AdRevenueFormat::Rewarded).Raise({"unit-r", "house", 0.5, "REWARDED", "BoosterHint"});
    AdRevenuePaidEvent(AdRevenueFormat::Interstitial).Raise({"unit-i", "house", 0.25, "INTER", "Start"});
    AdRevenuePaidEvent(AdRevenueFormat::Banner).Raise({"unit-b", "house", 0.01, "BANNER", "Coloring"});
    ASSERT_EQ(sdk->revenues.size(), 3u) << "only the impressions after the connector's start";
    EXPECT_EQ(sdk->revenues[0].network, "house");
    EXPECT_EQ(sdk->revenues[0].mediation, AppsFlyerAnalyticServicePlatform::MediationNetwork);
    EXPECT_EQ(sdk->revenues[0].currency, "USD");
    EXPECT_EQ(sdk->revenues[1].revenue, 0.25);
    // The extra values hold just the ad unit and the format text; the placement "Coloring" is not
    // among them.
    EXPECT_EQ(sdk->revenues[2].additional, (Values{{"ad_unit", "unit-b"}, {"ad_type", "BANNER"}}));

    // The adapter has to be gone before the next line raises an event, so destruction can't wait
    // for a later frame. The platform reference must not be used after this.
    Engine::DestroyImmediate(platform.GameObject());
    AdRevenuePaidEvent(AdRevenueFormat::Rewarded).Raise({"unit-r", "house", 0.5, "REWARDED", "BoosterHint"});
    EXPECT_EQ(sdk->revenues.size(), 3u) << "a destroyed adapter is no longer called";
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
