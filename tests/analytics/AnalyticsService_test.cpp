// The analytics service over recording platforms: the platforms made per store entry, the order
// of a report's own keys, the general parameters and the caller's, the queue of custom events
// before the service is loaded, and the typed reports' keys.

#include "analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analytics/platform/RecordingPlatform.h"
#include "core/contracts/IConsentStatus.h"
#include "core/services/Service.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/RunContext.h"
#include "engine/SceneObject.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

namespace Tintora::AnalyticsTests {

// A consent gate whose answer the test gives.
class ConsentGate final : public Tintora::Core::Service, public Tintora::Consent::IConsentStatus {
    TINTORA_LOCATOR_CLASS(Tintora::AnalyticsTests::ConsentGate)
    TINTORA_SERVICE_BIND(Tintora::Consent::IConsentStatus)
public:
    Tintora::Consent::ConsentAnswer Answer() const override { return _answer; }
    Engine::EventSource<Tintora::Consent::ConsentAnswer>& AnswerChanged() override { return _changed; }
    // The answer is stored before the event is raised, so a handler that reads Answer() instead of
    // its argument already sees the new value.
    void Give(Tintora::Consent::ConsentAnswer answer) {
        _answer = answer;
        _changed.Raise(answer);
    }

private:
    // The gate starts at Pending, so a service bound to it holds its events until a test calls
    // Give.
    Tintora::Consent::ConsentAnswer _answer = Tintora::Consent::ConsentAnswer::Pending;
    Engine::EventSource<Tintora::Consent::ConsentAnswer> _changed;
};

}  // namespace Tintora::AnalyticsTests

namespace AnalyticsTests {
namespace {

using Tintora::CURRENCY;
using Tintora::PLACE;
using Tintora::Analytics::AnalyticsEvent;
using Tintora::Analytics::AnalyticsParameters;
using Tintora::Analytics::AnalyticsService;
using Tintora::Analytics::AnalyticsValue;

constexpr const char* TemplateA = "Tests/Analytics/A";
constexpr const char* TemplateB = "Tests/Analytics/B";
// This address is registered too, but its prefab makes an object without a platform component,
// which is how loading meets a template it can't use.
constexpr const char* TemplateWithoutPlatform = "Tests/Analytics/Bare";

// The templates go into the JSON array as they are, so the caller brings the quotes and commas.
// StoreEntry(3, "\"Tests/Analytics/A\"") gives a Store of 3 and an array of one address, and an
// empty text gives an empty array.
std::string StoreEntry(int store, const std::string& templates) {
    return R"({"Store":)" + std::to_string(store) + R"(,"AnalyticsPlatformConfigTemplates":[)" + templates + "]}";
}
const std::string GooglePlay = std::to_string(static_cast<int>(Tintora::STORE::GooglePlay));

using Tintora::Consent::ConsentAnswer;
using Tintora::AnalyticsTests::ConsentGate;

// Keeps each test on its own asset folder and stepped loop. CreateService writes a configuration
// there, Load makes platforms through the prefabs registered in the constructor, and Sent reads
// what a platform recorded.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    AnalyticsServiceTest() {
        Engine::Resources::SetRoot(temp.Path() / "assets");
        auto& prefabs = world.loop.PrefabRegistry();
        for (const char* address : {TemplateA, TemplateB}) {
            // The lambda keeps this and the address pointer. Both outlive the registry's use of
            // them, since the world is a member of the fixture and the addresses are string
            // constants.
            prefabs.Register(address, [this, address](Engine::SceneObject& parent) -> Engine::SceneObject& {
                // The object is named after the last part of the address, so "Tests/Analytics/A"
                // makes an object called "A". The tests tell platforms apart by that name.
                auto& root = parent.CreateChild(std::string(address).substr(std::string(address).rfind('/') + 1));
                // The component belongs to its scene object, and the list holds plain pointers in
                // the order of creation. An index into platforms is therefore the creation order
                // across all store entries.
                platforms.push_back(&root.AddComponent<RecordingPlatform>());
                return root;
            });
        }
        prefabs.Register(TemplateWithoutPlatform,
                         [](Engine::SceneObject& parent) -> Engine::SceneObject& { return parent.CreateChild("Bare"); });
    }
    // A destructor body runs before the members are destroyed, so the resource root already points
    // at the shipped assets when the temporary folder goes.
    ~AnalyticsServiceTest() override { Engine::Resources::SetRoot(TINTORA_ASSETS_DIR); }

    // Leaves the service bound and resolved but not loaded, which the queue test needs. Anything
    // the service should find through the locator has to be bound before this call. The stores
    // text is one or more StoreEntry results joined by commas.
    AnalyticsService& CreateService(const std::string& stores) {
        const auto path = temp.Path() / "assets" / "ServiceConfigs" / "AnalyticsService.json";
        Engine::Files::CreateDirectories(path.parent_path());
        // A failed write is recorded as a test failure but doesn't stop the helper, because a
        // function that returns a reference can't use the ASSERT macros.
        EXPECT_TRUE(Engine::Files::WriteTextAtomic(path, R"({"Stores":[)" + stores + "]}"));
        Engine::Resources::SetRoot(temp.Path() / "assets");
        auto& service = world.Create("Analytics").AddComponent<AnalyticsService>();
        service.MarkAsLoadedByLoader();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(service);
        Tintora::Core::ServiceLocator::ResolveServicesInComponent(service, true);
        return service;
    }
    // By default the configuration has one entry for store 3, the store this build runs as, with
    // template A. Tests that need no special setup therefore get exactly one platform at index 0.
    AnalyticsService& LoadedService(const std::string& stores = StoreEntry(3, "\"" + std::string(TemplateA) + "\"")) {
        AnalyticsService& service = CreateService(stores);
        service.Load();
        return service;
    }
    // Steps the loop once before reading, so events that wait for a step have left the queue. The
    // result refers to the platform's live list and also shows events recorded later. An index
    // without a platform throws from at().
    const std::vector<AnalyticsEvent>& Sent(size_t platform = 0) {
        world.Step();
        return platforms.at(platform)->tracked;
    }

    Engine::RunContext run;
    TestSupport::TempDir temp;
    TestSupport::SteppedLoop world;
    // Declared after world because it takes world's clock. Members are destroyed in reverse order,
    // so the clock stops being the current one before the world that owns it is gone.
    Engine::ScopedCurrentClock clock{world.clock};
    Engine::LogCapture log;
    std::vector<RecordingPlatform*> platforms;
};

TEST_F(AnalyticsServiceTest, EveryEntryOfTheBuildsStoreMakesItsPlatformsInOrderAndTheOthersNone) {
    // The entries are A for store 3, B for store 2 and B for store 3. Only the first and third
    // match the build, so two platforms are expected, while ignoring the store would give three.
    LoadedService(StoreEntry(3, "\"" + std::string(TemplateA) + "\"") + "," + StoreEntry(2, "\"" + std::string(TemplateB) + "\"") +
                  "," + StoreEntry(3, "\"" + std::string(TemplateB) + "\""));
    // An ASSERT, because the lines below index the list and must not run when it is shorter.
    ASSERT_EQ(platforms.size(), 2u);
    EXPECT_EQ(platforms[0]->GameObject().Name(), "A");
    EXPECT_EQ(platforms[1]->GameObject().Name(), "B");
    for (RecordingPlatform* platform : platforms) EXPECT_EQ(platform->initCalls, 1);
    EXPECT_TRUE(log.Contains("AnalyticsService: A added to list of analytics platforms"));
}

TEST_F(AnalyticsServiceTest, AnEntryThatCantMakeAPlatformIsLoggedAndLoadingGoesOn) {
    // The first entry has no templates and only logs. The second begins with an empty address, so
    // the A behind it isn't made. The third makes Bare, which has no platform, and still goes on
    // to B. One platform is left out of three entries.
    AnalyticsService& service = LoadedService(StoreEntry(3, "") + "," + StoreEntry(3, "\"\",\"" + std::string(TemplateA) + "\"") +
                                              "," + StoreEntry(3, "\"" + std::string(TemplateWithoutPlatform) + "\",\"" +
                                                                      std::string(TemplateB) + "\""));
    EXPECT_TRUE(service.IsLoaded());
    ASSERT_EQ(service.Platforms().size(), 1u) << "an empty template ends its entry; a bare one is left aside";
    EXPECT_EQ(service.Platforms()[0]->GameObject().Name(), "B");
    EXPECT_TRUE(log.Contains("AnalyticsService::Load - Store GooglePlay added but hasn't any config"));
    EXPECT_TRUE(log.Contains("AnalyticsService::Load - can't get component with analytics platform for Bare"));
}

TEST_F(AnalyticsServiceTest, ALoadingStepSendsItsTimeAsTheAmountAndNotItsNumber) {
    // The arguments are step 3 and time 1200. The whole parameter map is compared below, so the 3
    // turning up under any key would fail the test just as a wrong amount would.
    LoadedService().LoadingStep(3, 1200);
    const auto& sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].EventKey, "tn_loading_step");
    EXPECT_EQ(sent[0].Parameters, (AnalyticsParameters{{"pr_amount", std::string("1200")}}));
}

TEST_F(AnalyticsServiceTest, AnOwnKeyBeatsAGeneralParameterWhichBeatsTheCallers) {
    AnalyticsService& service = LoadedService();
    // Competes with the event's own amount. CustomEvent passes 7 for the same key, and the 7 has
    // to win over this 999.
    service.SetGeneralParameterToAllEvents("pr_amount", std::string("999"));
    service.SetGeneralParameterToAllEvents("pr_ab_marker", std::string("A"));
    // Setting a general parameter again replaces its value. The marker goes from A to B, and B
    // then also wins over the "caller" value given with the event.
    service.SetGeneralParameterToAllEvents("pr_ab_marker", std::string("B"));
    // The content id has no rival among the event's own keys or the general parameters, so it
    // shows that the caller's values get through where nothing overrides them.
    service.CustomEvent("tn_x", 7, {{"pr_ab_marker", std::string("caller")}, {"pr_content_id", std::string("cat")}});
    const auto& sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Parameters, (AnalyticsParameters{{"pr_amount", std::string("7")},
                                                       {"pr_ab_marker", std::string("B")},
                                                       {"pr_content_id", std::string("cat")}}));
}

TEST_F(AnalyticsServiceTest, CustomEventsBeforeTheLoadWaitAndLeaveInOrderOnceItIsLoaded) {
    Engine::Log::SetDebugBuild(true);
    AnalyticsService& service = CreateService(StoreEntry(3, "\"" + std::string(TemplateA) + "\""));
    AnalyticsParameters callers{{"pr_content_id", std::string("first")}};
    service.CustomEvent("one", 1, callers);
    callers["pr_content_id"] = std::string("changed");  // the queue keeps its own copy
    service.CustomEvent("two", 2, {});
    service.CustomEvent("three", 3, {});
    // Steps alone release nothing while the service is not loaded, so all three events must still
    // be queued after them.
    world.Step(3);
    EXPECT_EQ(service.QueuedCustomEventCount(), 3u);

    service.Load();
    // Sending this one directly would put it ahead of "one", "two" and "three". It has to join the
    // end of the queue, although the service is already loaded.
    service.CustomEvent("behind", 4, {});  // loaded, but the queue still holds events
    // This step empties the queue, so "after" is reported with nothing waiting and still has to
    // come last.
    world.Step();
    service.CustomEvent("after", 5, {});
    const auto& sent = Sent();
    std::vector<std::string> keys;
    for (const AnalyticsEvent& event : sent) keys.push_back(event.EventKey);
    EXPECT_EQ(keys, (std::vector<std::string>{"one", "two", "three", "behind", "after"}));
    EXPECT_EQ(sent[0].pr_content_id(), "first");
    int waits = 0;
    for (const std::string& line : log.Messages()) {
        // The comparison adds 1 for each matching line and 0 otherwise. Three events were queued
        // before loading, so a routine started for each event would give more than one match.
        waits += line == "AnalyticsService: Started waiting for the service to load to send the event in order.";
    }
    EXPECT_EQ(waits, 1) << "one waiting routine for the whole queue";
    // Takes back the switch made at the top. The checks in between are EXPECTs, which don't end
    // the test, so a failed one still leads here.
    Engine::Log::SetDebugBuild(false);
}

TEST_F(AnalyticsServiceTest, TypedReportsCarryTheirOwnKeysInTheirForms) {
    AnalyticsService& service = LoadedService();
    // No currency is given here, and the report still carries pr_currency, as an empty text. It
    // also sends pr_level as "-1" although the call names no level.
    service.ResourceAdd(std::nullopt, 5, "hint", "booster", PLACE::Shop, 12, {});
    service.ResourcesBalance(CURRENCY::Coins, 250, {});
    // The caller's pr_level collides with the report's own on purpose. The level 4 has to survive,
    // by the same precedence that custom events follow.
    service.LevelCompleted(4, "daily", 80, {{"pr_level", std::string("caller")}});
    const auto& sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].EventKey, "tn_resources_add");
    EXPECT_EQ(sent[0].Parameters, (AnalyticsParameters{{"pr_amount", std::string("5")},
                                                       {"pr_currency", std::string()},
                                                       {"pr_content_id", std::string("hint")},
                                                       {"pr_content_type", std::string("booster")},
                                                       {"pr_placement", std::string("Shop")},
                                                       {"pr_social_type", std::string("12")},
                                                       {"pr_level", std::string("-1")}}));
    EXPECT_EQ(sent[1].EventKey, "tn_resources_balance");
    // The balance of 250 travels under pr_social_type, and the next check makes sure that it isn't
    // sent under pr_balance_amount as well.
    EXPECT_EQ(sent[1].GetIntParameter(Tintora::Analytics::AnalyticsProperties::pr_social_type), 250);
    EXPECT_FALSE(sent[1].Parameters.contains("pr_balance_amount"));
    EXPECT_EQ(sent[1].pr_currency(), "Coins");
    EXPECT_EQ(sent[2].EventKey, "tn_level_completed");
    // The level is a 64-bit integer in this report, while the first report sends its pr_level as
    // text. Comparing with a typed AnalyticsValue pins down the kind of value as well as the
    // number.
    EXPECT_EQ(sent[2].Parameters.at("pr_level"), AnalyticsValue(int64_t{4}));
    EXPECT_EQ(sent[2].pr_level_score(), 80);
}

TEST_F(AnalyticsServiceTest, AdRevenueIsInvariantReachesOnlyTesterPlatformsInADevelopmentBuildAndNeverANaN) {
    AnalyticsService& service = LoadedService(StoreEntry(3, "\"" + std::string(TemplateA) + "\",\"" + std::string(TemplateB) + "\""));
    // Only the second platform accepts testers. Outside a development build the flag makes no
    // difference, so the first revenue reaches both platforms.
    platforms[1]->tracksTesters = true;
    service.AdRevenue("USD", 0.5, "house", "REWARDED", "BoosterHint");
    EXPECT_EQ(Sent(0).size(), 1u);
    // Sent(0) has already stepped the loop for both platforms, so the second list can be read
    // directly. The text has a point as its decimal separator.
    EXPECT_EQ(platforms[1]->tracked.at(0).pr_revenue(), "0.5");

    Engine::Log::SetDebugBuild(true);
    service.OnEnable();  // the development-build state is read when the service is enabled
    service.AdRevenue("USD", 1.25, "house", "REWARDED", "BoosterHint");
    // Follows a valid 1.25, so the second platform should end with two events, 0.5 and 1.25. A
    // third would mean that the NaN got through.
    service.AdRevenue("USD", std::numeric_limits<double>::quiet_NaN(), "house", "REWARDED", "BoosterHint");
    EXPECT_EQ(Sent(0).size(), 1u) << "a tester's revenue reaches only platforms that track testers";
    ASSERT_EQ(platforms[1]->tracked.size(), 2u) << "a revenue that is not a number is not reported";
    EXPECT_EQ(platforms[1]->tracked[1].pr_revenue(), "1.25");
    Engine::Log::SetDebugBuild(false);
}

TEST_F(AnalyticsServiceTest, ATutorialStepSendsTheWholeSecondsSinceThePreviousStep) {
    AnalyticsService& service = LoadedService();
    // There is no earlier step to measure from, so the first report gives the 2.9 seconds that
    // passed after loading, cut to 2.
    world.clock.AdvanceSeconds(2.9);
    service.TutorialStep("pick", {});
    // Measured from "pick", 10.2 seconds are cut to 10. Counting from the start would give 13, and
    // carrying over the 0.9 lost before would give 11, so both mistakes would show.
    world.clock.AdvanceSeconds(10.2);
    service.TutorialStep("fill", {});
    const auto& sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].pr_content_id(), "pick");
    EXPECT_EQ(sent[0].GetIntParameter(Tintora::Analytics::AnalyticsProperties::pr_amount), 2);
    EXPECT_EQ(sent[1].GetIntParameter(Tintora::Analytics::AnalyticsProperties::pr_amount), 10);
}

// With a consent gate in the run, nothing reaches a platform while the answer is pending: custom
// events and typed reports wait together in order and leave once consent is given; a refusal
// drops what waits and what comes after.
class AnalyticsConsentTest : public AnalyticsServiceTest {
protected:
    // Three reports while the answer is pending, the answer, then one more; what the platform got.
    std::vector<std::string> KeysSentAround(ConsentAnswer answer) {
        // The gate is bound before LoadedService, because CreateService resolves the service's
        // dependencies at once and has to find it.
        auto& gate = world.Create("Consent").AddComponent<ConsentGate>();
        Tintora::Core::ServiceLocator::BindServicesFromComponent(gate);
        service = &LoadedService();
        service->CustomEvent("tn_first", 1, {{"pr_content_id", std::string("cat")}});
        // A typed report stands between two custom events, so the order of the keys shows whether
        // both kinds share one queue.
        service->UserLevelAchieved(7, {});
        service->CustomEvent("tn_second", 2, {});
        world.Step(5);
        EXPECT_TRUE(Sent().empty()) << "the answer is pending";
        // The typed report counts as well, in spite of the method's name: two custom events and
        // one report make 3.
        EXPECT_EQ(service->QueuedCustomEventCount(), 3u);
        gate.Give(answer);
        // Gives the queue a step to act on the answer before the next event is reported, so
        // "tn_after" tests the settled state and not the wait.
        world.Step();
        service->CustomEvent("tn_after", 3, {});
        std::vector<std::string> keys;
        for (const AnalyticsEvent& event : Sent()) keys.push_back(event.EventKey);
        EXPECT_EQ(service->QueuedCustomEventCount(), 0u);
        return keys;
    }
    // Null until KeysSentAround has run. It is kept so that a test can read the drop count once
    // the helper has returned.
    AnalyticsService* service = nullptr;
};

TEST_F(AnalyticsConsentTest, GivenConsentSendsWhatWaitedInOrder) {
    EXPECT_EQ(KeysSentAround(ConsentAnswer::Given),
              (std::vector<std::string>{"tn_first", "tn_user_level", "tn_second", "tn_after"}));
    EXPECT_EQ(service->DroppedForConsentCount(), 0u);
    // The caller's parameters have to survive the wait along with the key.
    EXPECT_EQ(platforms[0]->tracked[0].pr_content_id(), "cat");
}

TEST_F(AnalyticsConsentTest, RefusedConsentDropsWhatWaitedAndWhatFollows) {
    EXPECT_TRUE(KeysSentAround(ConsentAnswer::Refused).empty());
    // Three waiting events and the later "tn_after" make 4. The log line below speaks of 3,
    // because it covers only what was waiting when the refusal came.
    EXPECT_EQ(service->DroppedForConsentCount(), 4u);
    EXPECT_TRUE(log.Contains("AnalyticsService: 3 events dropped, because consent was refused"));
}

}  // namespace
}  // namespace AnalyticsTests
