// The adapters of services this build does not carry: each says so at start, and the events
// its mask lets through wait in its queue because it never reports itself ready.

#include "analytics/platforms/UnavailableAnalyticServicePlatforms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/RunContext.h"
#include "support/SteppedLoop.h"

namespace Tintora::AnalyticsTests {
namespace {

using Analytics::AnalyticsServicePlatform;

// One adapter with the exact error it should log and its answer about testers.
struct StubCase {
    std::string name;
    // AddComponent needs the concrete type at compile time, so each row names its own class in a
    // lambda and hands back the common base.
    std::function<AnalyticsServicePlatform&(Engine::SceneObject&)> add;
    std::string error;
    bool tracksTesters;
};

TEST(UnavailablePlatforms, SayTheirServiceIsNotBuiltInAndKeepTheirEvents) {
    Engine::RunContext run;
    TestSupport::SteppedLoop world;
    const std::vector<StubCase> cases = {
        {"Adjust",
         [](Engine::SceneObject& object) -> AnalyticsServicePlatform& {
             // The return type is spelled out on the lambda because a deduced one would drop the
             // reference to the component.
             return object.AddComponent<Analytics::AdjustAnalyticServicePlatform>();
         },
         "Insert SDK_ADJUST scriptable symbol in project settings", false},
        {"DeltaDNA",
         [](Engine::SceneObject& object) -> AnalyticsServicePlatform& {
             return object.AddComponent<Analytics::DeltaDNAAnalyticServicePlatform>();
         },
         "Insert SDK_DELTADNA scriptable symbol in project settings", true},
        {"Cloud",
         [](Engine::SceneObject& object) -> AnalyticsServicePlatform& {
             return object.AddComponent<Analytics::CloudAnalyticServicePlatform>();
         },
         "CloudAnalyticServicePlatform: the engine's cloud analytics is disabled in this build", false},
    };
    for (const StubCase& stub : cases) {
        // A new capture for each row keeps the other rows' errors out of the comparison. The loop
        // is shared, so adapters added by earlier rows are still there while later rows are
        // stepped.
        Engine::LogCapture log;
        AnalyticsServicePlatform& platform = stub.add(world.Create(stub.name));
        platform.RegisterEvent("tn_btn_click", {});
        platform.TryToInit();
        world.Step(3);
        // Compared as a whole list: the message must appear exactly once, even after three steps.
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{stub.error}) << stub.name;
        EXPECT_FALSE(platform.IsInited()) << stub.name;
        // The event is still queued after the steps, so it was neither sent nor dropped.
        EXPECT_EQ(platform.QueuedEventCount(), 1u) << stub.name;
        EXPECT_EQ(platform.CanTesterBeTracked(), stub.tracksTesters) << stub.name;
    }
}

}  // namespace
}  // namespace Tintora::AnalyticsTests
