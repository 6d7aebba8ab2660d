// The GameAnalytics adapter with the game's mapper over a recording SDK.

#include "analytics/platforms/GameAnalyticsAnalyticServicePlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/platforms/TintoraGameAnalyticsCustomTrackEvent.h"
#include "engine/RunContext.h"
#include "support/SteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::AnalyticsParameters;
using Core::Platform::IGameAnalyticsSdk;

// The cast is what lets one helper print both enums and numbers, as std::to_string takes no scoped
// enum. Enums appear as their number, and a fraction is cut off, so 3.7 would be written as "3".
std::string N(auto value) { return std::to_string(static_cast<int>(value)); }

// Every call as one line: "design tn_btn_click:settings", "resource 1 Coins 3 booster hint".
class RecordingGameAnalytics final : public IGameAnalyticsSdk {
public:
    void Initialize() override {}
    void NewDesignEvent(const std::string& name) override { calls.push_back("design " + name); }
    void NewDesignEventWithValue(const std::string& name, float value) override {
        calls.push_back("design " + name + " " + N(value));
    }
    void NewProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2, bool hasScore,
                             int score) override {
        // An empty second part adds no blank, and the score is written only if the call says it
        // has one. So "progression 2 Loading" is a call with neither.
        calls.push_back("progression " + N(status) + " " + p1 + (p2.empty() ? "" : " " + p2) +
                        (hasScore ? " " + N(score) : ""));
    }
    void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) override {
        calls.push_back("resource " + N(flow) + " " + currency + " " + N(amount) + " " + itemType + " " + itemId);
    }
    void NewAdEvent(AdAction action, AdType type, const std::string& sdk, const std::string& placement) override {
        calls.push_back("ad " + N(action) + " " + N(type) + " " + sdk + " " + placement);
    }
    void NewAdEventWithDuration(AdAction action, AdType type, const std::string& sdk, const std::string& placement,
                                int64_t duration) override {
        // The trailing "s" marks the call that carries a duration, so it can't be mistaken for one
        // of the other two ad calls.
        calls.push_back("ad " + N(action) + " " + N(type) + " " + sdk + " " + placement + " " + N(duration) + "s");
    }
    void NewAdEventWithError(AdAction action, AdType type, const std::string& sdk, const std::string& placement,
                             AdError error) override {
        calls.push_back("ad " + N(action) + " " + N(type) + " " + sdk + " " + placement + " error " + N(error));
    }
    void NewErrorEvent(ErrorSeverity severity, const std::string& message) override {
        calls.push_back("error " + N(severity) + " " + message);
    }
    void StartTimer(const std::string& key) override { calls.push_back("start " + key); }
    int64_t StopTimer(const std::string& key) override {
        calls.push_back("stop " + key);
        // No time is measured. The fixed 7 can be recognised later as "7s" in the ad event, which
        // proves that the duration came from this timer.
        return 7;
    }
    void PauseTimer(const std::string& key) override { calls.push_back("pause " + key); }
    void ResumeTimer(const std::string& key) override { calls.push_back("resume " + key); }
    void SubscribeMaxImpressions() override {}

    std::vector<std::string> calls;
};

// Puts the platform and the game's mapper on one scene object and starts the platform, so each
// test begins with an adapter that is ready to send.
class GameAnalyticsPlatformTest : public ::testing::Test {
protected:
    GameAnalyticsPlatformTest() {
        // The platform is created earlier, as a member, so the mapper joins an object that already
        // carries it, but before TryToInit runs.
        object.AddComponent<Analytics::TintoraGameAnalyticsCustomTrackEvent>();
        platform.UseSdk(sdk);
        platform.TryToInit();
    }
    // Returns the calls made during one registration and one step. Clearing first drops what
    // earlier events left, and the result is a copy, so the next Send doesn't change it. Something
    // that was held back for the next frame also shows up here, ahead of the event or after it.
    std::vector<std::string> Send(const std::string& key, const AnalyticsParameters& parameters) {
        sdk->calls.clear();
        platform.RegisterEvent(key, parameters);
        world.Step();
        return sdk->calls;
    }

    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    std::shared_ptr<RecordingGameAnalytics> sdk = std::make_shared<RecordingGameAnalytics>();
    // Has to be declared before platform, which is initialised from it.
    Engine::SceneObject& object = world.Create("GameAnalytics");
    Analytics::GameAnalyticsAnalyticServicePlatform& platform =
        object.AddComponent<Analytics::GameAnalyticsAnalyticServicePlatform>();
};

TEST_F(GameAnalyticsPlatformTest, TheGamesMapperHandlesItsEventsAloneOrBeforeThePlatformsOwnMapping) {
    using V = std::vector<std::string>;
    // A single line in the result means that the mapper dealt with the event and the platform's
    // own mapping added nothing.
    EXPECT_EQ(Send("tn_btn_click", {{"pr_content_id", std::string("settings")}}), V{"design tn_btn_click:settings"});
    // Two calls for one event: the design name joins four values with colons, then the resource
    // call takes the amount "3" as a number and adds the content id "hint".
    EXPECT_EQ(Send("tn_resources_add", {{"pr_currency", std::string("Coins")}, {"pr_content_type", std::string("booster")},
                                        {"pr_placement", std::string("Shop")}, {"pr_amount", std::string("3")},
                                        {"pr_content_id", std::string("hint")}}),
              (V{"design tn_resources_add:Coins:booster:Shop:3", "resource 1 Coins 3 booster hint"}));
    EXPECT_EQ(Send("content_started", {{"pr_item_id", std::string("cat")}, {"pr_item_type", std::string("Free")},
                                       {"pr_colors", int64_t{12}}, {"pr_segments", int64_t{400}}}),
              V{"design content_started:cat:Free:12:400"});
    // The amount "0" is turned into the word NOT_DETERMINED under another event name; the event
    // then still goes out under its own key with 0 as its value.
    EXPECT_EQ(Send("tn_gdpr_ios_permission", {{"pr_amount", std::string("0")}}),
              (V{"design tn_ios_att_permission:NOT_DETERMINED", "design tn_gdpr_ios_permission 0"}));
    EXPECT_EQ(Send("tn_level_completed", {{"pr_level", int64_t{4}}, {"pr_level_type", std::string("daily")},
                                          {"pr_level_score", int64_t{80}}}),
              V{"progression 2 daily 4 80"});
    EXPECT_EQ(Send("tn_loading_end", {}), (V{"design tn_loading_end", "progression 2 Loading"}));
    // A key without special handling becomes a design event, and its pr_amount becomes the value:
    // "5" gives "design tn_x 5".
    EXPECT_EQ(Send("tn_x", {{"pr_amount", std::string("5")}}), V{"design tn_x 5"});
    EXPECT_EQ(Send("content_completed_1", {{"pr_amount", std::string("0")}}), V{"design content_completed_1 0"})
        << "a numbered completion names no picture and goes on to the platform";
}

TEST_F(GameAnalyticsPlatformTest, AnEventWithoutAValueTheMapperNeedsSendsNothingAndTheNextGoesOut) {
    Engine::LogCapture log;
    // pr_purchase_type is left out on purpose. The mapper throws before it has sent anything, so
    // the list stays empty instead of holding half an event.
    EXPECT_TRUE(Send("content_clicked", {{"pr_item_id", std::string("cat")}, {"pr_item_type", std::string("Free")}}).empty());
    EXPECT_TRUE(log.ContainsSubstring("track event content_clicked Exception"));
    // The exception was logged during the previous Send, and logged errors are passed on one frame
    // later. That is why it appears in this result, before the new event.
    EXPECT_EQ(Send("tn_btn_click", {{"pr_content_id", std::string("play")}}),
              (std::vector<std::string>{"error 4 AnalyticsServicePlatform GameAnalytics track event content_clicked "
                                        "Exception the event has no pr_purchase_type",
                                        "design tn_btn_click:play"}))
        << "the failure is itself reported as an error";
}

TEST_F(GameAnalyticsPlatformTest, ARewardedAdIsTimedWithoutItsPauseAndItsDurationGoesIntoTheReward) {
    const AnalyticsParameters shop{{"pr_placement", std::string("Shop")}, {"pr_ad_network", std::string("house")}};
    Send("tn_ads_rewarded_showed", shop);
    EXPECT_EQ(platform.CurrentRewardedVideoPlacement(), "Shop");
    // Send clears the SDK's list each time, so the calls of the three stages are gathered in a
    // separate list to check their order as a whole.
    std::vector<std::string> calls = sdk->calls;
    sdk->calls.clear();
    // Called directly and without a step: the timer has to react at once, not through the event
    // queue.
    platform.OnApplicationPause(true);
    platform.OnApplicationPause(false);
    for (const std::string& call : sdk->calls) calls.push_back(call);
    for (const std::string& call : Send("tn_ads_rewarded_complete", shop)) calls.push_back(call);
    // The placement "Shop" serves as the timer's key in all four timer calls. The timer stops
    // before the reward is sent, since the reward carries the 7 that StopTimer returned.
    EXPECT_EQ(calls, (std::vector<std::string>{"design tn_ads_rewarded_showed:Shop", "start Shop",
                                               "ad 2 2 house tn_ads_rewarded_showed:Shop", "pause Shop", "resume Shop",
                                               "design tn_ads_rewarded_complete:Shop", "stop Shop",
                                               "ad 4 2 house tn_ads_rewarded_complete:Shop 7s"}));
    // Completing the ad also drops the remembered placement, so no ad counts as running any more.
    EXPECT_EQ(platform.CurrentRewardedVideoPlacement(), "");
}

TEST_F(GameAnalyticsPlatformTest, AnErrorTheGameLogsBecomesAnErrorEventOnTheNextFrame) {
    // Removes what the start may have reported, so the comparison below covers only the two log
    // lines.
    sdk->calls.clear();
    Engine::Log::Error("SaveService: the save can't be written");
    Engine::Log::Warning("only a warning");
    // The log lines are not sent where they are written, but in the next step. Only the error is
    // passed on; the warning must leave no call.
    world.Step();
    EXPECT_EQ(sdk->calls, std::vector<std::string>{"error 4 SaveService: the save can't be written"});
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
