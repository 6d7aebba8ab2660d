/*
 * Sends messages by name to scene objects and checks which components receive them. A listener
 * ties names to its methods in Awake, SendMessage calls the matching ones on the given object, and
 * its result tells whether there was a receiver.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Messages.h"
#include "support/SteppedLoop.h"

using namespace Engine;

namespace {

class PermissionListener : public Component {
public:
    void Awake() override {
        RegisterMessage("OnPermissionResult", &PermissionListener::OnPermissionResult);
        RegisterMessage("Ping", &PermissionListener::Ping);
    }
    std::vector<std::string> results;
    int pings = 0;

private:
    void OnPermissionResult(const std::string& result) { results.push_back(result); }
    void Ping() { ++pings; }
};

}  // namespace

TEST(Messages, ReachEveryComponentThatRegisteredTheName) {
    TestSupport::SteppedLoop world;
    SceneObject& bridge = world.Create("AndroidBridge");
    auto& first = bridge.AddComponent<PermissionListener>();
    auto& second = bridge.AddComponent<PermissionListener>();
    EXPECT_TRUE(SendMessage(bridge, "OnPermissionResult", "granted"));
    // Ping was registered with a method that takes no argument, so the text is dropped and the
    // call still counts as received.
    EXPECT_TRUE(SendMessage(bridge, "Ping", "ignored"));
    // With no argument given, a method that expects a string gets an empty one, hence the "" in
    // the results.
    EXPECT_TRUE(SendMessage(bridge, "OnPermissionResult"));
    EXPECT_EQ(first.results, (std::vector<std::string>{"granted", ""}));
    EXPECT_EQ(second.results, first.results);
    EXPECT_EQ(second.pings, 1);
}

TEST(Messages, NoReceiverIsAnError) {
    TestSupport::SteppedLoop world;
    SceneObject& bridge = world.Create("AndroidBridge");
    bridge.AddComponent<PermissionListener>();
    SceneObject& inactive = world.Create("Inactive");
    inactive.AddComponent<PermissionListener>();
    // Deactivated only after AddComponent, so Awake has run and Ping is registered. The refusal
    // below therefore comes from the inactive object, not from a missing name.
    inactive.SetActive(false);
    LogCapture log;
    EXPECT_FALSE(SendMessage(bridge, "OnShareResult", "ok"));
    EXPECT_FALSE(SendMessage(inactive, "Ping"));
    EXPECT_TRUE(log.Contains("SendMessage OnShareResult has no receiver!"));
    EXPECT_TRUE(log.Contains("SendMessage Ping has no receiver!"));
    EXPECT_EQ(log.Records().front().contextName, "AndroidBridge");
}
