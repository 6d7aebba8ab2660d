// The data-lake adapter over a recording event library and a scripted device: the configuration
// it starts the library with, the ids it hands over, and every event recorded with its
// parameters in order.

#include "analytics/platforms/TintoraDataLakeAnalyticServicePlatform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/events/TDLInstance.h"
#include "analytics/platforms/PlayerInfo.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "platform/DeviceIdentity.h"
#include "support/CustomEventsOnlyAnalytics.h"
#include "support/SteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::AnalyticsValue;
using Analytics::TintoraDataLakeAnalyticServicePlatform;
using TintoraDL::ConfigurationTDL;
using TintoraDL::GameEventTDL;

// Keeps what it is given; its own ids are "library-device" and "library-ad" until set.
class RecordingLibrary final : public TintoraDL::ITDL {
public:
    void StartSDK(const ConfigurationTDL& config) override {
        // Throws before anything is stored, so after a failed start the list is still empty,
        // HasStarted() is false and there is no session id.
        if (!startFailure.empty()) throw std::runtime_error(startFailure);
        starts.push_back(config);
        sessionId = "session-1";
    }
    bool HasStarted() const override { return !starts.empty(); }
    const std::string& DeviceID() const override { return deviceId; }
    void SetDeviceID(std::string id) override { deviceId = std::move(id); }
    const std::string& AdvertisingID() const override { return advertisingId; }
    void SetAdvertisingID(std::string id) override { advertisingId = std::move(id); }
    const std::string& SessionID() const override { return sessionId; }
    TintoraDL::EventAction RecordEvent(const GameEventTDL& gameEvent) override {
        // A refused event leaves by the exception and never enters recorded, which lets a test
        // tell refused events from stored ones by the list alone.
        if (gameEvent.EventName() == refusedEvent) throw std::runtime_error("the store is full");
        recorded.push_back(gameEvent);
        TintoraDL::EventAction action = TintoraDL::EventAction::CreateEmpty(gameEvent);
        // The handler only counts how often it is offered a response; after the increment the
        // comparison is true, so it reports the response as handled. It captures this, so the
        // library has to outlive the returned action.
        action.Add([this](const GameEventTDL&, const TintoraDL::EventTrigger&) { return ++responsesOffered > 0; });
        return action;
    }
    void ForgetMe() override {}

    std::string startFailure;
    std::string refusedEvent;
    std::vector<ConfigurationTDL> starts;
    std::vector<GameEventTDL> recorded;
    int responsesOffered = 0;
    std::string deviceId = "library-device";
    std::string advertisingId = "library-ad";
    std::string sessionId;
};

// Its advertising id comes when the test answers.
class ScriptedDevice final : public Core::Platform::IDeviceIdentity {
public:
    std::string ProductName() const override { return "Painter"; }
    std::string DeviceUniqueIdentifier() const override { return "device-7"; }
    bool RequestAdvertisingIdentifierAsync(Core::Platform::AdvertisingIdCallback callback) override {
        // Nothing is called back here. The request stays open until Answer, which lets a test look
        // at the state in between or destroy the adapter first.
        pending.push_back(std::move(callback));
        return true;
    }
    // Passes the same answer to each waiting callback and then forgets them, so a second Answer
    // reaches only requests made after the first.
    void Answer(const std::string& id, bool trackingEnabled, const std::string& error) {
        for (const auto& callback : pending) callback(id, trackingEnabled, error);
        pending.clear();
    }
    std::vector<Core::Platform::AdvertisingIdCallback> pending;
};

// It is a component, so world can create it, and also the analytics manager the adapter looks up.
// Debug lines go into a list of their own, apart from the engine log that LogCapture records.
class AnalyticsDouble final : public Engine::Component, public TestSupport::CustomEventsOnlyAnalytics {
public:
    void CustomEvent(const std::string&, int, const Parameters&) override {}
    bool IsLoaded() const override { return true; }
    bool IsTesterUser() const override { return tester; }
    void LogDebug(const std::string& message, bool) override { debugLines.push_back(message); }

    bool tester = false;
    std::vector<std::string> debugLines;
};

// Installs a recording library and a scripted device for the length of one test. Each scoped
// installer is built from the member declared just before it, so that member has to come first and
// is destroyed after its installer.
class DataLakePlatformTest : public ::testing::Test {
protected:
    // Binds the manager before any test calls TryToInit, since the start asks it whether the user
    // is a tester and writes its debug lines to it.
    DataLakePlatformTest() {
        Core::ServiceLocator::Bind<Analytics::IAnalyticsManager>(&analytics);
        platform.CollectHost = "https://lake.example";
        platform.configuration = {"template_dev", "template_prod"};
    }
    // The code is captured by value, so the lookup may run long after this call has returned.
    // nullopt stands for a project without settings.
    void UseProjectCode(std::optional<std::string> code) {
        platform.UseProjectCodeLookup([code] { return code; });
    }

    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    Engine::LogCapture log;
    std::shared_ptr<RecordingLibrary> library = std::make_shared<RecordingLibrary>();
    TintoraDL::ScopedTDL installedLibrary{library};
    ScriptedDevice device;
    Core::Platform::ScopedDeviceIdentity installedDevice{device};
    AnalyticsDouble& analytics = world.Create("AnalyticsService").AddComponent<AnalyticsDouble>();
    TintoraDataLakeAnalyticServicePlatform& platform =
        world.Create("DataLake").AddComponent<TintoraDataLakeAnalyticServicePlatform>();
};

// One row of the start table: who plays and which project code is found, followed by the
// environment number and the two keys the library must receive.
struct EnvironmentCase {
    bool tester;
    std::optional<std::string> projectCode;
    int environmentKey;
    std::string devKey;
    std::string liveKey;
};

TEST_F(DataLakePlatformTest, StartsTheLibraryInTheTestersOrThePlayersEnvironmentWithTheProjectsKeys) {
    // A missing code and an empty one both keep the template keys. With "PNTR", "template_dev"
    // becomes "PNTR_dev" and "template_prod" becomes "PNTR_prod". The user alone decides the
    // environment, 0 for a tester and 1 for a player, and both keys are handed over either way.
    const std::vector<EnvironmentCase> cases = {
        {true, std::nullopt, 0, "template_dev", "template_prod"},
        {false, std::nullopt, 1, "template_dev", "template_prod"},
        {false, std::string(), 1, "template_dev", "template_prod"},
        {true, std::string("PNTR"), 0, "PNTR_dev", "PNTR_prod"},
        {false, std::string("PNTR"), 1, "PNTR_dev", "PNTR_prod"},
    };
    for (const EnvironmentCase& testCase : cases) {
        // Each row needs a fresh library, because the check below wants exactly one start in it.
        // The installer lasts for one pass of the loop and covers the fixture's library meanwhile.
        auto caseLibrary = std::make_shared<RecordingLibrary>();
        TintoraDL::ScopedTDL installed{caseLibrary};
        auto& casePlatform = world.Create("DataLake").AddComponent<TintoraDataLakeAnalyticServicePlatform>();
        casePlatform.CollectHost = "https://lake.example";
        casePlatform.configuration = {"template_dev", "template_prod"};
        // The lookup and the tester flag are both set before TryToInit, since the configuration is
        // put together during the start.
        casePlatform.UseProjectCodeLookup([code = testCase.projectCode] { return code; });
        analytics.tester = testCase.tester;
        casePlatform.TryToInit();
        const std::string label = std::string(testCase.tester ? "tester" : "player") + " with code '" +
                                  testCase.projectCode.value_or("<no settings>") + "'";
        // An assertion rather than an expectation, as front() on an empty list is undefined.
        ASSERT_EQ(caseLibrary->starts.size(), 1u) << label;
        const ConfigurationTDL& config = caseLibrary->starts.front();
        EXPECT_EQ(config.environmentKey, testCase.environmentKey) << label;
        EXPECT_EQ(config.environmentKeyDev, testCase.devKey) << label;
        EXPECT_EQ(config.environmentKeyLive, testCase.liveKey) << label;
        // Only the host is configured; the adapter adds the rest of the path itself.
        EXPECT_EQ(config.collectUrl, "https://lake.example/stat_core/tdlqueue.php") << label;
        EXPECT_EQ(config.hashSecret, "") << label;
        EXPECT_TRUE(config.useApplicationVersion) << label;
        EXPECT_TRUE(casePlatform.IsInited()) << label;
        // Takes the adapter away while this row's library is still installed, and leaves no
        // earlier adapter in the world for the next row.
        Engine::DestroyImmediate(casePlatform.GameObject());
    }
}

TEST_F(DataLakePlatformTest, GivesTheDeviceIdAtOnceAndTheAdvertisingIdWhenItArrives) {
    platform.TryToInit();
    EXPECT_EQ(library->deviceId, "device-7");
    EXPECT_EQ(library->advertisingId, "library-ad") << "the advertising id has not come yet";
    // Exactly one request is open, so the single answer below is the one that changes the id.
    ASSERT_EQ(device.pending.size(), 1u);
    // Tracking is reported as off and an error text is given, yet the id is expected to be taken.
    device.Answer("ad-9", false, "tracking limited");
    EXPECT_EQ(library->advertisingId, "ad-9") << "the tracking flag and the error are not looked at";
}

TEST_F(DataLakePlatformTest, AnAdvertisingIdArrivingAfterTheAdapterIsGoneStillReachesTheLibrary) {
    platform.TryToInit();
    // The device still holds the callback after this line, so the callback may not depend on the
    // adapter; it has to reach the library without it.
    Engine::DestroyImmediate(platform.GameObject());
    device.Answer("ad-late", true, "");
    EXPECT_EQ(library->advertisingId, "ad-late");
}

TEST_F(DataLakePlatformTest, WithoutDeviceAndAdIdsTheLibraryKeepsItsOwn) {
    // Has to be switched off before the start, because that is when the device id is set and the
    // advertising id requested.
    platform.GetDeviceAndAdIdByTDL = false;
    platform.TryToInit();
    EXPECT_TRUE(platform.IsInited());
    EXPECT_EQ(library->deviceId, "library-device");
    EXPECT_EQ(library->advertisingId, "library-ad");
    EXPECT_TRUE(device.pending.empty()) << "no advertising id is asked for";
}

TEST_F(DataLakePlatformTest, LogsItsStartWithThePlayersIdOrSaysThatThereIsNone) {
    platform.TryToInit();
    // No player is bound yet. The message contains a typographic apostrophe, written as an escape,
    // and a plain one would not match.
    EXPECT_TRUE(log.Contains("TintoraDataLakeAnalyticServicePlatform: Can\u2019t get UserID, because IUserInfoService is null"));
    // The whole list is compared, so an extra debug line fails too. Without a player the text
    // reads "userID: NULL" with a blank after the colon; with one it reads "userID:player-42"
    // without it.
    EXPECT_EQ(analytics.debugLines,
              (std::vector<std::string>{"TintoraDataLakeAnalyticServicePlatform init",
                                        "TintoraDataLakeAnalyticServicePlatform InitComplete. userID: NULL, "
                                        "deviceID:device-7, sessionID:session-1"}));

    auto& player = world.Create("Player").AddComponent<PlayerInfo>();
    Core::ServiceLocator::BindServicesFromComponent(player);
    analytics.debugLines.clear();
    // The fixture's library and adapter have both been started already, so the second message
    // needs a new one of each.
    TintoraDL::ScopedTDL installed{std::make_shared<RecordingLibrary>()};
    auto& again = world.Create("DataLake").AddComponent<TintoraDataLakeAnalyticServicePlatform>();
    again.TryToInit();
    EXPECT_EQ(analytics.debugLines.back(),
              "TintoraDataLakeAnalyticServicePlatform InitComplete. userID:player-42, deviceID:device-7, "
              "sessionID:session-1");
}

TEST_F(DataLakePlatformTest, StartsOnlyOnce) {
    platform.TryToInit();
    platform.TryToInit();
    EXPECT_EQ(library->starts.size(), 1u);
}

TEST_F(DataLakePlatformTest, ALibraryThatFailsToStartIsLoggedAndTheAdapterStaysUnready) {
    library->startFailure = "no configuration";
    // Registered before the failing start, so it is waiting in the queue when the step runs. Were
    // the adapter ready, the step would send it and the count would drop to 0.
    platform.RegisterEvent("tn_btn_click", {});
    platform.TryToInit();
    world.Step();
    EXPECT_TRUE(log.Contains("TintoraDataLakeAnalyticServicePlatform: init error no configuration"));
    EXPECT_FALSE(platform.IsInited());
    EXPECT_EQ(platform.QueuedEventCount(), 1u);
}

TEST_F(DataLakePlatformTest, ACollectHostThatIsNoWebAddressIsReportedAndTheLibraryStillRecords) {
    // The address lacks its scheme. That is only reported: unlike a failed library start, it
    // leaves the adapter ready.
    platform.CollectHost = "lake.example";
    platform.TryToInit();
    EXPECT_TRUE(log.ContainsSubstring("the collect host 'lake.example' is not an http or https address"));
    EXPECT_TRUE(platform.IsInited());
}

TEST_F(DataLakePlatformTest, RecordsEveryEventWithAllItsParametersInOrderAndRunsTheLibrarysAction) {
    UseProjectCode("PNTR");
    // The parameters are given out of order, with a null among them, to show what reaches the
    // library: sorted by key, each with its own type, and without the null pr_gone. So pr_level,
    // given first, comes last.
    platform.RegisterEvent("tn_level_completed", {{"pr_level", int64_t{3}},
                                                  {"pr_content_id", std::string("house")},
                                                  {"pr_gone", Analytics::AnalyticsNull{}},
                                                  {"pr_amount", 1.5},
                                                  {"pr_first", true}});
    platform.RegisterEvent("tn_btn_click", {});
    // Starting after the events were registered shows that the queue holds them until the adapter
    // is ready and then sends them in the order they came.
    platform.TryToInit();
    world.Step();
    ASSERT_EQ(library->recorded.size(), 2u);
    const GameEventTDL& level = library->recorded[0];
    EXPECT_EQ(level.EventName(), "tn_level_completed");
    EXPECT_EQ(level.Params(), (std::vector<GameEventTDL::Param>{{"pr_amount", AnalyticsValue(1.5)},
                                                                {"pr_content_id", AnalyticsValue(std::string("house"))},
                                                                {"pr_first", AnalyticsValue(true)},
                                                                {"pr_level", AnalyticsValue(int64_t{3})}}));
    EXPECT_EQ(library->recorded[1].EventName(), "tn_btn_click");
    EXPECT_TRUE(library->recorded[1].Params().empty());
    // RecordEvent attached a handler that would count each offer, so 0 means it was not called
    // even once.
    EXPECT_EQ(library->responsesOffered, 0) << "running an action without triggers offers nothing";
}

TEST_F(DataLakePlatformTest, AnEventTheLibraryRefusesIsLoggedAndTheNextOneFollows) {
    library->refusedEvent = "tn_bad";
    platform.TryToInit();
    // The refused event is registered first, so the good one can only arrive if the queue goes on
    // after the exception.
    platform.RegisterEvent("tn_bad", {});
    platform.RegisterEvent("tn_good", {});
    world.Step();
    // The failure is logged in two places: the adapter's own line, and the line that names the
    // event key, which the shared queue code writes. The second one needs the exception to travel
    // on out of the adapter.
    EXPECT_TRUE(log.Contains("TintoraDataLakeAnalyticServicePlatform: Exception"));
    EXPECT_TRUE(log.ContainsSubstring("the store is full"));
    EXPECT_TRUE(log.Contains("AnalyticsServicePlatform DataLake track event tn_bad Exception the store is full"));
    ASSERT_EQ(library->recorded.size(), 1u);
    EXPECT_EQ(library->recorded[0].EventName(), "tn_good");
}

TEST_F(DataLakePlatformTest, MayTrackTesters) { EXPECT_TRUE(platform.CanTesterBeTracked()); }

}  // namespace
}  // namespace Tintora::AnalyticsTests
