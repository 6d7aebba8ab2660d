/*
 * Checks how the scene manager registers, loads and switches scenes, using two scenes whose
 * builders and event handlers write to one journal. A load is started as an asynchronous operation
 * and advances while the loop is stepped, so tests run frames until it reports done. The journal
 * then shows the order of teardown, waking and events. Other tests cover refused registrations, an
 * unknown index and a builder that throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Find.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

class Scenes : public ::testing::Test {
protected:
    // Registration builds nothing yet; the builders run when a load reaches their scene. The
    // lambdas capture this, so they depend on the fixture's journal.
    void SetUp() override {
        scenes.RegisterScene(SceneManager::StartupSceneIndex, "Startup", [this](Scene& scene) {
            scene.CreateObject("Loader").AddComponent<Recorder>(journal, "loader");
            SceneObject& kept = scene.CreateObject("Services");
            kept.AddComponent<Recorder>(journal, "services");
            DontDestroyOnLoad(kept);
        });
        scenes.RegisterScene(SceneManager::MainSceneIndex, "Main", [this](Scene& scene) {
            SceneObject& lobby = scene.CreateObject("Lobby");
            // Woken only once the whole scene is built: the later object exists during Awake.
            lobby.AddComponent<Recorder>(journal, "lobby").On("Awake", [this] {
                // Menu is created after Lobby, so the answer is yes just when waking waits for the
                // builder to finish.
                journal.Add(std::string("sees menu: ") + (Find("Menu") ? "yes" : "no"));
            });
            scene.CreateObject("Menu");
        });
        scenes.ActiveSceneChanged().Subscribe([this](const Scene& from, const Scene& to) {
            journal.Add("changed '" + from.Name() + "' -> '" + to.Name() + "'");
        });
        scenes.SceneLoaded().Subscribe([this](const Scene& scene) {
            journal.Add("loaded " + scene.Name() + " #" + std::to_string(scene.BuildIndex()));
        });
    }

    // Runs frames until the operation is done; the progress read at the start of each frame.
    std::vector<double> RunUntilDone(const AsyncOperation<>& operation) {
        std::vector<double> progress;
        // The limit of ten frames makes a load that never finishes fail its test instead of
        // hanging it.
        for (int frame = 0; frame < 10 && !operation.IsDone(); ++frame) {
            // Read before the step, so the final value 1.0 never gets into the list: a load of two
            // frames gives 0.0 and 0.5.
            progress.push_back(operation.Progress());
            world.Step();
        }
        return progress;
    }

    Journal journal;
    TestSupport::SteppedLoop world;
    // Refers into world, so it must be declared after it.
    SceneManager& scenes = world.loop.Scenes();
};

}  // namespace

TEST_F(Scenes, LoadCompletesOnALaterFrameWithProgressOverTwoFrames) {
    auto operation = scenes.LoadSceneAsync(SceneManager::StartupSceneIndex);
    bool completed = false;
    // Stores the success flag and not merely the fact of the call, so a failed load would leave
    // completed false.
    operation.OnCompleted([&](const AsyncOperation<>& done) { completed = done.Succeeded(); });
    EXPECT_THAT(RunUntilDone(operation), ElementsAre(0.0, 0.5));
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation.Progress(), 1.0);
    EXPECT_EQ(scenes.ActiveScene().Name(), "Startup");
    EXPECT_EQ(scenes.ActiveScene().BuildIndex(), 0);
    // The kept object is woken when it moves to the persistent scene, the rest once built.
    EXPECT_THAT(journal.Take(), ElementsAre("services.Awake", "services.OnEnable", "loader.Awake", "loader.OnEnable",
                                            "changed '' -> 'Startup'", "loaded Startup #0"));
}

TEST_F(Scenes, SwitchDestroysTheOldSceneButKeepsPersistentObjects) {
    RunUntilDone(scenes.LoadSceneAsync(SceneManager::StartupSceneIndex));
    // Taken before the switch, so that it proves this same object survives and not a new one of
    // the same name.
    const Ref<SceneObject> services(Find("Services"));
    journal.Take();

    RunUntilDone(scenes.LoadSceneAsync(SceneManager::MainSceneIndex));
    const auto lines = journal.Take();
    std::vector<std::string> switchLines;
    for (const auto& line : lines) {
        // Drops FixedUpdate, Update, LateUpdate and Start lines, which depend on how many frames
        // the load takes, and keeps the switch sequence.
        const bool frameCall = line.ends_with("Update") || line.ends_with(".Start");
        if (!frameCall) {
            switchLines.push_back(line);
        }
    }
    // The old scene is torn down before the new one wakes, and the events come last. No line
    // mentions services, since the kept object is neither disabled nor destroyed by the switch.
    EXPECT_THAT(switchLines, ElementsAre("loader.OnDisable", "loader.OnDestroy", "lobby.Awake", "sees menu: yes",
                                         "lobby.OnEnable", "changed 'Startup' -> 'Main'", "loaded Main #1"));
    EXPECT_TRUE(services);
    EXPECT_EQ(Find("Loader"), nullptr);
    EXPECT_NE(Find("Lobby"), nullptr);
}

TEST_F(Scenes, UnknownIndexFailsAndTheSceneStays) {
    RunUntilDone(scenes.LoadSceneAsync(SceneManager::StartupSceneIndex));
    LogCapture log;
    auto operation = scenes.LoadSceneAsync(7);
    // Even a load that cannot succeed is not finished at once; the failure arrives with the next
    // frame, so callers have time to attach handlers.
    EXPECT_FALSE(operation.IsDone());
    world.Step();
    EXPECT_TRUE(operation.IsDone());
    EXPECT_FALSE(operation.Succeeded());
    EXPECT_EQ(operation.Error(), "SceneManager: no scene at build index 7");
    EXPECT_TRUE(log.Contains("SceneManager: no scene at build index 7"));
    EXPECT_EQ(scenes.ActiveScene().Name(), "Startup");
    EXPECT_NE(Find("Loader"), nullptr);
}

TEST_F(Scenes, RegistrationRefusesTakenIndexesAndEmptyBuilders) {
    LogCapture log;
    EXPECT_FALSE(scenes.RegisterScene(SceneManager::MainSceneIndex, "Other", [](Scene&) {}));
    // Index 2 is free, so the missing builder is what gets this refused.
    EXPECT_FALSE(scenes.RegisterScene(2, "Empty", nullptr));
    EXPECT_FALSE(scenes.RegisterScene(-1, "Negative", [](Scene&) {}));
    // One error for each refusal: taken index, missing builder, negative index.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("SceneManager: build index 1 already holds scene 'Main'; 'Other' not registered"));
}

TEST_F(Scenes, UnsubscribedHandlersAreNotCalled) {
    int changes = 0;
    const SubscriptionId id = scenes.ActiveSceneChanged().Subscribe([&](const Scene&, const Scene&) { ++changes; });
    RunUntilDone(scenes.LoadSceneAsync(SceneManager::StartupSceneIndex));
    // The first load has been counted by now; the second must leave the counter at 1.
    scenes.ActiveSceneChanged().Unsubscribe(id);
    RunUntilDone(scenes.LoadSceneAsync(SceneManager::MainSceneIndex));
    EXPECT_EQ(changes, 1);
}

TEST_F(Scenes, FailingBuilderFailsTheOperationWithTheError) {
    scenes.RegisterScene(2, "Broken", [](Scene& scene) {
        // Created before the throw, so the scene is partly built when the builder fails.
        scene.CreateObject("Half");
        throw std::runtime_error("no assets");
    });
    LogCapture log;
    auto operation = scenes.LoadSceneAsync(2);
    RunUntilDone(operation);
    // The operation's error names the scene and the exception's message, while the log also holds
    // the exception type.
    EXPECT_EQ(operation.Error(), "SceneManager: building scene 'Broken' failed: no assets");
    EXPECT_TRUE(log.Contains("std::runtime_error: no assets"));
    EXPECT_EQ(scenes.ActiveScene().Name(), "Broken");  // what was built is kept, not lost
}
