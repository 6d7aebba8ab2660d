/*
 * Checks the components that carry remote variables into the game: two write them into the fields
 * of a Badge, and a tracker sends one as an analytics event. The fixture binds fake services to
 * the ServiceLocator and steps simulated frames, which drive the components' waits. A test adds a
 * component, fills in its public fields and then steps, because the components do their first work
 * during a step. Results are read from the badge, the captured log, the list of raised events or
 * the calls the fake analytics recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/remote/IRemoteTarget.h"
#include "core/remote/RemoteComponent.h"
#include "core/remote/RemoteVarAnalyticsTracker.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Log.h"
#include "support/FakeRemoteConfigManager.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tintora::Analytics::FakeAnalyticsManager;
using Tintora::Analytics::IAnalyticsManager;
using Tintora::Core::FakeRemoteConfigManager;
using Tintora::Core::IRemoteConfigManager;
using Tintora::Core::RemoteFieldByName;
using Tintora::Core::RemoteJsonObject;
using Tintora::Core::RemoteVarAnalyticsTracker;
using Tintora::Core::ServiceLocator;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace Tintora::CoreTests {

#define TINTORA_BADGE_TIER_MEMBERS(X) X(Low, 0) X(Middle, 1) X(High, 2)
// Remote values name a tier by number or by name: 2 gives High, and "middle" gives Middle although
// the case differs.
TINTORA_ENUM(BadgeTier, TINTORA_BADGE_TIER_MEMBERS)

struct BadgeFields {
    // Starts at 1 rather than 0, so a target wrongly overwritten with a zero value would show up
    // in the tests that expect no change.
    int coins = 1;
    bool vip = false;
    BadgeTier tier = BadgeTier::Low;
    std::string title = "plain";
    // The order here is the order of the keys in the JSON text that the tests compare whole.
    TINTORA_RECORD(BadgeFields, coins, vip, tier, title)
};

// A target whose fields remote variables replace.
class Badge : public Engine::Component, public Core::RemoteTargetFields<BadgeFields> {};

}  // namespace Tintora::CoreTests

namespace {

using Tintora::CoreTests::Badge;
using Tintora::CoreTests::BadgeTier;

// The shortest wait tested, 0.1 s, is two of these frames.
constexpr double FrameSeconds = 0.05;
constexpr const char* MissingManagerWarning =
    "ServiceLocator: The requested service is not registered Tintora.Core.IRemoteConfigManager";

class RemoteComponents : public ::testing::Test {
protected:
    // Loaded when the test says so (not by its own start step).
    FakeRemoteConfigManager& BindRemote(bool loaded) {
        auto& remote = frames.Create("Remote").AddComponent<FakeRemoteConfigManager>();
        remote.MarkAsLoadedByLoader();
        ServiceLocator::Bind<IRemoteConfigManager>(&remote);
        if (loaded) remote.Load();
        return remote;
    }
    FakeAnalyticsManager& BindAnalytics() {
        auto& analytics = frames.Create("Analytics").AddComponent<FakeAnalyticsManager>();
        ServiceLocator::Bind<IAnalyticsManager>(&analytics);
        return analytics;
    }
    // The Badge must already be on the object, because the target is looked up here. The handlers
    // write to the fixture's list, so a test sees which of the two events came and how often.
    RemoteJsonObject& JsonObjectOn(Engine::SceneObject& object, std::string var) {
        auto& json = object.AddComponent<RemoteJsonObject>();
        json.targetComponent = object.GetComponent<Badge>();
        json.RemoteConfigVar = std::move(var);
        json.valueLoadedSuccess.Subscribe([this] { events.push_back("success"); });
        json.valueLoadedNull.Subscribe([this] { events.push_back("null"); });
        return json;
    }
    // Rounds instead of truncating, since a quotient of two decimal fractions can land just below
    // a whole number and would lose a frame. One second is 20 frames.
    void StepSeconds(double seconds) { frames.Step(static_cast<int>(std::lround(seconds / FrameSeconds)), FrameSeconds); }

    // Declared before the loop and so destroyed after it: the capture still exists while the scene
    // objects are torn down.
    LogCapture log;
    TestSupport::SteppedLoop frames;
    std::vector<std::string> events;
};

TEST_F(RemoteComponents, AJsonObjectWaitsForTheServiceThenFollowsEveryUpdate) {
    Engine::SceneObject& object = frames.Create("Badge");
    Badge& badge = object.AddComponent<Badge>();
    RemoteJsonObject& json = JsonObjectOn(object, "badge");
    // Nothing is bound during these seconds, yet the missing service is reported once and not at
    // every check.
    StepSeconds(5.0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(MissingManagerWarning));

    FakeRemoteConfigManager& remote = BindRemote(false);
    remote.SetValue("badge", R"({"coins": 7, "tier": 2})");
    StepSeconds(10.0);
    // The service is bound and holds a value, but it is not loaded, so the badge keeps its
    // default.
    EXPECT_EQ(badge.Fields().coins, 1);
    remote.Load();
    // The gaps between the checks have grown during the long wait, so the loaded service may be
    // noticed much later than the next frame.
    StepSeconds(60.0);
    EXPECT_EQ(badge.Fields().coins, 7);
    EXPECT_EQ(badge.Fields().tier, BadgeTier::High);
    EXPECT_EQ(json.RemoteValue(), R"({"coins": 7, "tier": 2})");
    EXPECT_THAT(events, ElementsAre("success"));

    // Names the title alone. The coins stay at 7 from the value before, so an update merges into
    // the target and does not reset it.
    remote.SetValue("badge", R"({"title": "gold"})");
    remote.UpdateRemoteConfig();
    EXPECT_EQ(badge.Fields().title, "gold");
    EXPECT_EQ(badge.Fields().coins, 7);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST_F(RemoteComponents, AJsonObjectLeavesTheTargetAloneOnAnEmptyOrBadValue) {
    struct Case {
        const char* value;
        std::vector<std::string> events;
        size_t errors;
    };
    // An empty value raises the null event without an error. A wrong type or broken text logs one
    // error and raises neither event. An unknown key is skipped and still counts as success.
    const Case cases[] = {
        {"", {"null"}, 0},
        {R"({"coins": "many"})", {}, 1},
        {"not json", {}, 1},
        {R"({"unknown": 3})", {"success"}, 0},
    };
    FakeRemoteConfigManager& remote = BindRemote(true);
    Engine::SceneObject& object = frames.Create("Badge");
    Badge& badge = object.AddComponent<Badge>();
    JsonObjectOn(object, "badge");
    // The service is loaded already, so one frame is enough for the component to start listening.
    // What this first read raises is cleared at the head of the loop.
    frames.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        events.clear();
        log.Clear();
        remote.SetValue("badge", c.value);
        remote.UpdateRemoteConfig();
        // The badge is shared by all the cases, so a value that slipped through in one of them
        // would also fail those after it.
        EXPECT_EQ(badge.Fields().coins, 1);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    }
}

TEST_F(RemoteComponents, ARemovedTargetIsSkippedAndADestroyedComponentStopsListening) {
    FakeRemoteConfigManager& remote = BindRemote(true);
    remote.SetValue("badge", R"({"coins": 3})");
    // The component and its target sit on different objects, so that each can be destroyed without
    // the other.
    Engine::SceneObject& object = frames.Create("Json");
    Engine::SceneObject& target = frames.Create("Target");
    auto& json = object.AddComponent<RemoteJsonObject>();
    json.targetComponent = &target.AddComponent<Badge>();
    json.RemoteConfigVar = "badge";
    frames.Step();
    // Proves that a handler was there, which gives the count of zero further down its meaning.
    EXPECT_EQ(remote.ConfigUpdated().Count(), 1u);

    Engine::DestroyImmediate(target);
    remote.UpdateRemoteConfig();
    // The component still listens and takes the new text; only the write to the vanished target is
    // left out.
    EXPECT_EQ(json.RemoteValue(), R"({"coins": 3})");

    Engine::DestroyImmediate(object);
    EXPECT_EQ(remote.ConfigUpdated().Count(), 0u);
    remote.UpdateRemoteConfig();
}

TEST_F(RemoteComponents, TheWaitForTheServiceBacksOff) {
    FakeRemoteConfigManager& remote = BindRemote(false);
    remote.SetValue("badge", R"({"coins": 9})");
    Engine::SceneObject& object = frames.Create("Badge");
    Badge& badge = object.AddComponent<Badge>();
    JsonObjectOn(object, "badge");
    // Checks after 0.1, 0.3, 0.7 and 1.5 s; loaded at 1.0 s it is seen at the check of 1.5 s.
    StepSeconds(1.0);
    remote.Load();
    // This makes 1.4 s, between the checks at 0.7 and 1.5 s, so the load at 1.0 s has not been
    // noticed yet.
    StepSeconds(0.4);
    EXPECT_EQ(badge.Fields().coins, 1);
    // At 1.6 s the check of 1.5 s has passed. The gaps so far were 0.1, 0.2, 0.4 and 0.8 s, each
    // twice the one before.
    StepSeconds(0.2);
    EXPECT_EQ(badge.Fields().coins, 9);
    // A bound service that is merely not loaded is waited for silently; the warning belongs to a
    // service that is not registered.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(RemoteComponents, AFieldByNameSetsEachFieldFromItsOwnVariable) {
    struct Case {
        const char* field;
        const char* value;
        std::string expectedJson;
        size_t errors;
    };
    // An empty value and an unknown field change nothing and log nothing. Text that does not fit
    // the field's type changes nothing either but logs one error, as with "many" for coins or
    // "Highest" for the tier.
    const Case cases[] = {
        {"coins", "42", R"({"coins":42,"vip":false,"tier":0,"title":"plain"})", 0},
        {"vip", "true", R"({"coins":1,"vip":true,"tier":0,"title":"plain"})", 0},
        {"tier", "middle", R"({"coins":1,"vip":false,"tier":1,"title":"plain"})", 0},
        {"tier", "2", R"({"coins":1,"vip":false,"tier":2,"title":"plain"})", 0},
        {"title", "gold", R"({"coins":1,"vip":false,"tier":0,"title":"gold"})", 0},
        {"coins", "", R"({"coins":1,"vip":false,"tier":0,"title":"plain"})", 0},
        {"missing", "5", R"({"coins":1,"vip":false,"tier":0,"title":"plain"})", 0},
        {"coins", "many", R"({"coins":1,"vip":false,"tier":0,"title":"plain"})", 1},
        {"tier", "Highest", R"({"coins":1,"vip":false,"tier":0,"title":"plain"})", 1},
    };
    FakeRemoteConfigManager& remote = BindRemote(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value);
        remote.SetValue("var", c.value);
        // A fresh badge for each case starts from the defaults, so the expected text differs from
        // them in one field at most.
        Engine::SceneObject& object = frames.Create("Badge");
        Badge& badge = object.AddComponent<Badge>();
        auto& byName = object.AddComponent<RemoteFieldByName>();
        byName.targetComponent = &badge;
        byName.remoteVars = {{c.field, "var"}};
        log.Clear();
        frames.Step();
        EXPECT_EQ(badge.ToJsonText(), c.expectedJson);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
        Engine::DestroyImmediate(object);
    }
}

TEST_F(RemoteComponents, AJsonObjectLogsItsTargetAsJson) {
    Engine::SceneObject& object = frames.Create("Badge");
    object.AddComponent<Badge>().MutableFields().coins = 4;
    // No frame has run and no service is bound: the text is built from the target's current fields
    // and does not depend on a remote value.
    JsonObjectOn(object, "badge").ParseObjectToJsonInLog();
    EXPECT_TRUE(log.Contains(R"(RemoteJsonObject: Badge {"coins":4,"vip":false,"tier":0,"title":"plain"})"));
}

TEST_F(RemoteComponents, TheTrackerReportsTheValueAndEachUpdate) {
    FakeAnalyticsManager& analytics = BindAnalytics();
    FakeRemoteConfigManager& remote = BindRemote(true);
    remote.SetValue("ab_group", "B");
    auto& tracker = frames.Create("Tracker").AddComponent<RemoteVarAnalyticsTracker>();
    tracker.RemoteVarName = "ab_group";
    tracker.AnalyticsEvent = "tn_ab_group";
    frames.Step();
    // An empty value does not suppress the event; it is reported as -1.
    remote.SetValue("ab_group", "");
    remote.UpdateRemoteConfig();
    EXPECT_THAT(analytics.Calls(),
                ElementsAre("CustomEvent tn_ab_group 0 pr_content_id=B", "CustomEvent tn_ab_group 0 pr_content_id=-1"));
}

// The expected calls are compared only when analytics is bound, so they are left empty in the
// other rows.
struct TrackerGivingUpCase {
    const char* name;
    bool analytics;
    bool remoteBound;
    std::vector<std::string> calls;
    size_t warnings;
};
// Missing analytics alone gives no warning, while a missing remote service gives one. A service
// that never loads still leads to one event, with -1 for the value, when the tracker gives up.
const TrackerGivingUpCase TrackerGivingUpCases[] = {
    {"no analytics", false, true, {}, 0},
    {"no services", false, false, {}, 1},
    {"remote not loaded", true, true, {"CustomEvent tn_ab_group 0 pr_content_id=-1"}, 0},
};

// Each case is a test, and so a run, of its own.
class TrackerGivingUp : public RemoteComponents, public ::testing::WithParamInterface<TrackerGivingUpCase> {};

TEST_P(TrackerGivingUp, AfterTenSeconds) {
    const TrackerGivingUpCase& c = GetParam();
    SCOPED_TRACE(c.name);
    log.Clear();
    FakeAnalyticsManager* analytics = c.analytics ? &BindAnalytics() : nullptr;
    // Bound but never loaded, so the tracker uses up its tries.
    if (c.remoteBound) BindRemote(false);
    Engine::SceneObject& object = frames.Create("Tracker");
    auto& tracker = object.AddComponent<RemoteVarAnalyticsTracker>();
    tracker.RemoteVarName = "ab_group";
    tracker.AnalyticsEvent = "tn_ab_group";
    // Half a second past the ninth try, so the count does not depend on the frame in which a try
    // falls.
    StepSeconds(9.5);
    EXPECT_EQ(tracker.TryCount(), 9);
    // After 19.5 s in all, a tracker that never gave up would have passed its limit; the count has
    // to stay there.
    StepSeconds(10.0);
    EXPECT_EQ(tracker.TryCount(), RemoteVarAnalyticsTracker::MaxRetries);
    if (analytics) {
        EXPECT_EQ(analytics->Calls(), c.calls);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    Engine::DestroyImmediate(object);
}

INSTANTIATE_TEST_SUITE_P(RemoteComponents, TrackerGivingUp, ::testing::ValuesIn(TrackerGivingUpCases));


}  // namespace
