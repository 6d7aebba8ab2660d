// The Firebase and ByteBrew adapters over recording SDKs: what each event becomes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/platforms/ByteBrewAnalyticsPlatform.h"
#include "analytics/platforms/FacebookAnalyticServicePlatform.h"
#include "analytics/platforms/FirebaseAnalyticServicePlatform.h"
#include "engine/RunContext.h"
#include "engine/io/PersistentFolder.h"
#include "engine/io/Preferences.h"
#include "platform/FacebookUtils.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::AnalyticsParameters;
using Core::Platform::IByteBrewSdk;
using Core::Platform::IFirebaseAnalyticsSdk;

// Stands in for the Firebase SDK and only remembers what it was told, so a test steps the loop
// first and reads the fields afterwards. An adapter given a fresh one finds the dependencies
// missing, because availability starts out false.
class RecordingFirebase final : public IFirebaseAnalyticsSdk {
public:
    bool DependenciesAvailable() const override { return available; }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetCrashlyticsCollectionEnabled(bool) override {}
    void SetSessionTimeoutDuration(int milliseconds) override { timeout = milliseconds; }
    // Events are kept in call order with their full parameter list, so a test can check positions
    // as well as contents.
    void LogEvent(const std::string& name, const Parameters& parameters) override { logged.emplace_back(name, parameters); }

    // Read again at every DependenciesAvailable() call, so a test can flip it in the middle of a
    // run and play dependencies that arrive late.
    bool available = false;
    bool collecting = false;
    int timeout = 0;
    std::vector<std::pair<std::string, Parameters>> logged;
};

// Every call as one line: "custom tn_x 3", "progression Completed daily 4 80", "ad Reward tn_y:Shop complete house".
class RecordingByteBrew final : public IByteBrewSdk {
public:
    void InitializeByteBrew() override { calls.push_back("init"); }
    void NewCustomEvent(const std::string& name) override { calls.push_back("custom " + name); }
    // The value is cut to a whole number: 12.0f is written as "12", and a fraction would not show
    // in the line.
    void NewCustomEventWithNumber(const std::string& name, float value) override {
        calls.push_back("custom " + name + " " + std::to_string(static_cast<int>(value)));
    }
    // The quotes tell the text overload from the numeric one: "custom tn_loading_step '1200'" is
    // text, while the same value sent as a number would end in a bare 1200.
    void NewCustomEventWithText(const std::string& name, const std::string& value) override {
        calls.push_back("custom " + name + " '" + value + "'");
    }
    // The status is written as its enum number, so a started level reads "progression 0 daily 12".
    // Without a value the line ends at the stage.
    void NewProgressionEvent(ProgressionType status, const std::string& environment, const std::string& stage) override {
        calls.push_back("progression " + std::to_string(static_cast<int>(status)) + " " + environment + " " + stage);
    }
    void NewProgressionEventWithValue(ProgressionType status, const std::string& environment, const std::string& stage,
                                      float value) override {
        calls.push_back("progression " + std::to_string(static_cast<int>(status)) + " " + environment + " " + stage + " " +
                        std::to_string(static_cast<int>(value)));
    }
    // For "ad 1 tn_ads_rewarded_complete:Shop complete house" the parts are ad type 1, the
    // location, the id "complete" and the provider "house".
    void TrackAdEvent(AdType adType, const std::string& adLocation, const std::string& adId,
                      const std::string& adProvider) override {
        calls.push_back("ad " + std::to_string(static_cast<int>(adType)) + " " + adLocation + " " + adId + " " + adProvider);
    }
    std::vector<std::string> calls;
};

// Starts only when the test says its start-up is over; every app event as "name value".
class RecordingFacebook final : public Core::Platform::IFacebookSdk {
public:
    bool IsInitialized() const override { return initialized; }
    // Only stores the callback; the SDK stays uninitialized until Complete(). A second call would
    // replace the stored callback and raise the count, which is how a double start shows up.
    void Init(std::function<void()> onInitComplete) override {
        ++inits;
        completion = std::move(onInitComplete);
    }
    void ActivateApp() override { ++activations; }
    // A missing sum becomes "-", which keeps it apart from a sum of 0. The parameters are not
    // recorded, so these lines prove nothing about them.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters&) override {
        events.push_back(name + " " + (valueToSum ? std::to_string(static_cast<int>(*valueToSum)) : std::string("-")));
    }
    bool AutoLogAppEventsEnabled() const override { return false; }
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback) override {}
    void LogOut() override {}
    void RefreshCurrentAccessToken() override {}
    // The flag is set before the callback runs, so code reached from the callback already sees
    // IsInitialized() return true. The check is needed because calling an empty std::function
    // throws.
    void Complete() {
        initialized = true;
        if (completion) completion();
    }

    bool initialized = false;
    int inits = 0;
    int activations = 0;
    std::function<void()> completion;
    std::vector<std::string> events;
};

TEST(FacebookPlatform, AStartUpBegunByTheLoginIsSharedAndTheInstallIsLoggedOncePerDevice) {
    // Declared ahead of the run and the loop, so it is destroyed after both and the persistent
    // folder's path outlives them.
    TestSupport::TempDir temp;
    Engine::RunContext run;
    Engine::PersistentFolder::Set(temp.Path());
    TestSupport::SteppedLoop world;
    Engine::LogCapture log;
    auto sdk = std::make_shared<RecordingFacebook>();
    // The login started the SDK first.
    Core::Platform::FacebookUtils::SetFacebookInitializingStarted(true);
    // This is the one Init call the test expects to count. Its callback goes to FacebookUtils and
    // not to the adapter, which therefore has to learn of the completion without a callback of its
    // own.
    sdk->Init([] { Core::Platform::FacebookUtils::OnFacebookInitialized(); });
    auto& platform = world.Create("Facebook").AddComponent<Analytics::FacebookAnalyticServicePlatform>();
    platform.UseSdk(sdk);
    platform.TryToInit();
    EXPECT_EQ(sdk->inits, 1) << "the adapter does not start the SDK a second time";
    EXPECT_FALSE(platform.IsInited());
    // Registered while the SDK is still starting, so the event has to be held back until the
    // start-up completes.
    platform.RegisterEvent("tn_tutorial_completed", {{"pr_step", int64_t{3}}, {"pr_amount", std::string("1")}});

    sdk->Complete();
    world.Step();
    EXPECT_TRUE(platform.IsInited());
    EXPECT_EQ(sdk->activations, 1);
    // The install comes first, then the activation, then the event that waited. That single event
    // yields two lines: its own name with pr_amount "1" as the sum, and the tutorial completion
    // with pr_step 3 as the sum.
    EXPECT_EQ(sdk->events, (std::vector<std::string>{"fb_mobile_first_app_launch -", "fb_mobile_activate_app -",
                                                     "tn_tutorial_completed 1", "fb_mobile_tutorial_completion 3"}));
    // This stored 1 is what keeps the second adapter below from logging the install again.
    EXPECT_EQ(Engine::Preferences::GetInt("fb_mobile_first_app_launch"), 1);

    sdk->events.clear();
    auto& again = world.Create("Facebook2").AddComponent<Analytics::FacebookAnalyticServicePlatform>();
    again.UseSdk(sdk);
    // The SDK is already initialized here, so the activation is expected from this call alone,
    // with no Complete() and no loop step after it.
    again.TryToInit();
    EXPECT_EQ(sdk->events, (std::vector<std::string>{"fb_mobile_activate_app -"})) << "the install is logged once";
}

TEST(FirebasePlatform, StartsOnceItsDependenciesAreThereAndSendsParametersAsTextWithTheAmountAsValue) {
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    auto sdk = std::make_shared<RecordingFirebase>();
    auto& platform = world.Create("Firebase").AddComponent<Analytics::FirebaseAnalyticServicePlatform>();
    platform.UseSdk(sdk);
    platform.TryToInit();
    platform.RegisterEvent("tn_btn_click", {{"pr_amount", std::string("0")}, {"pr_content_id", std::string("play")}});
    // Several steps pass with the dependencies missing, to show that waiting alone neither starts
    // the adapter nor lets the event through.
    world.Step(5);
    EXPECT_FALSE(platform.IsInited());
    EXPECT_TRUE(sdk->logged.empty());

    sdk->available = true;
    world.Step(2);
    EXPECT_TRUE(sdk->collecting);
    EXPECT_EQ(sdk->timeout, 180000);
    // An assertion and not an expectation, because the lines below index the list and must not run
    // on a shorter one.
    ASSERT_EQ(sdk->logged.size(), 3u);
    EXPECT_EQ(sdk->logged[0].first, "tn_btn_click") << "what waited goes out as the SDK becomes ready";
    EXPECT_EQ(sdk->logged[1].first, "app_open");
    EXPECT_EQ(sdk->logged[2].first, "login");
    // The registered parameters keep their order and "value" is appended last. It repeats
    // pr_amount as the text "0", not as a number.
    EXPECT_EQ(sdk->logged[0].second, (IFirebaseAnalyticsSdk::Parameters{{"pr_amount", std::string("0")},
                                                                        {"pr_content_id", std::string("play")},
                                                                        {"value", std::string("0")}}));

    platform.RegisterEvent("tn_ads_revenue", {{"pr_revenue", std::string("n/a")}, {"pr_ad_network", std::string("house")}});
    // False means the app is resuming. The revenue event was registered before this call, yet
    // app_open is expected ahead of it in the log.
    platform.OnApplicationPause(false);
    world.Step();
    ASSERT_EQ(sdk->logged.size(), 5u);
    EXPECT_EQ(sdk->logged[3].first, "app_open") << "a resume logs the app's opening again";
    EXPECT_EQ(sdk->logged[4].first, "ad_impression");
    // Here "value" is the number 0.0, unlike the text "0" of the click event above, and the
    // comparison checks the type too. It is again the last parameter, hence back().
    EXPECT_EQ(sdk->logged[4].second.back(), (std::pair<std::string, IFirebaseAnalyticsSdk::ParameterValue>{"value", 0.0}))
        << "a revenue that does not read as a number is worth 0";
}

// One row of the mapping table: the event registered and the single SDK call it should lead to
// after "init".
struct ByteBrewCase {
    const char* key;
    AnalyticsParameters parameters;
    const char* call;  // empty: nothing sent
};

// Carries no state of its own; it exists to give the parameterized test its row type.
class ByteBrewMapping : public ::testing::TestWithParam<ByteBrewCase> {};

// The adapter is started before the event is registered, and one loop step is enough for it to be
// sent. The whole call list is compared, so an additional call fails the test as much as a missing
// one.
TEST_P(ByteBrewMapping, EachEventBecomesItsCall) {
    const ByteBrewCase& c = GetParam();
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    auto sdk = std::make_shared<RecordingByteBrew>();
    auto& platform = world.Create("ByteBrew").AddComponent<Analytics::ByteBrewAnalyticsPlatform>();
    platform.UseSdk(sdk);
    platform.TryToInit();
    platform.RegisterEvent(c.key, c.parameters);
    world.Step();
    std::vector<std::string> expected{"init"};
    // Looks at the first character: for "" that is the terminator, so only "init" remains
    // expected. The pointer itself must not be null.
    if (*c.call) expected.emplace_back(c.call);
    EXPECT_EQ(sdk->calls, expected);
}

// Shared by the four level rows, which draw on it differently: opening sends the level 12 as its
// number, completion and a new score send the score 80, and a start sends no number.
const AnalyticsParameters Level12Daily{{"pr_level", int64_t{12}}, {"pr_level_type", std::string("daily")},
                                       {"pr_level_score", int64_t{80}}};

// The names are built in two ways: level type and number are joined with colons, as in
// "tn_level_opened:daily:12", while a currency is joined with an underscore, as in
// "tn_resources_add_Coins". Test names come from the row index, which keeps them unique and valid,
// but a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Platforms, ByteBrewMapping,
    ::testing::Values(ByteBrewCase{"tn_level_opened", Level12Daily, "custom tn_level_opened:daily:12 12"},
                      ByteBrewCase{"tn_level_started", Level12Daily, "progression 0 daily 12"},
                      ByteBrewCase{"tn_level_completed", Level12Daily, "progression 1 daily 12 80"},
                      ByteBrewCase{"tn_new_score", Level12Daily, "custom tn_new_score:daily:12 80"},
                      ByteBrewCase{"tn_resources_add",
                                   {{"pr_currency", std::string("Coins")}, {"pr_amount", std::string("50")}},
                                   "custom tn_resources_add_Coins 50"},
                      ByteBrewCase{"tn_share_checkout",
                                   {{"pr_content_id", std::string("Cat 2.0")}, {"pr_placement", std::string("Progress")}},
                                   "custom tn_share_checkout:Cat 2.0:Progress"},
                      ByteBrewCase{"tn_share_failed", {{"pr_amount", std::string("0")}}, "custom tn_share_failed 0"},
                      ByteBrewCase{"tn_ads_rewarded_complete",
                                   {{"pr_placement", std::string("Shop")}, {"pr_ad_network", std::string("house")}},
                                   "ad 1 tn_ads_rewarded_complete:Shop complete house"},
                      ByteBrewCase{"tn_ads_rewarded_showed", {}, ""},
                      ByteBrewCase{"tn_loading_start", {}, "progression 0 Player Loading"},
                      ByteBrewCase{"tn_loading_step", {{"pr_amount", std::string("1200")}}, "custom tn_loading_step '1200'"},
                      ByteBrewCase{"tn_loading_end", {}, "progression 1 Player Loading_complete"}),
    [](const ::testing::TestParamInfo<ByteBrewCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace Tintora::AnalyticsTests
