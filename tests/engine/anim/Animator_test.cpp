/*
 * Runs an animator state machine frame by frame and checks its transitions, clip events and time
 * handling. The fixture attaches a component whose methods are called by event name, and sets
 * hooks that log when a state is entered or left, so one journal shows how events and state
 * changes interleave. Most tests use the popup controller made by the builder; the last one loads
 * controllers from JSON and checks that bad ones are refused. Tests take the journal after a jump
 * to drop its lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../Recorder.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TweenShortcuts.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using ::testing::ElementsAre;

namespace {

// Receives the animator's events by name.
class Popup : public Component {
public:
    explicit Popup(Journal& journal) : _journal(journal) {}
    void Awake() override {
        // Events carry just a method name, so each name has to be registered here, spelled as in
        // the controller.
        RegisterMessage("OnOpened", &Popup::OnOpened);
        RegisterMessage("OnHalfway", &Popup::OnHalfway);
        RegisterMessage("OnClosed", &Popup::OnClosed);
        RegisterMessage("OnTick", &Popup::OnTick);
    }
    void OnOpened() { _journal.Add("OnOpened"); }
    void OnHalfway() { _journal.Add("OnHalfway"); }
    void OnClosed() { _journal.Add("OnClosed"); }
    void OnTick() { _journal.Add("OnTick"); }

private:
    // Held by reference; the fixture declares its journal before the loop so that it outlives this
    // component.
    Journal& _journal;
};

// Hidden -open-> Opening (0.1 s) -exit time-> Shown (looping) -shown = false-> Closing (0.1 s)
AnimatorController PopupController() {
    // Events, looping and conditions apply to the state or transition named just before them, so
    // the order of the chain carries meaning. An end event sits at the clip's end, 0.1 s here.
    return AnimatorBuilder()
        .Trigger("open")
        .Bool("shown", true)
        .State("Hidden", 0.0)
        .State("Opening", 0.1)
        .Event(0.04, "OnHalfway")
        .EndEvent("OnOpened")
        .State("Shown", 0.1)
        .Looping()
        .EndEvent("OnTick")
        .State("Closing", 0.1)
        .EndEvent("OnClosed")
        .Transition("Hidden", "Opening")
        .WhenTrigger("open")
        .Transition("Opening", "Shown")
        .ExitTime()
        .Transition("Shown", "Closing")
        .WhenBool("shown", false)
        .Build();
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        object.AddComponent<Popup>(journal);
        for (const char* state : {"Hidden", "Opening", "Shown", "Closing"}) {
            const std::string name = state;
            // Hooks are kept by state name and may be set before a controller that has those
            // states is in place. The name is copied into the lambda because the loop variable is
            // gone when the hook runs.
            animator.SetEnterHook(name, [this, name] { journal.Add("enter " + name); });
            animator.SetExitHook(name, [this, name] { journal.Add("exit " + name); });
        }
        animator.SetController(PopupController());
    }
    // Adding 0.5 rounds to the nearest whole frame. Without it a quotient such as 4.9999 would be
    // cut to 4 and the clip would stop one frame short.
    void Play(double seconds) { frames.Step(static_cast<int>(seconds / Frame + 0.5)); }

    static constexpr double Frame = TestSupport::SteppedLoop::FrameSeconds;
    Journal journal;
    TestSupport::SteppedLoop frames;
    SceneObject& object = frames.Create("Popup");
    Animator& animator = object.AddComponent<Animator>();
};

}  // namespace

TEST_F(AnimatorTest, EventsCallTheRegisteredMethodsOnceAtTheirTimes) {
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    // Jumps straight into the state; the trigger that normally leads there is not needed.
    animator.Play("Opening");
    journal.Take();
    Play(0.02);
    EXPECT_TRUE(journal.lines.empty());
    // Brings the clip to 0.04 s, exactly the time of the event, which counts as reached. 0.04 of
    // 0.1 s gives the normalized time 0.4.
    Play(0.02);
    EXPECT_THAT(journal.Take(), ElementsAre("OnHalfway"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.4, 1e-9);
    // Reaches the end at 0.1 s. The end event comes before the exit hook, so it still belongs to
    // the old state.
    Play(0.06);
    EXPECT_THAT(journal.Take(), ElementsAre("OnOpened", "exit Opening", "enter Shown"));
    animator.Play("Closing");
    journal.Take();
    // Three clip lengths, but the state does not loop and has no transition out, so its end event
    // fires once and the state stays.
    Play(0.3);
    EXPECT_THAT(journal.Take(), ElementsAre("OnClosed"));
    EXPECT_EQ(animator.CurrentStateName(), "Closing");
}

TEST_F(AnimatorTest, TriggerStartsAndExitTimeEndsAState) {
    journal.Take();
    // Hidden has a clip of zero length, yet it waits, because its transition depends on the
    // trigger and not on time.
    Play(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    animator.SetTrigger("open");
    Play(Frame);
    EXPECT_EQ(animator.CurrentStateName(), "Opening");
    EXPECT_THAT(journal.Take(), ElementsAre("exit Hidden", "enter Opening"));
    Play(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    EXPECT_THAT(journal.Take(), ElementsAre("OnHalfway", "OnOpened", "exit Opening", "enter Shown"));
    Play(0.3);  // a looping clip passes its events on every loop
    EXPECT_THAT(journal.Take(), ElementsAre("OnTick", "OnTick", "OnTick"));

    animator.Play("Hidden");  // the trigger was consumed: no way back into Opening by itself
    Play(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    animator.SetTrigger("open");
    // Takes the trigger back before a frame has looked at it, so the state does not change.
    animator.ResetTrigger("open");
    Play(0.1);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
}

TEST_F(AnimatorTest, BoolConditionTakesTheTransition) {
    animator.Play("Shown");
    // The parameter starts as true in the controller and the transition asks for false, so a full
    // clip length passes without leaving the state.
    Play(0.1);
    EXPECT_TRUE(animator.GetBool("shown"));
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    animator.SetBool("shown", false);
    EXPECT_FALSE(animator.GetBool("shown"));
    // The change takes effect when a frame evaluates the conditions; one frame is enough, without
    // waiting for the clip to end.
    Play(Frame);
    EXPECT_EQ(animator.CurrentStateName(), "Closing");
}

TEST_F(AnimatorTest, InstantModeCompletesEveryClipAsItStarts) {
    animator.SetInstantMode();
    journal.Take();
    animator.SetTrigger("open");
    Play(Frame);
    // One frame runs the whole chain: Opening completes with its events, its exit time is met at
    // once, and Shown is entered. The looping clip passes its end event once instead of repeating
    // without end.
    EXPECT_THAT(journal.Take(), ElementsAre("exit Hidden", "enter Opening", "OnHalfway", "OnOpened", "exit Opening",
                                            "enter Shown", "OnTick"));
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
    animator.Play("Closing");  // no frame needed
    EXPECT_THAT(journal.Take(), ElementsAre("exit Shown", "enter Closing", "OnClosed"));
    EXPECT_EQ(animator.NormalizedTime(), 1.0);
    // A clip completed instantly must not send its events again when time goes on.
    Play(0.2);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(AnimatorTest, UnknownNamesAreWarningsThatChangeNothing) {
    animator.Play("Shown");
    LogCapture logs;
    animator.Play("Opn");
    // This name exists as a trigger, so the warning is about the wrong kind, unlike the next two
    // calls, whose names are not declared at all.
    animator.SetBool("open", true);
    animator.SetTrigger("visible");
    EXPECT_FALSE(animator.GetBool("missing"));
    EXPECT_THAT(logs.Messages(LogLevel::Warning),
                ElementsAre("Animator: unknown state \"Opn\", staying in \"Shown\"",
                            "Animator: parameter \"open\" is not a bool",
                            "Animator: unknown parameter \"visible\"", "Animator: unknown bool \"missing\""));
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, ScaledClipsStandAtTimeScaleZeroUnscaledOnesRun) {
    animator.Play("Opening");
    frames.loop.FrameTime().SetTimeScale(0.0);
    // Twice the clip length in frames, but no scaled time passes, so the exit time is not reached.
    Play(0.2);
    EXPECT_EQ(animator.CurrentStateName(), "Opening");
    // From here the clip follows real time, so the same 0.2 s carries it past its 0.1 s end.
    animator.SetUnscaledTime();
    Play(0.2);
    EXPECT_EQ(animator.CurrentStateName(), "Shown");
}

TEST_F(AnimatorTest, AnEnterHookDrivesATween) {
    // The tween lasts as long as the clip, so playing 0.1 s must land exactly on the target scale.
    animator.SetEnterHook("Opening", [this] { Tweens::Scale(object, {2, 2, 2}, 0.1).SetEase(Ease::Linear); });
    animator.Play("Opening");
    Play(0.1);
    EXPECT_EQ(object.GetTransform().scale, (Vector3{2, 2, 2}));
}

TEST(AnimatorControllerTest, ReadsFromJsonAndRefusesBadControllers) {
    TestSupport::SteppedLoop frames;
    SceneObject& object = frames.Create("Popup");
    Animator& animator = object.AddComponent<Animator>();
    const char* json = R"({"defaultState": "Idle", "triggers": ["close"],
        "states": [{"name": "Idle", "length": 1, "loop": true,
                    "transitions": [{"to": "Closing", "conditions": [{"parameter": "close"}]}]},
                   {"name": "Closing", "length": 0.5, "events": [{"method": "OnClosed", "time": 0.25}]}]})";
    ASSERT_TRUE(animator.LoadController(json));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    const AnimatorState* closing = animator.Controller().FindState("Closing");
    ASSERT_NE(closing, nullptr);
    // Event times are seconds as written in the JSON: 0.25 stays 0.25 and is not turned into the
    // fraction 0.5 of the clip.
    EXPECT_EQ(closing->events.at(0).time, 0.25);
    animator.SetTrigger("close");
    frames.Step();
    EXPECT_EQ(animator.CurrentStateName(), "Closing");

    struct Bad {
        const char* json;
        const char* reason;
    };
    // Each controller breaks one rule, so the reason logged can be tied to it. The event case, for
    // example, puts an event at 2 s on a clip of 1 s.
    const Bad cases[] = {
        {R"({"states": []})", "the controller has no states"},
        {R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
         "state \"A\" has a transition to an unknown state \"B\""},
        {R"({"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "go"}]}]}]})",
         "state \"A\" has a condition on an unknown parameter \"go\""},
        {R"({"states": [{"name": "A", "length": 1, "events": [{"method": "M", "time": 2}]}]})",
         "state \"A\" has event \"M\" at 2 s, outside its clip"},
        {R"({"defaultState": "B", "states": [{"name": "A"}]})", "the default state \"B\" is not a state"},
    };
    for (const auto& bad : cases) {
        // A new capture for each case keeps a message from an earlier one from satisfying the
        // check.
        LogCapture logs;
        EXPECT_FALSE(animator.LoadController(bad.json)) << bad.json;
        EXPECT_TRUE(logs.Contains(std::string("Animator: controller refused: ") + bad.reason)) << bad.json;
    }
    LogCapture logs;
    // Cut off inside the array, so this fails as JSON before any rule about states can apply; it
    // must return false and log one error.
    EXPECT_FALSE(animator.LoadController("{\"states\": [")) << "malformed";
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_EQ(animator.CurrentStateName(), "Closing");  // the old controller stays
    EXPECT_TRUE(animator.Controller().FindState("Idle"));
}
