/*
 * Drives a network manager against a real HTTP server on the loopback interface, with a loop that
 * the tests advance by hand. The fixture registers the answers and starts the server, then builds
 * the manager with a fake analytics component beside it. A test then alternates between letting a
 * probe finish and asking for the connection state. A check reports what the finished probe found
 * and leaves a new probe running, so a test must await the probe before the next check to see the
 * next answer.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "core/CoreTestSupport.h"
#include "core/FakeAnalyticsManager.h"
#include "core/NetworkManager.h"
#include "engine/Log.h"
#include "support/LoopbackHttpServer.h"
#include "support/SteppedLoop.h"

using namespace Tintora;
using Core::NetworkManager;

namespace {

constexpr const char* ReconnectCall = "CustomEvent tn_network_reconnect 0";
constexpr double MaxProbeSeconds = 5.0;
constexpr double SlowAnswerSeconds = 0.5;

// A probe endpoint that fails its first `failures` requests with 503, then answers 204.
class NetworkTest : public CoreTests::CoreTest {
protected:
    void StartServer(int failures) {
        // fetch_add returns the count before the increment. With failures = 2, requests 0 and 1
        // get 503 and the third, which reads 2, gets 204.
        server.Http().Get("/generate_204", [this, failures](const httplib::Request&, httplib::Response& response) {
            response.status = requests.fetch_add(1) < failures ? 503 : 204;
        });
        // Still running when the test looks.
        server.Http().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            server.SleepUnlessStopping(SlowAnswerSeconds);
            response.status = 204;
        });
        server.Start();
    }

    NetworkManager& StartManager(bool blockLoading = false) {
        Engine::SceneObject& object = frames.Create("Services");
        // The object stays inactive until the flag, the probe address and the listener are set, so
        // that activation finds them in place.
        object.SetActive(false);
        analytics = &object.AddComponent<Analytics::FakeAnalyticsManager>();
        manager = &object.AddComponent<NetworkManager>();
        manager->_blockLoadingWithoutInternet = blockLoading;
        manager->Reachability().SetProbeUrl(server.Url("/generate_204"));
        manager->NoNetworkOnCheck.AddListener([this] { ++noNetworkReactions; });
        object.SetActive(true);
        frames.Step();
        return *manager;
    }

    // Lets the running probe answer.
    void AwaitProbe() {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its own
        // checks.
        ASSERT_TRUE(frames.loop.Web().PumpUntilIdle(MaxProbeSeconds));
        frames.Step();
    }

    int ReconnectEvents() const {
        return static_cast<int>(std::ranges::count(analytics->Calls(), std::string(ReconnectCall)));
    }

    Engine::LogCapture log;
    TestSupport::LoopbackHttpServer server;
    // Atomic because the server's handler threads count while the test thread reads.
    std::atomic<int> requests{0};
    TestSupport::SteppedLoop frames;
    // Borrowed from the scene object and null until StartManager runs, so ReconnectEvents must
    // come after it.
    Analytics::FakeAnalyticsManager* analytics = nullptr;
    NetworkManager* manager = nullptr;
    int noNetworkReactions = 0;
};

}  // namespace

TEST_F(NetworkTest, TwoFailedChecksThenASuccessfulOneSendOneReconnectEvent) {
    StartServer(2);
    NetworkManager& network = StartManager();
    EXPECT_TRUE(log.Contains("NetworkManager: Load"));
    EXPECT_TRUE(network.IsLoaded());

    std::vector<bool> answers;
    for (int check = 0; check < 4; ++check) {
        AwaitProbe();
        answers.push_back(network.CheckNetworkConnection(false));
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
    // The two failures mark a loss, the third check ends it with one event, and the fourth finds
    // no loss to report.
    EXPECT_EQ(ReconnectEvents(), 1);
    EXPECT_FALSE(network.ConnectionLost());
    EXPECT_EQ(std::ranges::count(log.Messages(Engine::LogLevel::Info),
                                std::string("NetworkManager CheckNetworkConnection: NotReachable")),
              2);
}

TEST_F(NetworkTest, ASuccessfulCheckWithoutALossBeforeSendsNothing) {
    StartServer(0);
    NetworkManager& network = StartManager();
    AwaitProbe();
    EXPECT_TRUE(network.CheckNetworkConnection(true));
    AwaitProbe();
    EXPECT_TRUE(network.CheckNetworkConnection(true));
    EXPECT_EQ(ReconnectEvents(), 0);
    EXPECT_EQ(noNetworkReactions, 0);
}

TEST_F(NetworkTest, OnlyAnOfflineCheckWithNoNetworkActionsRaisesTheReaction) {
    StartServer(100);
    NetworkManager& network = StartManager();
    AwaitProbe();
    EXPECT_FALSE(network.CheckNetworkConnection(false));
    EXPECT_EQ(noNetworkReactions, 0);
    EXPECT_TRUE(log.Contains("NetworkManager CheckNetworkConnection: NotReachable"));
    AwaitProbe();
    EXPECT_FALSE(network.CheckNetworkConnection(true));
    EXPECT_EQ(noNetworkReactions, 1);
}

TEST_F(NetworkTest, ARefusedConnectionCountsAsNoNetwork) {
    StartServer(0);
    NetworkManager& network = StartManager();
    server.Stop();
    AwaitProbe();
    // The answer is not checked here, because the first probe may have been served before the
    // stop. The second probe starts with the server gone.
    network.CheckNetworkConnection(false);
    AwaitProbe();
    EXPECT_FALSE(network.CheckNetworkConnection(false));
}

TEST_F(NetworkTest, ABlockedLoadWaitsForTheNetworkAndReportsTheLossOnce) {
    StartServer(3);
    NetworkManager& network = StartManager(true);
    for (int second = 0; second < 3; ++second) {
        AwaitProbe();
        EXPECT_FALSE(network.IsLoaded());
        // One long frame covers the retry interval, so the next probe starts without real waiting.
        // Three rounds use up the three 503 answers and the fourth request succeeds.
        frames.Step(1, Core::NetworkManager::BlockedLoadRetrySeconds);
    }
    AwaitProbe();
    EXPECT_TRUE(network.IsLoaded());
    EXPECT_EQ(noNetworkReactions, 1);
    EXPECT_EQ(requests.load(), 4);
}

TEST_F(NetworkTest, ADestroyedManagerIsNotCalledBackByItsProbe) {
    StartServer(0);
    NetworkManager& network = StartManager();
    network.Reachability().SetProbeUrl(server.Url("/slow"));
    AwaitProbe();
    network.CheckNetworkConnection(false);
    // Without a probe in flight, destroying the manager would prove nothing.
    ASSERT_TRUE(network.Reachability().IsProbing());
    Engine::DestroyImmediate(network.GameObject());
    frames.loop.Web().PumpUntilIdle(MaxProbeSeconds);
    frames.Step();
    EXPECT_EQ(frames.loop.Web().RunningCount(), 0u);
}
