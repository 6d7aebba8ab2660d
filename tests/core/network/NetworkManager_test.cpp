/*
 * Checks how the network manager answers connection checks, reports a reconnection to analytics
 * and, if told to, holds back its own loading while offline. The fixture puts the manager beside a
 * fake analytics component on one object, and a scripted status decides whether the network is
 * there. Tests set that status first, then call the check or step frames, and read the result from
 * the answer, the recorded analytics calls, the log and a counter on the no-network event. The
 * status must be set before StartManager when the load itself is to meet it.
 */
#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include "core/network/NetworkManager.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Log.h"
#include "support/ScriptedNetworkStatus.h"
#include "support/SteppedLoop.h"

using namespace Tintora;
using Core::NetworkManager;

namespace {

constexpr const char* ReconnectCall = "CustomEvent tn_network_reconnect 0";
constexpr const char* NotReachableLine = "NetworkManager CheckNetworkConnection: NotReachable";

class NetworkTest : public ::testing::Test {
protected:
    NetworkManager& StartManager(bool blockLoading = false) {
        Engine::SceneObject& object = frames.Create("Services");
        // The object stays inactive until the blocking flag and the listener are in place;
        // otherwise the manager could start with the default flag, or raise its event before
        // anyone listens.
        object.SetActive(false);
        analytics = &object.AddComponent<Analytics::FakeAnalyticsManager>();
        manager = &object.AddComponent<NetworkManager>();
        manager->_blockLoadingWithoutInternet = blockLoading;
        manager->NoNetworkOnCheck.AddListener([this] { ++noNetworkReactions; });
        object.SetActive(true);
        // Runs the first frame, so tests see the manager after its start and, if nothing blocks
        // it, already loaded.
        frames.Step();
        return *manager;
    }

    int ReconnectEvents() const {
        // Matches the whole recorded text, so a reconnect call with another value would not be
        // counted.
        return static_cast<int>(std::ranges::count(analytics->Calls(), std::string(ReconnectCall)));
    }

    Engine::LogCapture log;
    // Declared before the loop, and so destroyed after it: the status is still there while the
    // loop and its objects go away.
    TestSupport::ScriptedNetworkStatus network{true};
    TestSupport::SteppedLoop frames;
    Analytics::FakeAnalyticsManager* analytics = nullptr;
    NetworkManager* manager = nullptr;
    int noNetworkReactions = 0;
};

}  // namespace

TEST_F(NetworkTest, TwoFailedChecksThenASuccessfulOneSendOneReconnectEvent) {
    NetworkManager& manager = StartManager();
    EXPECT_TRUE(log.Contains("NetworkManager: Load"));
    EXPECT_TRUE(manager.IsLoaded());

    std::vector<bool> answers;
    // The two failures record one loss; the first success sends the event and clears the loss, so
    // the second success sends nothing.
    for (bool available : {false, false, true, true}) {
        network.available = available;
        answers.push_back(manager.CheckNetworkConnection(false));
    }
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(ReconnectEvents(), 1);
    EXPECT_FALSE(manager.ConnectionLost());
    // The log has a line for each failed check, unlike the event, which is sent per loss.
    EXPECT_EQ(std::ranges::count(log.Messages(Engine::LogLevel::Info), std::string(NotReachableLine)), 2);

    // A second loss is reported again at its own reconnection.
    network.available = false;
    manager.CheckNetworkConnection(false);
    network.available = true;
    manager.CheckNetworkConnection(false);
    EXPECT_EQ(ReconnectEvents(), 2);
}

TEST_F(NetworkTest, ASuccessfulCheckWithoutALossBeforeSendsNothing) {
    NetworkManager& manager = StartManager();
    EXPECT_TRUE(manager.CheckNetworkConnection(true));
    EXPECT_TRUE(manager.CheckNetworkConnection(true));
    EXPECT_EQ(ReconnectEvents(), 0);
    EXPECT_EQ(noNetworkReactions, 0);
}

TEST_F(NetworkTest, OnlyAnOfflineCheckWithNoNetworkActionsRaisesTheReaction) {
    network.available = false;
    // Starting offline without blocking neither raises the reaction nor waits; only the check with
    // true below does.
    NetworkManager& manager = StartManager();
    EXPECT_FALSE(manager.CheckNetworkConnection(false));
    EXPECT_EQ(noNetworkReactions, 0);
    EXPECT_TRUE(log.Contains(NotReachableLine));
    EXPECT_FALSE(manager.CheckNetworkConnection(true));
    EXPECT_EQ(noNetworkReactions, 1);
}

TEST_F(NetworkTest, ABlockedLoadWaitsForTheNetworkAndReportsTheLossOnce) {
    network.available = false;
    NetworkManager& manager = StartManager(true);
    for (int second = 0; second < 3; ++second) {
        EXPECT_FALSE(manager.IsLoaded());
        frames.Step(1, Core::NetworkManager::BlockedLoadRetrySeconds);
    }
    EXPECT_FALSE(manager.IsLoaded());
    // Only the difference matters, so the test doesn't depend on how often the status was asked
    // during start and retries.
    const int asksWhileOffline = network.asks;
    network.available = true;
    frames.Step(1, Core::NetworkManager::BlockedLoadRetrySeconds);
    EXPECT_TRUE(manager.IsLoaded());
    // The start and all retries while offline raised the reaction once between them, not once per
    // try.
    EXPECT_EQ(noNetworkReactions, 1);
    EXPECT_EQ(network.asks, asksWhileOffline + 1);
    // The loader is told nothing more once loaded.
    frames.Step(3, Core::NetworkManager::BlockedLoadRetrySeconds);
    EXPECT_EQ(network.asks, asksWhileOffline + 1);
}

TEST_F(NetworkTest, ABlockedLoadWithANetworkLoadsAtOnce) {
    NetworkManager& manager = StartManager(true);
    // Loaded after the single frame in StartManager, with no retry interval to wait for.
    EXPECT_TRUE(manager.IsLoaded());
    EXPECT_EQ(noNetworkReactions, 0);
}
