/*
 * Tests building object trees from builders registered under an address, both over a frame and at
 * once. InstantiateAsync only records a request; a later Step runs the builder, wakes the finished
 * tree under its parent and completes the operation. Instantiate does the same within the call.
 * The fixture registers one popup whose recorders show when waking happens, and failures are read
 * from the operation's error and from the log.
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

class PrefabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        prefabs.Register("Popups/Message", [this](SceneObject& parent) -> SceneObject& {
            SceneObject& root = parent.CreateChild("MessagePopup");
            // Awake looks for a button that the builder creates only after adding this recorder.
            // "has button: yes" therefore proves that no Awake runs until the whole tree is built.
            root.AddComponent<Recorder>(journal, "popup").On("Awake", [this] {
                journal.Add(std::string("has button: ") + (Find("OkButton") ? "yes" : "no"));
            });
            root.CreateChild("OkButton").AddComponent<Recorder>(journal, "button");
            return root;
        });
    }

    // Declared before the world, so it is destroyed later and recorders can still write to it
    // while the world is torn down.
    Journal journal;
    TestSupport::SteppedLoop world;
    // Refers into world, so it must be declared after it: members are initialised in the order of
    // declaration.
    Prefabs& prefabs = world.loop.PrefabRegistry();
};

}  // namespace

TEST_F(PrefabsTest, InstantiateCompletesNextFrameUnderTheParentWithTheTreeWoken) {
    SceneObject& canvas = world.Create("Canvas");
    auto operation = prefabs.InstantiateAsync("Popups/Message", &canvas);
    Ref<SceneObject> delivered;
    operation.OnCompleted([&](const InstantiateOperation& done) { delivered = done.Result(); });
    EXPECT_FALSE(operation.IsDone());
    // Still no child: the request alone builds nothing under the parent.
    EXPECT_EQ(canvas.ChildCount(), 0u);

    world.Step();
    ASSERT_TRUE(operation.Succeeded());
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered.Get(), canvas.Child(0));
    EXPECT_EQ(delivered->Name(), "MessagePopup");
    EXPECT_EQ(world.ActiveScene().RootCount(), 1u);  // the holding object is gone
    // Waking goes object by object from the top: the popup gets both Awake and OnEnable before its
    // button gets either.
    EXPECT_THAT(journal.Take(), ElementsAre("popup.Awake", "has button: yes", "popup.OnEnable", "button.Awake",
                                            "button.OnEnable"));

    // Release is deferred like Destroy, so the reference and the child count are checked only
    // after another Step.
    prefabs.ReleaseInstance(*delivered);
    world.Step();
    EXPECT_FALSE(delivered);
    EXPECT_EQ(canvas.ChildCount(), 0u);
}

TEST_F(PrefabsTest, WithoutParentTheInstanceIsARootOfTheActiveScene) {
    auto operation = prefabs.InstantiateAsync("Popups/Message");
    world.Step();
    ASSERT_TRUE(operation.Succeeded());
    EXPECT_EQ(operation.Result()->Parent(), nullptr);
    // With no parent given, the instance becomes a root of the active scene, and as the first
    // object there it has index 0.
    EXPECT_EQ(world.ActiveScene().Root(0), operation.Result().Get());
}

TEST_F(PrefabsTest, FailuresCompleteOnALaterFrameWithAClearError) {
    SceneObject& doomedParent = world.Create("Doomed");
    // From here on this address fails for any parent. The third case uses it too but expects the
    // error about the parent, so a destroyed parent is reported ahead of the forced failure.
    prefabs.SetFailureForTests("Popups/Message", true);
    struct Case {
        InstantiateOperation operation;
        std::string error;
    };
    LogCapture log;
    std::vector<Case> cases = {
        {prefabs.InstantiateAsync("Popups/Missing"), "Prefabs: no prefab at address 'Popups/Missing'"},
        {prefabs.InstantiateAsync("Popups/Message"),
         "Prefabs: instantiation of 'Popups/Message' failed (set to fail for tests)"},
        {prefabs.InstantiateAsync("Popups/Message", &doomedParent),
         "Prefabs: the parent for 'Popups/Message' was destroyed before it was instantiated"},
    };
    // Destroyed after the requests were made and before the Step that handles them, so the
    // operation has to notice the loss when its turn comes.
    DestroyImmediate(doomedParent);
    for (const auto& c : cases) EXPECT_FALSE(c.operation.IsDone());
    world.Step();
    for (const auto& c : cases) {
        EXPECT_TRUE(c.operation.IsDone());
        EXPECT_FALSE(c.operation.Succeeded());
        EXPECT_EQ(c.operation.Error(), c.error);
        EXPECT_FALSE(c.operation.Result());
        EXPECT_TRUE(log.Contains(c.error));
    }
    // The only root made by the test was the doomed parent, so zero also shows that failed
    // requests leave no objects behind.
    EXPECT_EQ(world.ActiveScene().RootCount(), 0u);
}

TEST_F(PrefabsTest, BuilderThatThrowsOrMisplacesItsRootFails) {
    prefabs.Register("Broken", [](SceneObject&) -> SceneObject& { throw std::runtime_error("missing sprite"); });
    prefabs.Register("Stray", [](SceneObject& parent) -> SceneObject& {
        // Creates the object straight in the scene, outside the given parent, which breaks the
        // rule for builders.
        return parent.GetScene().CreateObject("Elsewhere");
    });
    LogCapture log;
    auto broken = prefabs.InstantiateAsync("Broken");
    auto stray = prefabs.InstantiateAsync("Stray");
    world.Step();
    EXPECT_EQ(broken.Error(), "Prefabs: building 'Broken' failed: missing sprite");
    // The operation's error holds just the exception's text, while the log line also names its
    // type.
    EXPECT_TRUE(log.Contains("std::runtime_error: missing sprite"));
    EXPECT_EQ(stray.Error(), "Prefabs: the builder of 'Stray' must return an object it made under the given parent");
    // A second registration under a used address is refused with false and a log line.
    EXPECT_FALSE(prefabs.Register("Stray", [](SceneObject& parent) -> SceneObject& { return parent; }));
    EXPECT_TRUE(log.Contains("Prefabs: address 'Stray' is already registered"));
}

TEST_F(PrefabsTest, InstantiateAtOnceBuildsTheWokenTreeUnderTheParentOrFailsWithAnError) {
    SceneObject& canvas = world.Create("Canvas");
    // No Step follows: the tree is built and awake when the call returns, and the journal matches
    // that of the delayed way.
    const Ref<SceneObject> popup = prefabs.Instantiate("Popups/Message", &canvas);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Parent(), &canvas);
    EXPECT_EQ(world.ActiveScene().RootCount(), 1u);  // the holding object is gone
    EXPECT_THAT(journal.Take(), ElementsAre("popup.Awake", "has button: yes", "popup.OnEnable", "button.Awake",
                                            "button.OnEnable"));

    LogCapture log;
    prefabs.SetFailureForTests("Popups/Message", true);
    EXPECT_FALSE(prefabs.Instantiate("Popups/Message", &canvas));
    EXPECT_FALSE(prefabs.Instantiate("Popups/None", &canvas));
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Prefabs: instantiation of 'Popups/Message' failed (set to fail for tests)",
                            "Prefabs: no prefab at address 'Popups/None'"));
    // The one child is the popup from the first call, so the two failed calls added nothing.
    EXPECT_EQ(canvas.ChildCount(), 1u);
}
