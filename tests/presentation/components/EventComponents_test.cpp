// Configured actions called by a trigger's entry and by a finished scene load.

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/QuadCollider.h"
#include "presentation/components/EventComponents.h"
#include "support/SteppedLoop.h"

namespace {

namespace P = Tintora::Presentation;

class EventComponents : public ::testing::Test {
protected:
    TestSupport::SteppedLoop frames;
};

// The ball starts 5 units from the gate, is moved to 0.5 and then stays there for four frames. The
// count must go from 0 to 1 and stop, so lasting contact is not a new entry.
TEST_F(EventComponents, TriggerEventInvokesItsActionsOnceForEachEntry) {
    Engine::SceneObject& gate = frames.Create("Gate");
    auto& collider = gate.AddComponent<Engine::QuadCollider>();
    collider.SetIsTrigger(true);
    int entries = 0;
    gate.AddComponent<P::TriggerEvent>().EnterEvent = {[&entries] { ++entries; }};
    Engine::SceneObject& ball = frames.Create("Ball");
    ball.GetTransform().position = {5.0f, 0.0f, 0.0f};
    ball.AddComponent<Engine::QuadCollider>();
    frames.Step(2);
    EXPECT_EQ(entries, 0);
    ball.GetTransform().position = {0.5f, 0.0f, 0.0f};
    frames.Step(4);
    EXPECT_EQ(entries, 1);

    // No frame is stepped after this component is added, so the warning has to be logged while
    // AddComponent runs.
    Engine::LogCapture log;
    frames.Create("Bare").AddComponent<P::TriggerEvent>();
    EXPECT_TRUE(log.Contains("TriggerEvent: 'Bare' has no collider to be entered"));
}

TEST_F(EventComponents, SceneLoaderLoadsByNameAndInvokesItsActionsOnceTheSceneIsIn) {
    Engine::SceneManager& scenes = frames.loop.Scenes();
    int built = 0;
    scenes.RegisterScene(1, "Next", [&built](Engine::Scene& scene) {
        ++built;
        scene.CreateObject("Next Root");
    });
    Engine::SceneObject& keeper = frames.Create("Keeper");
    // The load replaces the active scene, so the loader's object has to outlive it to be there for
    // the callback.
    Engine::DontDestroyOnLoad(keeper);
    auto& loader = keeper.AddComponent<P::SceneLoaderBehavior>();
    loader._sceneToLoad = "Next";
    loader._loadAtStart = true;
    int loaded = 0;
    loader.OnSceneLoaded = {[&] {
        ++loaded;
        // Checked inside the callback, because the new scene's objects must already exist when the
        // actions run, not some frames later.
        EXPECT_NE(scenes.FindObject("Next Root"), nullptr);
    }};
    frames.Step(5);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(loaded, 1);

    Engine::LogCapture log;
    loader._loadMode = P::SceneLoaderBehavior::LoadSceneMode::Additive;
    loader.LoadScene();
    frames.Step(5);
    EXPECT_TRUE(log.Contains("SceneLoaderBehavior: scenes can't be loaded additively; 'Next' replaces the active scene"));
    // The additive mode is refused with a message, yet the load still goes ahead as a replacement,
    // hence a second build and a second callback.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(scenes.FindObject("Keeper"), &keeper);
}

TEST_F(EventComponents, ALoaderThatGoesWithTheOldSceneCallsNothing) {
    Engine::SceneManager& scenes = frames.loop.Scenes();
    scenes.RegisterScene(1, "Next", [](Engine::Scene& scene) { scene.CreateObject("Next Root"); });
    auto& loader = frames.Create("Loader").AddComponent<P::SceneLoaderBehavior>();
    loader._sceneToLoad = "Next";
    int loaded = 0;
    loader.OnSceneLoaded = {[&loaded] { ++loaded; }};
    loader.LoadScene();
    frames.Step(5);
    EXPECT_NE(scenes.FindObject("Next Root"), nullptr);
    EXPECT_EQ(loaded, 0);
    // The loader went with its scene, so its handler must be off the event too; one left behind
    // would be called on a destroyed object at the next load.
    EXPECT_EQ(scenes.SceneLoaded().Count(), 0u);
}

}  // namespace
