/*
 * Checks the exact order of the calls a component receives from creation to destruction, by
 * stepping a loop by hand and comparing a text journal. Recorder components append "label.Event"
 * lines to the fixture's shared journal, and Take empties it, so a check covers just the calls
 * since the last Take. Awake, OnEnable and OnDisable can come straight from AddComponent,
 * SetEnabled or SetActive, while Start, the updates and deferred destruction need a Step. Later
 * tests change objects from inside callbacks, throw from Update, send application notices, quit a
 * run and nest loops.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    Journal journal;  // first: outlives the objects that write to it
    TestSupport::SteppedLoop world;
};

// Frame-phase hooks that write themselves to the journal.
class PhaseRecorder final : public IFramePhaseHandler {
public:
    explicit PhaseRecorder(Journal& journal) : _journal(journal) {}
    void OnFramePhase(FramePhase phase) override {
        // The phase's numeric value is the index, so the names must stay in the enum's order, with
        // one entry for each value below FramePhase::Count. A phase added to the enum without a
        // name here would read past the array.
        static constexpr const char* Names[] = {"Input",          "FixedUpdate", "Update",     "Resume", "Tweens",
                                                "LateUpdate",     "WebCompletions", "Render", "EndOfFrame", "Destroy"};
        _journal.Add(std::string("hook.") + Names[static_cast<size_t>(phase)]);
    }

private:
    Journal& _journal;
};

// Switches another component off from inside the update pass. A null target makes Update do
// nothing, so the component can be added first and aimed afterwards.
class Disabler : public Component {
public:
    Component* target = nullptr;
    void Update() override {
        if (target) target->SetEnabled(false);
    }
};

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("update failed"); }
};

}  // namespace

TEST_F(Lifecycle, CallsComeInOrderOverAnObjectsLife) {
    SceneObject& object = world.Create("Hero");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    EXPECT_THAT(journal.Take(), ElementsAre("r.Awake", "r.OnEnable"));

    // Start comes after the fixed steps, so a new component's first frame has no FixedUpdate.
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("r.Start", "r.Update", "r.LateUpdate"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("r.FixedUpdate", "r.Update", "r.LateUpdate"));

    // The Step between the two switches leaves no line at all, so a disabled component gets no
    // frame calls. Enabling it again brings OnEnable but not a second Start.
    recorder.SetEnabled(false);
    world.Step();
    recorder.SetEnabled(true);
    EXPECT_THAT(journal.Take(), ElementsAre("r.OnDisable", "r.OnEnable"));

    object.SetActive(false);
    object.SetActive(true);
    world.Step();  // no second Awake or Start
    EXPECT_THAT(journal.Take(), ElementsAre("r.OnDisable", "r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"));

    // Destroy only marks the object: the journal stays empty until the next Step, which still
    // gives the object a whole frame and then OnDisable and OnDestroy at its end.
    Destroy(object);
    EXPECT_THAT(journal.Take(), IsEmpty());
    world.Step();
    EXPECT_THAT(journal.Take(),
                ElementsAre("r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"));
}

// Separates the two switches. Awake depends on the object being active in the hierarchy, whereas
// OnEnable and Start also need the component itself to be enabled.
TEST_F(Lifecycle, AwakeWaitsForActivationAndRunsEvenWhenDisabled) {
    SceneObject& parent = world.Create("Parent");
    // The parent goes inactive before the child exists, so the child is inactive in the hierarchy
    // although its own flag stays true. That is why adding components to it writes nothing.
    parent.SetActive(false);
    SceneObject& child = world.Create("Child", &parent);
    auto& disabled = child.AddComponent<Recorder>(journal, "disabled");
    disabled.SetEnabled(false);
    child.AddComponent<Recorder>(journal, "enabled");
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("disabled.Awake", "enabled.Awake", "enabled.OnEnable"));

    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("enabled.Start", "enabled.Update", "enabled.LateUpdate"));

    // Start comes only when it is first enabled, before its first Update.
    disabled.SetEnabled(true);
    world.Step();
    // OnEnable was written by SetEnabled, ahead of the Step. In the frame itself "disabled" misses
    // FixedUpdate because its Start is still due, then starts before either component gets Update.
    EXPECT_THAT(journal.Take(), ElementsAre("disabled.OnEnable", "enabled.FixedUpdate", "disabled.Start",
                                            "enabled.Update", "disabled.Update", "enabled.LateUpdate",
                                            "disabled.LateUpdate"));
}

TEST_F(Lifecycle, ObjectNeverActivatedGetsNoDestroyCalls) {
    SceneObject& object = world.Create("Dormant");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "r");
    // Removal happens within this call, with no Step. OnDisable and OnDestroy pair with OnEnable
    // and Awake, neither of which ever ran on this object.
    DestroyImmediate(object);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

// Puts a hook, a component call, a routine or a timer into the phases of a single frame and
// compares the whole sequence. In the phases that also have other work here, the hook's line comes
// last.
TEST_F(Lifecycle, FrameRunsItsPhasesInOrder) {
    PhaseRecorder hooks(journal);
    for (size_t phase = 0; phase < static_cast<size_t>(FramePhase::Count); ++phase) {
        world.loop.Hooks().Add(static_cast<FramePhase>(phase), &hooks);
    }
    SceneObject& object = world.Create("Hero");
    auto& recorder = object.AddComponent<Recorder>(journal, "r");
    SceneObject& doomed = world.Create("Doomed");
    doomed.AddComponent<Recorder>(journal, "doomed");
    // A warm-up frame gets Start out of the way for both recorders, so the measured frame includes
    // their FixedUpdate. Its journal lines are thrown away.
    world.Step();
    journal.Take();

    // The journal is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // frame, but the lambda object is a temporary that is gone after this statement, so a captured
    // reference would dangle at the first resume.
    recorder.StartRoutine([](Journal& j) -> Routine {
        co_await WaitForFixedStep{};
        j.Add("routine.FixedStep");
    }(journal));
    recorder.StartRoutine([](Journal& j) -> Routine {
        co_await WaitForNextFrame{};
        j.Add("routine.NextFrame");
        co_await WaitForEndOfFrame{};
        j.Add("routine.EndOfFrame");
    }(journal));
    // With a delay of 0.0 the timer still waits for the next frame, where it fires after the
    // components' Update calls and before the Update hook.
    world.loop.Timers().Schedule(recorder, 0.0, TimeMode::Scaled, [this] { journal.Add("timer"); });
    // Marked before the frame begins, so "doomed" still gets its fixed, normal and late updates
    // and goes only in the last phase, ahead of the Destroy hook.
    Destroy(doomed);

    world.Step();
    EXPECT_THAT(journal.Take(),
                ElementsAre("hook.Input", "r.FixedUpdate", "doomed.FixedUpdate", "routine.FixedStep", "hook.FixedUpdate",
                            "r.Update", "doomed.Update", "timer", "hook.Update",
                            "routine.NextFrame", "hook.Resume", "hook.Tweens", "r.LateUpdate", "doomed.LateUpdate",
                            "hook.LateUpdate", "hook.WebCompletions", "hook.Render", "routine.EndOfFrame",
                            "hook.EndOfFrame", "doomed.OnDisable", "doomed.OnDestroy", "hook.Destroy"));
    // The hooks object is a local and dies before the fixture's loop, which was given its address,
    // so it has to be taken off the loop here.
    world.loop.Hooks().RemoveAll(&hooks);
}

TEST_F(Lifecycle, SetActiveOfAnotherObjectInsideAwake) {
    SceneObject& other = world.Create("Other");
    other.SetActive(false);
    other.AddComponent<Recorder>(journal, "other");
    SceneObject& first = world.Create("First");
    first.SetActive(false);
    // The action runs inside first's Awake, so activating the other object nests: other gets both
    // Awake and OnEnable before first gets its own OnEnable.
    first.AddComponent<Recorder>(journal, "first").On("Awake", [&] { other.SetActive(true); });
    first.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("first.Awake", "other.Awake", "other.OnEnable", "first.OnEnable"));

    // Deactivating its own object inside Awake: no OnEnable follows.
    SceneObject& shy = world.Create("Shy");
    shy.SetActive(false);
    shy.AddComponent<Recorder>(journal, "shy").On("Awake", [&] { shy.SetActive(false); });
    // The sibling comes after the component that deactivates the object, so its turn to wake never
    // arrives and it leaves no line in the journal.
    shy.AddComponent<Recorder>(journal, "sibling");
    shy.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("shy.Awake"));
    EXPECT_FALSE(shy.ActiveSelf());
}

TEST_F(Lifecycle, DestroyingSelfOrOthersInsideUpdate) {
    SceneObject& a = world.Create("A");
    SceneObject& b = world.Create("B");
    SceneObject& c = world.Create("C");
    auto& recorderA = a.AddComponent<Recorder>(journal, "a");
    b.AddComponent<Recorder>(journal, "b");
    auto& recorderC = c.AddComponent<Recorder>(journal, "c");
    world.Step();
    journal.Take();

    // These references turn false once their object is destroyed. The plain references b and c do
    // not, so they must not be used after that point.
    Ref<SceneObject> refB(b), refC(c);
    recorderA.On("Update", [&] {
        // This action stays installed and runs again in the later Steps of this test. Without the
        // check it would use b after its destruction.
        if (refB) DestroyImmediate(b);
    });
    recorderC.On("Update", [&] { DestroyImmediate(c); });
    world.Step();
    // b was destroyed before its turn: never updated; c went while in its own Update.
    EXPECT_THAT(journal.Take(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                            "b.OnDisable", "b.OnDestroy", "c.Update", "c.OnDisable", "c.OnDestroy",
                                            "a.LateUpdate"));
    EXPECT_FALSE(refB);
    EXPECT_FALSE(refC);

    // Deferred destroy of itself: still updated this frame, gone at its end.
    SceneObject& d = world.Create("D");
    d.AddComponent<Recorder>(journal, "d").On("Update", [&] { Destroy(d); });
    Ref<SceneObject> refD(d);
    world.Step();
    journal.Take();
    // The Step before this one gave d its Start, its only Update and its removal. This extra frame
    // shows that no call reaches it afterwards.
    world.Step();
    EXPECT_FALSE(refD);
    EXPECT_THAT(journal.Take(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

// AddComponent on an active object runs Awake and OnEnable at once, even in the middle of an
// update pass, but the newcomer gets neither Update nor LateUpdate in that frame.
TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneObject& object = world.Create("Host");
    bool added = false;
    object.AddComponent<Recorder>(journal, "host").On("Update", [&] {
        // The action runs on every host Update, so without this flag the second frame would add
        // another "late" component.
        if (added) return;
        added = true;
        object.AddComponent<Recorder>(journal, "late");
    });
    journal.Take();
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("host.Start", "host.Update", "late.Awake",
                                            "late.OnEnable", "host.LateUpdate"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("host.FixedUpdate", "late.Start", "host.Update", "late.Update",
                                            "host.LateUpdate", "late.LateUpdate"));
}

TEST_F(Lifecycle, ComponentDisabledDuringUpdatePassIsNotUpdatedInIt) {
    SceneObject& object = world.Create("Host");
    // Must be added before the counter: the update pass goes in the order of adding here, so the
    // counter is switched off before its turn comes.
    auto& disabler = object.AddComponent<Disabler>();
    auto& counter = object.AddComponent<EngineTests::UpdateCounter>();
    disabler.target = &counter;
    world.Step();
    EXPECT_EQ(counter.updates, 0);
    EXPECT_FALSE(counter.Enabled());
}

TEST_F(Lifecycle, ComponentsJoinOnlyTheFrameListsTheyOverride) {
    world.Create("Counter").AddComponent<EngineTests::UpdateCounter>();
    world.Step();
    EXPECT_EQ(world.loop.Lists().Count(ComponentListKind::Update), 1u);
    EXPECT_EQ(world.loop.Lists().Count(ComponentListKind::LateUpdate), 0u);
    EXPECT_EQ(world.loop.Lists().Count(ComponentListKind::FixedUpdate), 0u);
}

TEST_F(Lifecycle, ExceptionInACallIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    // Created before "Good", so its exception is thrown earlier in the same update pass. The
    // counter still reaching 2 shows that the pass carries on.
    world.Create("Bad").AddComponent<Thrower>();
    auto& counter = world.Create("Good").AddComponent<EngineTests::UpdateCounter>();
    world.Step(2);
    EXPECT_EQ(counter.updates, 2);
    // Two frames give two records, which means a component that throws is not switched off and is
    // called again in the next frame.
    EXPECT_EQ(log.Count(LogLevel::Exception), 2u);
    EXPECT_TRUE(log.Contains("std::runtime_error: update failed"));
}

TEST_F(Lifecycle, ApplicationNoticesReachEveryComponentAndQuitStopsRun) {
    SceneObject& hidden = world.Create("Hidden");
    hidden.SetActive(false);
    // The object was already inactive, so this component never had Awake. It still gets the pause,
    // focus and quit notices.
    hidden.AddComponent<Recorder>(journal, "hidden");
    world.Create("Shown").AddComponent<Recorder>(journal, "shown");
    journal.Take();

    world.loop.NotifyPause(true);
    world.loop.NotifyFocus(false);
    EXPECT_THAT(journal.Take(), ElementsAre("hidden.Pause(True)", "shown.Pause(True)", "hidden.Focus(False)",
                                            "shown.Focus(False)"));

    int frames = 0;
    auto& counter = world.Create("Counter").AddComponent<Recorder>(journal, "counter");
    counter.On("Update", [&] {
        // Quit is asked for during the third Update, and frames ends at 3 although Run was given
        // 100. The quit notice then reaches each of the two older recorders exactly once.
        if (++frames == 3) world.loop.Quit();
    });
    world.loop.Run(100);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(world.loop.QuitRequested());
    const auto lines = journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "shown.Quit"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "hidden.Quit"), 1);
}

TEST_F(Lifecycle, LoopIsCurrentWhileItLives) {
    EXPECT_EQ(Loop::Current(), &world.loop);
    {
        // Declared before the loop built on it, so it is destroyed after that loop.
        SteppedClock clock;
        Loop inner(clock);
        EXPECT_EQ(Loop::Current(), &inner);
    }
    // Destroying the inner loop makes the outer one current again; it does not leave the current
    // loop empty.
    EXPECT_EQ(Loop::Current(), &world.loop);
}
