/*
 * Runs the Firebase configuration manager against a scripted backend through its cycle: wait for
 * the dependencies, fetch, activate, reload its own config, announce the update. Cycles are
 * started by loading, by request, by the timer or by a return from pause, and are judged by log
 * lines, analytics calls and the backend's counters. CreateManager has to come before the manager
 * or backend pointer is used, and the backend is scripted before the load it should affect. The
 * later tests add development overrides, which answer ahead of the remote values in a debug build
 * and which loading waits for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "RemoteConfigFakes.h"
#include "core/remote/DevelopmentRemoteConfigManager.h"
#include "core/remote/RemoteConfigManagerFirebase.h"
#include "core/services/ServiceLocator.h"
#include "core/standins/FakeAnalyticsManager.h"
#include "engine/Log.h"
#include "engine/io/Resources.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Engine::LogLevel;
using RemoteConfigTests::FakeFilesLoader;
using RemoteConfigTests::ScriptedBackend;
using Tintora::Analytics::FakeAnalyticsManager;
using Tintora::Analytics::IAnalyticsManager;
using Tintora::Core::ConfigVar;
using Tintora::Core::DevelopmentRemoteConfigManager;
using Tintora::Core::DevelopmentRemoteConfigSettings;
using Tintora::Core::DevRemoteConfigLoadStatus;
using Tintora::Core::IRemoteConfigManager;
using Tintora::Core::RemoteConfigDependencyStatus;
using Tintora::Core::RemoteConfigManagerFirebase;
using Tintora::Core::RemoteConfigReasons;
using Tintora::Core::RemoteConfigsStages;
using Tintora::Core::ServiceLocator;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Also the tolerance for measured times, since a wait can end only on a frame.
constexpr double FrameSeconds = 0.25;
constexpr const char* SettingsVar = "remote_config_settings";
constexpr const char* NotLoadedYet =
    "RemoteConfig: Load ServiceWithConfig failed: IRemoteConfigManager service is not loaded yet! Will be get blank "
    "or cached value from previous session.";

// The try count is the number of tries that did not succeed, so a stage that works at the first
// attempt reports 0.
std::string StageLine(const std::string& stage, const std::string& reason, int tryCount) {
    return "LoadingConfigs: stage: " + stage + " reason: " + reason + " try count: " + std::to_string(tryCount);
}

// The config asset of these tests (tests/core/data) names the remote variable SettingsVar.
class RemoteConfig : public ::testing::Test {
protected:
    // The root is switched before a test creates a manager, so the manager finds the config asset
    // of these tests.
    RemoteConfig() { Engine::Resources::SetRoot(TINTORA_SOURCE_DIR "/tests/core/data"); }
    // Both settings are global to the process and are put back for the tests that follow,
    // including the debug flag that DevelopmentOverrides turns on.
    ~RemoteConfig() override {
        Engine::Resources::SetRoot(TINTORA_ASSETS_DIR);
        Engine::Log::SetDebugBuild(false);
    }

    // Bound, resolved and loaded as the loader does.
    RemoteConfigManagerFirebase& CreateManager() {
        auto& created = frames.Create("RemoteConfig").AddComponent<RemoteConfigManagerFirebase>();
        auto scripted = std::make_unique<ScriptedBackend>();
        // Taken before ownership moves to the manager. The pointer does not own the backend and
        // must not be used once the manager is destroyed.
        backend = scripted.get();
        created.SetBackend(std::move(scripted));
        // Leaves the load to the test, so that frames can be stepped and the backend scripted
        // before the first cycle.
        created.MarkAsLoadedByLoader();
        ServiceLocator::Bind<IRemoteConfigManager>(&created);
        // The manager receives its services here, so a test that wants analytics binds it before
        // calling CreateManager.
        ServiceLocator::ResolveServicesInComponent(created, false);
        manager = &created;
        return created;
    }
    FakeAnalyticsManager& BindAnalytics() {
        auto& analytics = frames.Create("Analytics").AddComponent<FakeAnalyticsManager>();
        ServiceLocator::Bind<IAnalyticsManager>(&analytics);
        return analytics;
    }
    // Half a second is two frames; anything finer than a quarter of a second cannot be told apart.
    void StepSeconds(double seconds) { frames.Step(static_cast<int>(std::lround(seconds / FrameSeconds)), FrameSeconds); }
    double Now() { return frames.loop.FrameTime().GameTime(); }

    // In order of logging, three lines to a completed cycle: dependencies, fetching, activating.
    // Index 1 is therefore the first cycle's fetch and index 4 the second's.
    std::vector<std::string> StageLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : log.Messages(LogLevel::Info)) {
            if (line.starts_with("LoadingConfigs:")) lines.push_back(line);
        }
        return lines;
    }
    size_t RetryWarnings() const {
        size_t count = 0;
        // The comparison adds 1 for a line that contains the text and 0 for one that does not.
        for (const std::string& line : log.Messages(LogLevel::Warning)) count += line.find("trying again") != std::string::npos;
        return count;
    }

    // Declared ahead of the loop, so it outlives the loop and the objects in it.
    LogCapture log;
    TestSupport::SteppedLoop frames;
    RemoteConfigManagerFirebase* manager = nullptr;
    ScriptedBackend* backend = nullptr;
};

TEST_F(RemoteConfig, TheFirstCycleRunsItsStagesReportsThemAndThenLoads) {
    FakeAnalyticsManager& analytics = BindAnalytics();
    CreateManager();
    // Active before any fetch, as if kept from the last session. The fetched marker differs, so
    // the reports can show which of the two was read.
    backend->SetActive({{"ab_marker", "A"}});
    backend->remote = {{"ab_marker", "B"}, {"coins", "12"}};
    log.Clear();
    // No frame is stepped: with nothing to wait for, the entire cycle finishes inside this call.
    manager->Load();

    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_EQ(manager->CurrentStage(), RemoteConfigsStages::ConfigUpdateCompleted);
    EXPECT_EQ(manager->GetValue("coins"), "12");
    // The whole log is compared, order included. The config is read once before the cycle and
    // again after the activation, and both reads miss the variable because neither set of values
    // has it. The second read still finds the service not loaded, since loading completes only
    // after it.
    EXPECT_THAT(log.Messages(),
                ElementsAre("RemoteConfig Load", NotLoadedYet,
                            "RemoteConfig: Load ServiceWithConfig failed: can't find var remote_config_settings in "
                            "remote config",
                            StageLine("AwaitingDependencyFixes", "Loading", 0), StageLine("Fetching", "Loading", 0),
                            StageLine("Activating", "Loading", 0), NotLoadedYet,
                            "RemoteConfig: Load ServiceWithConfig failed: can't find var remote_config_settings in "
                            "remote config",
                            "FirebaseRemoteConfigManager LoadComplete",
                            "FirebaseRemoteConfigManager: installation token received"));
    // The marker as cached before the fetch, then the fresh one.
    EXPECT_THAT(analytics.Calls(),
                ElementsAre("SetGeneralParameter pr_ab_marker=A", "SetGeneralParameter pr_ab_marker_from_cache=1",
                            "LoadingConfigs AwaitingDependencyFixes Loading 0", "LoadingConfigs Fetching Loading 0",
                            "LoadingConfigs Activating Loading 0", "SetGeneralParameter pr_ab_marker=B",
                            "SetGeneralParameter pr_ab_marker_from_cache=0"));
}

TEST_F(RemoteConfig, WithoutAnalyticsTheStagesAreStillLogged) {
    CreateManager().Load();
    EXPECT_TRUE(manager->IsLoaded());
    // One line for each stage: the missing service costs the reports, not the cycle.
    EXPECT_EQ(StageLines().size(), 3u);
    EXPECT_TRUE(log.ContainsSubstring("ServiceLocator: The requested service is not registered "
                                      "Tintora.Analytics.IAnalyticsManager"));
}

struct FailedAttemptsCase {
    int fetchFailures;
    int activationFailures;
};
// The last row fails once in both stages and shows that each stage counts its own failures, giving
// 1 and 1 rather than a shared 2.
const FailedAttemptsCase FailedAttemptsCases[] = {{3, 0}, {0, 2}, {1, 1}};

// Each case is a test, and so a run, of its own.
class RemoteConfigAttempts : public RemoteConfig, public ::testing::WithParamInterface<FailedAttemptsCase> {};

TEST_P(RemoteConfigAttempts, AreCountedInTheirStagesLine) {
    const FailedAttemptsCase& c = GetParam();
    SCOPED_TRACE(std::to_string(c.fetchFailures) + " " + std::to_string(c.activationFailures));
    log.Clear();
    CreateManager();
    backend->fetchFailures = c.fetchFailures;
    backend->activationFailures = c.activationFailures;
    manager->Load();
    // Without failures the load is complete on return. A single failure already puts a wait of one
    // second in between.
    EXPECT_EQ(manager->IsLoaded(), c.fetchFailures + c.activationFailures == 0);
    // Long enough for the worst row: three failed fetches wait 1 + 2 + 4 = 7 s.
    StepSeconds(10.0);
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_THAT(StageLines(), ElementsAre(StageLine("AwaitingDependencyFixes", "Loading", 0),
                                          StageLine("Fetching", "Loading", c.fetchFailures),
                                          StageLine("Activating", "Loading", c.activationFailures)));
    // In the row with one failure of each kind this is 2 and not 3: a failed activation is tried
    // again by itself, without another fetch.
    EXPECT_EQ(backend->fetchTimes.size(), static_cast<size_t>(c.fetchFailures + 1));
    EXPECT_EQ(backend->activationCalls, c.activationFailures + 1);
    Engine::DestroyImmediate(manager->GameObject());
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigAttempts, ::testing::ValuesIn(FailedAttemptsCases));


TEST_F(RemoteConfig, RetriesWaitOneSecondDoublingUpToAMinuteAndWarnOncePerStreak) {
    CreateManager();
    backend->fetchFailures = 9;
    const double start = Now();
    manager->Load();
    // The nine waits add up to 63 s for the six doubling ones and 180 s for the three capped ones,
    // 243 s together.
    StepSeconds(250.0);
    ASSERT_TRUE(manager->IsLoaded());
    ASSERT_EQ(backend->fetchTimes.size(), 10u);
    std::vector<double> waits;
    // The first attempt is made inside the Load call, so the first wait is measured from there.
    double previous = start;
    for (size_t i = 1; i < backend->fetchTimes.size(); ++i) {
        waits.push_back(backend->fetchTimes[i] - previous);
        previous = backend->fetchTimes[i];
    }
    // Doubling 32 would give 64, which the cap brings down to 60, where the wait then stays.
    const double expected[] = {1, 2, 4, 8, 16, 32, 60, 60, 60};
    ASSERT_EQ(waits.size(), std::size(expected));
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], FrameSeconds) << i;
    EXPECT_EQ(RetryWarnings(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("remote config stage Fetching failed: the server is not reachable"));
    EXPECT_EQ(StageLines()[1], StageLine("Fetching", "Loading", 9));

    // A new streak starts again at one second and warns again; the count goes on over the run.
    backend->fetchTimes.clear();
    backend->fetchFailures = 2;
    manager->UpdateRemoteConfig();
    // Two failures take 1 + 2 = 3 s, so the forced cycle is finished by then.
    StepSeconds(5.0);
    ASSERT_EQ(backend->fetchTimes.size(), 3u);
    EXPECT_NEAR(backend->fetchTimes[1] - backend->fetchTimes[0], 1.0, FrameSeconds);
    EXPECT_NEAR(backend->fetchTimes[2] - backend->fetchTimes[1], 2.0, FrameSeconds);
    EXPECT_EQ(RetryWarnings(), 2u);
    EXPECT_EQ(StageLines().back(), StageLine("Activating", "Forcibly", 0));
    // The 9 failures of the first cycle and the 2 of this one make 11. The waiting time starts
    // afresh with a new streak, but the count does not.
    EXPECT_EQ(StageLines()[4], StageLine("Fetching", "Forcibly", 11));
}

TEST_F(RemoteConfig, ACycleWaitsForTheDependenciesCountingEachSecond) {
    CreateManager();
    backend->status = RemoteConfigDependencyStatus::UnavailableUpdating;
    backend->SetActive({{"coins", "1"}});
    backend->remote = {{"coins", "2"}};
    manager->Load();
    // Ends between two of the checks, which are a second apart, so the change of status below is
    // not noticed at once.
    StepSeconds(2.5);
    EXPECT_FALSE(manager->IsLoaded());
    EXPECT_THAT(StageLines(), IsEmpty());
    EXPECT_EQ(manager->GetValue("coins"), "");  // the source is not usable yet

    backend->status = RemoteConfigDependencyStatus::Available;
    // Reaches 3.5 s. The check at 3 s finds the source available, after three waits of one second,
    // hence the count of 3.
    StepSeconds(1.0);
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_EQ(StageLines().front(), StageLine("AwaitingDependencyFixes", "Loading", 3));
    EXPECT_EQ(manager->GetValue("coins"), "2");
}

TEST_F(RemoteConfig, AnUpdateRequestDuringACycleDoesNothing) {
    CreateManager();
    int updates = 0;
    manager->ConfigUpdated().Subscribe([&updates] { ++updates; });
    manager->UpdateRemoteConfig();  // before loading: no cycle has completed
    EXPECT_THAT(StageLines(), IsEmpty());

    // Keeps the cycle open in its fetch, so that the request below arrives in the middle of it.
    backend->fetchReleased = std::make_shared<bool>(false);
    manager->Load();
    manager->UpdateRemoteConfig();
    StepSeconds(1.0);
    EXPECT_EQ(backend->fetchTimes.size(), 1u);
    *backend->fetchReleased = true;
    StepSeconds(0.5);
    // One update and not two: the request made during the cycle was dropped, not kept for later.
    EXPECT_EQ(updates, 1);

    // Idle again, so this request is taken. The flag is still set, and the new fetch passes
    // without waiting.
    manager->UpdateRemoteConfig();
    StepSeconds(0.5);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(manager->CurrentReason(), RemoteConfigReasons::Forcibly);
    EXPECT_EQ(StageLines().back(), StageLine("Activating", "Forcibly", 0));
}

TEST_F(RemoteConfig, ConfigUpdatedComesAfterTheConfigIsReloadedAndStartsTheTimer) {
    CreateManager();
    // The interval itself comes from the remote values, so the timer can follow it only after the
    // first cycle has brought them.
    backend->remote = {{SettingsVar, R"({"ReUpdateInterval": 600})"}};
    struct Update {
        double time;
        RemoteConfigReasons reason;
        float interval;
    };
    std::vector<Update> updates;
    // Records the config as it stands while the event is raised. An interval of 600 in the very
    // first entry shows that the reload came before the event.
    manager->ConfigUpdated().Subscribe([&] {
        updates.push_back({Now(), manager->CurrentReason(), manager->Config().ReUpdateInterval});
    });
    const double start = Now();
    manager->Load();
    // Just short of the interval, so there is nothing yet beyond the update from loading.
    StepSeconds(599.0);
    EXPECT_EQ(updates.size(), 1u);
    // Reaches 1201 s, past the marks at 600 and 1200 s. The second timer update shows that the
    // timer is started again after a cycle of its own.
    StepSeconds(602.0);
    ASSERT_EQ(updates.size(), 3u);
    const RemoteConfigReasons reasons[] = {RemoteConfigReasons::Loading, RemoteConfigReasons::Timer,
                                           RemoteConfigReasons::Timer};
    for (size_t i = 0; i < updates.size(); ++i) {
        EXPECT_NEAR(updates[i].time - start, 600.0 * static_cast<double>(i), FrameSeconds) << i;
        EXPECT_EQ(updates[i].reason, reasons[i]);
        EXPECT_EQ(updates[i].interval, 600.0f);
    }
}

struct RemoteConfigResumeCase {
    bool updateOnPause;
    bool paused;
    bool cycleRunning;
    bool expectCycle;
};
// The first row meets all the conditions: the option is on, the game is resuming and no cycle is
// running. Each of the others breaks exactly one of them.
const RemoteConfigResumeCase RemoteConfigResumeCases[] = {
    {true, false, false, true},
    {true, true, false, false},
    {false, false, false, false},
    {true, false, true, false},
};

// Each case is a test, and so a run, of its own.
class RemoteConfigResume : public RemoteConfig, public ::testing::WithParamInterface<RemoteConfigResumeCase> {};

TEST_P(RemoteConfigResume, RunsACycleOnlyWhenConfiguredAndIdle) {
    const RemoteConfigResumeCase& c = GetParam();
    SCOPED_TRACE(std::to_string(c.updateOnPause) + std::to_string(c.paused) + std::to_string(c.cycleRunning));
    CreateManager();
    // The empty object still counts as a config that was found; it leaves the option at its
    // default, which is off.
    backend->remote = {{SettingsVar, c.updateOnPause ? R"({"UpdateOnPause": true})" : "{}"}};
    manager->Load();
    if (c.cycleRunning) {
        // Never released, so the cycle started next stays open until the manager is destroyed.
        backend->fetchReleased = std::make_shared<bool>(false);
        manager->UpdateRemoteConfig();
    }
    // Taken after the fetch of a running cycle, so the difference holds only what the pause notice
    // causes.
    const size_t fetchesBefore = backend->fetchTimes.size();
    // False tells of a return to the game, true of a pause beginning.
    frames.loop.NotifyPause(c.paused);
    StepSeconds(1.0);
    EXPECT_EQ(backend->fetchTimes.size() - fetchesBefore, c.expectCycle ? 1u : 0u);
    if (c.expectCycle) {
        EXPECT_EQ(manager->CurrentReason(), RemoteConfigReasons::Pause);
    }
    Engine::DestroyImmediate(manager->GameObject());
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigResume, ::testing::ValuesIn(RemoteConfigResumeCases));


TEST_F(RemoteConfig, ASecondLoadIsRefused) {
    CreateManager().Load();
    manager->Load();
    // The refused load starts no cycle, so the fetch of the first remains the only one.
    EXPECT_EQ(backend->fetchTimes.size(), 1u);
    EXPECT_TRUE(log.Contains("RemoteConfig: the remote config is loading or loaded already"));
}

struct RemoteConfigDestroyedCase {
    const char* name;
    bool holdFetch;
};
// The two places where a cycle is suspended here: inside a held fetch, and in the pause before a
// retry.
const RemoteConfigDestroyedCase RemoteConfigDestroyedCases[] = {RemoteConfigDestroyedCase{"waiting for a fetch", true}, RemoteConfigDestroyedCase{"waiting to retry", false}};

// Each case is a test, and so a run, of its own.
class RemoteConfigDestroyed : public RemoteConfig, public ::testing::WithParamInterface<RemoteConfigDestroyedCase> {};

TEST_P(RemoteConfigDestroyed, EndsItsRunningCycles) {
    const RemoteConfigDestroyedCase& c = GetParam();
    SCOPED_TRACE(c.name);
    CreateManager();
    // The test keeps its own share of the flag, because the backend is gone with the manager by
    // the time it is set. When the fetch is not held, the flag starts as true and one scripted
    // failure leads to the retry wait.
    auto released = std::make_shared<bool>(!c.holdFetch);
    backend->fetchReleased = released;
    backend->fetchFailures = c.holdFetch ? 0 : 1;
    manager->Load();
    // Drops what the load itself wrote, so that any later line must come from a cycle that
    // outlived its manager.
    log.Clear();
    Engine::DestroyImmediate(manager->GameObject());
    *released = true;
    // Longer than the one-second retry wait, so a cycle still alive in either case would have had
    // time to go on and log.
    StepSeconds(3.0);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(RemoteConfig, RemoteConfigDestroyed, ::testing::ValuesIn(RemoteConfigDestroyedCases));


// ---- development overrides ----

// The address of the override files.
constexpr const char* Url = "http://dev.test/remote";

class DevelopmentOverrides : public RemoteConfig {
protected:

    // Runs after the base constructor; the base destructor turns the flag off again. Without a
    // debug build the manager would not ask the overrides at all.
    DevelopmentOverrides() { Engine::Log::SetDebugBuild(true); }

    FakeFilesLoader& BindFiles() {
        auto& files = frames.Create("Files").AddComponent<FakeFilesLoader>();
        ServiceLocator::Bind<Tintora::Core::Files::IFilesLoader>(&files);
        return files;
    }
    // Uses the manager pointer, so CreateManager comes first, and the overrides must be set before
    // the load that is to read them. The test keeps a share of the object to look at its status.
    std::shared_ptr<DevelopmentRemoteConfigManager> Overrides(std::string url, std::vector<ConfigVar> vars) {
        auto overrides = std::make_shared<DevelopmentRemoteConfigManager>(
            DevelopmentRemoteConfigSettings{std::move(url), std::move(vars)});
        manager->SetDevelopmentRemoteConfig(overrides);
        return overrides;
    }
};

TEST_F(DevelopmentOverrides, AnOverrideAnswersFirstAndATakeOnceOverrideOnlyOnce) {
    FakeFilesLoader& files = BindFiles();
    // One file per variable, found under the address by the variable's name. The content is taken
    // as text and need not be JSON, as "Dev" shows.
    files.files = {{std::string(Url) + "/coins.json", R"({"c":1})"}, {std::string(Url) + "/title.json", "Dev"}};
    CreateManager();
    backend->remote = {{"coins", "remote coins"}, {"title", "remote title"}};
    // The true next to coins makes its override good for a single read; title keeps answering with
    // its own.
    auto overrides = Overrides(Url, {{"coins", true}, {"title", false}});
    manager->Load();
    StepSeconds(0.5);

    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_EQ(overrides->Status(), DevRemoteConfigLoadStatus::Complete);
    EXPECT_THAT(files.requested, ElementsAre("http://dev.test/remote/coins.json", "http://dev.test/remote/title.json"));
    EXPECT_TRUE(log.Contains(R"(DevRemoteConfig: coins loaded {"c":1} )"));
    // Reading uses the override up, so the same call gives the remote value on the next line. The
    // order of these checks matters.
    EXPECT_EQ(manager->GetValue("coins"), R"({"c":1})");
    EXPECT_EQ(manager->GetValue("coins"), "remote coins");
    EXPECT_EQ(manager->GetValue("title"), "Dev");
    EXPECT_EQ(manager->GetValue("title"), "Dev");

    // Outside a debug build the overrides are not asked.
    Engine::Log::SetDebugBuild(false);
    EXPECT_EQ(manager->GetValue("title"), "remote title");
}

TEST_F(DevelopmentOverrides, LoadingWaitsUntilTheOverridesHaveEnded) {
    FakeFilesLoader& files = BindFiles();
    const std::string coinsUrl = std::string(Url) + "/coins.json";
    files.files = {{coinsUrl, "5"}};
    // Entered before the load, because the loader looks for a hold when the file is requested.
    files.held[coinsUrl] = std::make_shared<bool>(false);
    CreateManager();
    auto overrides = Overrides(Url, {{"coins", false}, {"title", false}});
    std::vector<DevRemoteConfigLoadStatus> ended;
    overrides->OnLoadComplete().Subscribe([&ended](DevRemoteConfigLoadStatus status) { ended.push_back(status); });
    manager->Load();
    StepSeconds(1.0);
    // The remote cycle is already through; what keeps the manager from being loaded is the held
    // file alone.
    EXPECT_EQ(manager->CurrentStage(), RemoteConfigsStages::ConfigUpdateCompleted);
    EXPECT_FALSE(manager->IsLoaded());
    EXPECT_EQ(overrides->Status(), DevRemoteConfigLoadStatus::Loading);
    EXPECT_TRUE(log.Contains("<color='red'>DevRemoteConfig: title not loaded!</color>"));

    *files.held[coinsUrl] = true;
    StepSeconds(0.5);
    EXPECT_TRUE(manager->IsLoaded());
    // One missing file makes the overall result a failure, announced once and only after the held
    // file has answered. The manager loads all the same, and the override that did arrive is used.
    EXPECT_THAT(ended, ElementsAre(DevRemoteConfigLoadStatus::Failed));
    EXPECT_EQ(manager->GetValue("coins"), "5");
}

struct DevelopmentOverridesMissingCase {
    bool filesLoader;
    const char* url;
    const char* error;
};
// Both rows fail before any file is requested, so nothing is waited for and the test needs no
// frame step.
const DevelopmentOverridesMissingCase DevelopmentOverridesMissingCases[] = {
    {false, Url, "<color='red'>DevRemoteConfig: FileLoader service not found!</color>"},
    {true, "", "DevRemoteConfig: no address for the override files"},
};

// Each case is a test, and so a run, of its own.
class DevelopmentOverridesMissing : public DevelopmentOverrides,
                                    public ::testing::WithParamInterface<DevelopmentOverridesMissingCase> {};

TEST_P(DevelopmentOverridesMissing, WithoutAFilesLoaderOrAnAddressTheLoadFails) {
    const DevelopmentOverridesMissingCase& c = GetParam();
    SCOPED_TRACE(c.error);
    log.Clear();
    if (c.filesLoader) BindFiles();
    CreateManager();
    auto overrides = Overrides(c.url, {{"coins", false}});
    manager->Load();
    EXPECT_EQ(overrides->Status(), DevRemoteConfigLoadStatus::Failed);
    // Failed overrides end the wait just as complete ones do, so a missing loader or address
    // cannot hold up the load.
    EXPECT_TRUE(manager->IsLoaded());
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(c.error));
    Engine::DestroyImmediate(manager->GameObject());
}

INSTANTIATE_TEST_SUITE_P(DevelopmentOverrides, DevelopmentOverridesMissing, ::testing::ValuesIn(DevelopmentOverridesMissingCases));


}  // namespace
