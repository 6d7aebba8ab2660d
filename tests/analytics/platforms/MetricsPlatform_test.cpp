// The metrics adapter against a loopback endpoint: one GET per event with the app and the event
// in an encoded query, nothing while the network manager reports no connection, failures logged,
// and requests still running when the adapter goes are stopped.

#include "analytics/platforms/TintoraMetricsAnalyticServicePlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/network/INetworkManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/RunContext.h"
#include "engine/web/WebService.h"
#include "platform/DeviceIdentity.h"
#include "support/LoopbackHttpServer.h"
#include "support/WebSteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::TintoraMetricsAnalyticServicePlatform;

// Much longer than the 1.0 s the last test runs on after its adapter is gone, so the slow requests
// can't end there by being answered.
constexpr double SlowAnswerSeconds = 10.0;

// The product name contains a blank, so the app id made from it has something to encode. It hands
// out no advertising id and never calls back.
class NamedDevice final : public Core::Platform::IDeviceIdentity {
public:
    std::string ProductName() const override { return "Color Painter"; }
    std::string DeviceUniqueIdentifier() const override { return "device-7"; }
    bool RequestAdvertisingIdentifierAsync(Core::Platform::AdvertisingIdCallback) override { return false; }
};

class ScriptedNetworkManager final : public Engine::Component, public Core::INetworkManager {
public:
    bool CheckNetworkConnection(bool noNetworkActions) override {
        // The argument is kept for each question, so a test sees both how often the adapter asked
        // and with which flag.
        asks.push_back(noNetworkActions);
        return connected;
    }
    bool connected = true;
    std::vector<bool> asks;
};

// Holds the request twice: path and target as they came over the wire, appId and eventId as the
// server decoded them. The first pair shows the encoding, the second that it can be read back.
struct ArrivedRequest {
    std::string path;
    std::string target;
    std::string appId;
    std::string eventId;
};

// Runs the adapter against a real HTTP server on this machine. The server answers on threads of
// its own, while the tests step the loop, so what both sides touch is either locked or atomic.
class MetricsPlatformTest : public ::testing::Test {
protected:
    MetricsPlatformTest() {
        // The route is registered before the server starts, and the adapter gets its address only
        // afterwards.
        server.Http().Get("/metrics/input", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The inner block releases the lock before the slow answer begins. Held any
                // longer, it would block Arrived() and the second slow request for the whole wait.
                std::lock_guard lock(_mutex);
                _arrived.push_back({request.path, request.target, request.get_param_value("appid"),
                                    request.get_param_value("eventid")});
            }
            // The arrival is noted before the wait, so a test can see that a request has come in
            // while it is still unanswered.
            if (request.get_param_value("eventid") == "tn_slow") server.SleepUnlessStopping(SlowAnswerSeconds);
            response.status = status.load();
            response.set_content("ok", "text/plain");
        });
        server.Start();
        platform.domain = server.Url("/metrics");
    }
    // Returns a copy made under the lock, so the caller can sort and index it while the server
    // goes on adding.
    std::vector<ArrivedRequest> Arrived() {
        std::lock_guard lock(_mutex);
        return _arrived;
    }
    // Binding again puts the new manager in the place of an earlier one, which the connection
    // cases rely on when they go from "not connected" to "connected".
    ScriptedNetworkManager& BindNetworkManager(bool connected) {
        auto& manager = world.Create("NetworkManager").AddComponent<ScriptedNetworkManager>();
        manager.connected = connected;
        Core::ServiceLocator::Bind<Core::INetworkManager>(&manager);
        return manager;
    }
    // Sends what is queued and waits until every request has its answer.
    bool SendAndSettle() {
        // The frame has to come first, as it starts the requests. Without it the running count
        // would already be 0 and the wait would end before anything was sent.
        world.StepFrame();
        return world.RunUntil([this] { return world.loop.Web().RunningCount() == 0; });
    }

    Engine::RunContext run;
    TestSupport::LoopbackHttpServer server;
    TestSupport::WebSteppedLoop world;
    Engine::LogCapture log;
    NamedDevice device;
    Core::Platform::ScopedDeviceIdentity installedDevice{device};
    std::atomic<int> status{200};
    TintoraMetricsAnalyticServicePlatform& platform =
        world.Create("Metrics").AddComponent<TintoraMetricsAnalyticServicePlatform>();

private:
    std::mutex _mutex;
    std::vector<ArrivedRequest> _arrived;
};

TEST_F(MetricsPlatformTest, EachEventArrivesAsOneGetNamingTheAppAndTheEventInAnEncodedQuery) {
    platform.TryToInit();
    EXPECT_TRUE(platform.IsInited());
    // The app id is the device's product name followed by the store name.
    EXPECT_EQ(platform.AppId(), "Color Painter GooglePlay");
    platform.RegisterEvent("tn_btn_click", {{"pr_content_id", std::string("play")}});
    // Left unencoded, the ampersand would end the value, and the server would read the event id as
    // "tn_level".
    platform.RegisterEvent("tn_level&opened", {});
    ASSERT_TRUE(SendAndSettle());
    std::vector<ArrivedRequest> arrived = Arrived();
    ASSERT_EQ(arrived.size(), 2u);
    // The requests run side by side, so they may arrive in either order.
    std::sort(arrived.begin(), arrived.end(), [](const auto& a, const auto& b) { return a.eventId < b.eventId; });
    for (const ArrivedRequest& request : arrived) {
        EXPECT_EQ(request.path, "/metrics/input");
        EXPECT_EQ(request.appId, "Color Painter GooglePlay");
    }
    EXPECT_EQ(arrived[0].eventId, "tn_btn_click");
    // Blanks are written as %20. The query holds nothing but the two ids, so the parameter
    // pr_content_id is not sent.
    EXPECT_EQ(arrived[0].target, "/metrics/input?appid=Color%20Painter%20GooglePlay&eventid=tn_btn_click");
    EXPECT_EQ(arrived[1].eventId, "tn_level&opened") << "a key is one query value, whatever it holds";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_FALSE(platform.CanTesterBeTracked());
}

// One row: what the manager answers, and whether the event must reach the server.
struct NetworkCase {
    std::optional<bool> managerReportsConnection;  // nullopt: no network manager bound
    bool sent;
};

TEST_F(MetricsPlatformTest, AnEventIsDroppedOnlyWhileTheNetworkManagerReportsNoConnection) {
    platform.TryToInit();
    // The case without a manager has to come first, since nothing here unbinds one again. The
    // expected total goes from 1 to 1 to 2.
    const std::vector<NetworkCase> cases = {{std::nullopt, true}, {false, false}, {true, true}};
    size_t expected = 0;
    for (const NetworkCase& testCase : cases) {
        ScriptedNetworkManager* manager = nullptr;
        if (testCase.managerReportsConnection) manager = &BindNetworkManager(*testCase.managerReportsConnection);
        platform.RegisterEvent("tn_btn_click", {});
        ASSERT_TRUE(SendAndSettle());
        if (testCase.sent) ++expected;
        const std::string label = testCase.managerReportsConnection
                                      ? (*testCase.managerReportsConnection ? "connected" : "not connected")
                                      : "no manager";
        EXPECT_EQ(Arrived().size(), expected) << label;
        EXPECT_EQ(platform.QueuedEventCount(), 0u) << label << ": a dropped event is not kept";
        if (manager) {
            // The manager is new in each case, so the list holds one entry: a single question for
            // the one event, with the flag false.
            EXPECT_EQ(manager->asks, std::vector<bool>{false}) << label << ": asked without its no-network actions";
        }
    }
}

TEST_F(MetricsPlatformTest, AFailedRequestIsLoggedAndNotRetried) {
    // The server notes the request before it answers 500, so a failed request still counts as
    // arrived.
    status = 500;
    platform.TryToInit();
    platform.RegisterEvent("tn_btn_click", {});
    ASSERT_TRUE(SendAndSettle());
    EXPECT_TRUE(log.ContainsSubstring("TintoraMetricsAnalyticServicePlatform HTTP/1.1 500"));
    // Two more seconds give a retry the time to show; a second arrival would make the count 2.
    world.RunFor(2.0);
    EXPECT_EQ(Arrived().size(), 1u);
}

TEST_F(MetricsPlatformTest, AnUnreachableEndpointIsLoggedWithTheConnectionError) {
    // The domain still names the stopped server's address, so it passes as a web address and the
    // request fails only on connecting.
    server.Stop();
    platform.TryToInit();
    platform.RegisterEvent("tn_btn_click", {});
    ASSERT_TRUE(SendAndSettle());
    std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(errors[0].rfind("TintoraMetricsAnalyticServicePlatform ", 0), 0u) << errors[0];
    // The wording of a connection error varies, so the test asks only that some text follows the
    // prefix.
    EXPECT_GT(errors[0].size(), std::string("TintoraMetricsAnalyticServicePlatform ").size());
}

TEST_F(MetricsPlatformTest, ADomainThatIsNoWebAddressIsReportedOnceAndNothingIsSent) {
    // Four ways to be no web address: empty, no scheme, a scheme other than http or https, and a
    // scheme without a host.
    for (const std::string domain : {"", "metrics.example", "ftp://metrics.example", "http://"}) {
        // A new adapter for each domain, because the warning is given only once by each.
        auto& adapter = world.Create("Metrics").AddComponent<TintoraMetricsAnalyticServicePlatform>();
        adapter.domain = domain;
        log.Clear();
        adapter.TryToInit();
        adapter.RegisterEvent("tn_btn_click", {});
        // The second event would bring a second warning if the domain were reported per event; the
        // count below must stay at 1.
        adapter.RegisterEvent("tn_btn_click", {});
        world.StepFrame();
        EXPECT_EQ(world.loop.Web().RunningCount(), 0u) << domain;
        EXPECT_EQ(adapter.QueuedEventCount(), 0u) << domain;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << domain;
        EXPECT_TRUE(log.ContainsSubstring("TintoraMetricsAnalyticServicePlatform: domain '" + domain +
                                          "' is not an http or https address"))
            << domain;
    }
    EXPECT_TRUE(Arrived().empty());
}

TEST_F(MetricsPlatformTest, RequestsRunSideBySideAndTheOnesLeftWhenTheAdapterGoesAreStopped) {
    platform.TryToInit();
    platform.RegisterEvent("tn_slow", {});
    platform.RegisterEvent("tn_slow", {});
    world.StepFrame();
    EXPECT_EQ(platform.RunningRequestCount(), 2u);
    // Waits until the server holds both requests, so they are truly under way when the adapter
    // goes, and neither has waited for the other's answer.
    ASSERT_TRUE(world.RunUntil([this] { return Arrived().size() == 2; }));
    // Unlike DestroyImmediate, this takes effect with the frame that follows, and by its end both
    // requests must be gone.
    Engine::Destroy(platform.GameObject());
    world.StepFrame();
    EXPECT_EQ(world.loop.Web().RunningCount(), 0u);
    // Time for a late failure to be logged: stopping a request on purpose must not be reported as
    // an error.
    world.RunFor(1.0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
