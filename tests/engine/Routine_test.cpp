/*
 * Tests coroutines that a component starts and the loop's scheduler resumes: their waits, nesting,
 * stopping and failures. StartRoutine runs the body up to its first wait, and later Steps resume
 * it in the phase that the wait names. The bodies belong to a component, Owner, and report through
 * the journal or through flags. A witness object inside a coroutine frame shows the moment that
 * frame is freed, which is how the tests see that stopping a routine, or losing its owner,
 * destroys it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using namespace Engine;
using EngineTests::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Sets a flag when the routine frame holding it is destroyed.
struct FrameWitness {
    // Points at a flag outside the coroutine, which must still exist when the frame is freed.
    bool* destroyed;
    ~FrameWitness() { *destroyed = true; }
};

class Owner : public Component {
public:
    explicit Owner(Journal& journal) : journal(journal) {}

    // The label is taken by value so that it lives in the coroutine frame across waits. With a
    // count of 2 it writes "label1" at the start, "label2" one frame later and "label done" the
    // frame after that.
    Routine Steps(std::string label, int count) {
        for (int i = 1; i <= count; ++i) {
            journal.Add(label + std::to_string(i));
            co_await WaitForNextFrame{};
        }
        journal.Add(label + " done");
    }

    Routine Forever(bool* frameDestroyed) {
        // The loop below has no exit, so this object dies only when the frame itself is destroyed
        // from outside.
        FrameWitness witness{frameDestroyed};
        while (true) co_await WaitForNextFrame{};
    }

    Routine GameWait(double seconds, bool* resumed) {
        co_await WaitForGameSeconds{seconds};
        *resumed = true;
    }

    Routine RealWait(double seconds, bool* resumed) {
        co_await WaitForRealSeconds{seconds};
        *resumed = true;
    }

    Routine Parent() {
        journal.Add("parent before");
        // Starts the child at once and holds the parent until the child has ended. The parent goes
        // on in the same frame in which the child finishes.
        co_await Steps("child", 2);
        journal.Add("parent after");
    }

    Routine Throws() {
        co_await WaitForNextFrame{};
        throw std::runtime_error("routine broke");
    }

    Routine ThrowsAtOnce() {
        throw std::runtime_error("broke before waiting");
        // Never reached, but it makes this function a coroutine. Without it the exception would
        // leave the call itself, before there was any routine to start.
        co_return;
    }

    // Notes how the child ended: "ok" or the failure's text.
    Routine Catching(Routine child) {
        CatchingAwaiter awaiter = CatchFailure(std::move(child));
        // The pointer is null when the child ended normally; otherwise it holds the child's
        // exception, which does not come out of this co_await by itself.
        const std::exception_ptr failure = co_await awaiter;
        try {
            if (failure) std::rethrow_exception(failure);
            journal.Add("ok");
        } catch (const std::exception& caught) {
            journal.Add(caught.what());
        }
    }

    Journal& journal;
};

// The members build on one another from top to bottom: the object needs the world, and the owner
// needs the object and the journal. Reordering them would use a member before it is initialised.
class Routines : public ::testing::Test {
protected:
    Journal journal;
    TestSupport::SteppedLoop world;
    SceneObject& object = world.Create("Owner");
    Owner& owner = object.AddComponent<Owner>(journal);
    RoutineScheduler& scheduler = world.loop.Routines();
};

}  // namespace

TEST_F(Routines, RunsSynchronouslyToItsFirstWaitThenOncePerFrame) {
    const RoutineHandle handle = owner.StartRoutine(owner.Steps("step", 2));
    EXPECT_THAT(journal.Take(), ElementsAre("step1"));
    EXPECT_TRUE(scheduler.IsRunning(handle));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("step2"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("step done"));
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(Routines, GameSecondsFreezeAtTimeScaleZeroRealSecondsDoNot) {
    bool game = false, real = false;
    world.loop.FrameTime().SetTimeScale(0.0);
    owner.StartRoutine(owner.GameWait(1.0, &game));
    owner.StartRoutine(owner.RealWait(1.0, &real));
    // 49 frames of 0.02 s make 0.98 s, just short of the real wait of 1 s. Time scale 0 does not
    // slow that wait.
    world.Step(49);
    EXPECT_FALSE(real);
    world.Step();  // 50 frames of 0.02 s
    EXPECT_TRUE(real);
    world.Step(200);
    EXPECT_FALSE(game);

    world.loop.FrameTime().SetTimeScale(2.0);
    // At time scale 2 a frame counts 0.04 game seconds, so 24 frames give 0.96. The 200 frozen
    // frames before added nothing to the game wait.
    world.Step(24);
    EXPECT_FALSE(game);
    world.Step();  // 25 frames of 0.04 game seconds
    EXPECT_TRUE(game);
}

TEST_F(Routines, PredicateWaits) {
    bool open = false;
    int passes = 0;
    owner.StartRoutine([](bool& gate, int& count) -> Routine {
        co_await WaitUntil([&] { return gate; });
        ++count;
        co_await WaitWhile([&] { return gate; });
        ++count;
        co_await WaitUntil([] { return true; });  // already true: no wait
        ++count;
    }(open, passes));
    world.Step(3);
    EXPECT_EQ(passes, 0);
    open = true;
    world.Step();
    EXPECT_EQ(passes, 1);
    open = false;
    world.Step();
    // One Step takes the count from 1 to 3: the closed gate ends WaitWhile, and the last wait is
    // already satisfied, so the body runs on without another frame.
    EXPECT_EQ(passes, 3);
}

TEST_F(Routines, EndOfFrameAndFixedStepWaits) {
    owner.StartRoutine([](Journal& j) -> Routine {
        co_await WaitForEndOfFrame{};
        j.Add("end of frame 1");
        co_await WaitForFixedStep{};
        j.Add("fixed step");
        co_await WaitForFixedStep{};
        j.Add("fixed step");
    }(journal));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("end of frame 1"));
    world.Step(1, 0.01);  // half a fixed step: none this frame
    EXPECT_THAT(journal.Take(), IsEmpty());
    // The 0.01 s left over from the frame before plus 0.03 s make two fixed steps of 0.02 s. The
    // routine waits again after the first and is picked up by the second within the same frame.
    world.Step(1, 0.03);  // two steps: one resume per step
    EXPECT_THAT(journal.Take(), ElementsAre("fixed step", "fixed step"));
}

TEST_F(Routines, AwaitingANestedRoutineOrAHandle) {
    owner.StartRoutine(owner.Parent());
    EXPECT_THAT(journal.Take(), ElementsAre("parent before", "child1"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("child2"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("child done", "parent after"));

    const RoutineHandle worker = owner.StartRoutine(owner.Steps("work", 1));
    owner.StartRoutine([](RoutineHandle target, Journal& j) -> Routine {
        // Waiting on a handle leaves the other routine independent: it was started separately and
        // is only watched here.
        co_await target;
        j.Add("waiter resumed");
        co_await target;  // already ended: goes straight on
        j.Add("waiter done");
    }(worker, journal));
    // Drops the "work1" line, which was written as soon as the worker started.
    journal.Take();
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("work done", "waiter resumed", "waiter done"));
}

TEST_F(Routines, StoppingAParentStopsItsNestedChild) {
    const RoutineHandle parent = owner.StartRoutine(owner.Parent());
    // A nested routine counts as a running one of its own, so the parent and its child make two.
    EXPECT_EQ(scheduler.RunningCount(), 2u);
    owner.StopRoutine(parent);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    world.Step(3);
    EXPECT_THAT(journal.Take(), ElementsAre("parent before", "child1"));
}

TEST_F(Routines, StopOneByHandleByNameOrAll) {
    bool a = false, b = false, c = false;
    const RoutineHandle first = owner.StartRoutine(owner.Forever(&a));
    owner.StartRoutine("Blink", owner.Forever(&b));
    owner.StartRoutine(owner.Forever(&c));
    owner.StopRoutine(first);
    // No Step comes between the stop and this check: stopping frees the coroutine frame at once.
    EXPECT_TRUE(a);
    owner.StopRoutine("Blink");
    EXPECT_TRUE(b);
    EXPECT_FALSE(c);
    owner.StopAllRoutines();
    EXPECT_TRUE(c);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

// Runs one scenario for each way an owner can stop being active. In every case the frame must be
// freed and the handle must no longer count as running.
TEST_F(Routines, OwnerDisabledDeactivatedOrDestroyedEndsItsRoutines) {
    struct Case {
        const char* name;
        std::function<void(TestSupport::SteppedLoop&, SceneObject&, Owner&)> end;
    };
    const Case cases[] = {
        {"disabled", [](auto&, SceneObject&, Owner& o) { o.SetEnabled(false); }},
        {"object deactivated", [](auto&, SceneObject& obj, Owner&) { obj.SetActive(false); }},
        {"parent deactivated", [](auto&, SceneObject& obj, Owner&) { obj.Parent()->SetActive(false); }},
        {"destroyed at end of frame", [](auto& w, SceneObject& obj, Owner&) { Destroy(obj); w.Step(); }},
        {"component destroyed now", [](auto&, SceneObject&, Owner& o) { DestroyImmediate(o); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh parent, child and owner, because the end action leaves them
        // disabled, inactive or destroyed.
        SceneObject& parent = world.Create("Parent");
        SceneObject& child = world.Create("Child", &parent);
        Owner& routineOwner = child.AddComponent<Owner>(journal);
        bool destroyed = false;
        const RoutineHandle handle = routineOwner.StartRoutine(routineOwner.Forever(&destroyed));
        // Takes the routine past its first wait, so the case ends one that has already been
        // resumed by the scheduler.
        world.Step();
        c.end(world, child, routineOwner);
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(scheduler.IsRunning(handle));
        DestroyImmediate(parent);
    }
}

TEST_F(Routines, RoutineThatDestroysItsOwnObjectEndsSafely) {
    bool destroyed = false;
    owner.StartRoutine([](SceneObject& self, bool& flag) -> Routine {
        FrameWitness witness{&flag};
        co_await WaitForNextFrame{};
        // The owner goes while its routine is still executing, so the frame cannot be freed at
        // this point. The body may run on to its next wait, but must not touch the owner again.
        DestroyImmediate(self);
        co_await WaitForNextFrame{};  // never resumed: freed at this suspension
        ADD_FAILURE() << "resumed after its owner was destroyed";
    }(object, destroyed));
    // The first Step resumes the routine, which destroys its object. The second would resume it
    // again if it were still scheduled.
    world.Step(2);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

TEST_F(Routines, ThrowingRoutineIsLoggedWholeAndEnded) {
    LogCapture log;
    const RoutineHandle handle = owner.StartRoutine(owner.Throws());
    // Belongs to the same owner as the failing routine. Its full set of lines shows that one
    // failure neither stops the owner's other routines nor disturbs the pass.
    owner.StartRoutine(owner.Steps("other", 2));
    world.Step(2);
    EXPECT_TRUE(log.Contains("std::runtime_error: routine broke"));
    EXPECT_EQ(log.Records().front().contextName, "Owner");
    EXPECT_FALSE(scheduler.IsRunning(handle));
    EXPECT_THAT(journal.Take(), ElementsAre("other1", "other2", "other done"));
}

TEST_F(Routines, CatchFailureTellsHowANestedRoutineEndedWithoutLoggingTheFailure) {
    LogCapture log;
    owner.StartRoutine(owner.Catching(owner.Steps("child", 1)));
    owner.StartRoutine(owner.Catching(owner.ThrowsAtOnce()));
    owner.StartRoutine(owner.Catching(owner.Throws()));
    // The routine that throws before any wait has already reported, since starting it ran the
    // child to its end. The one that waits first reports only after the Step.
    EXPECT_THAT(journal.Take(), ElementsAre("child1", "broke before waiting"));
    world.Step();
    EXPECT_THAT(journal.Take(), ElementsAre("child done", "ok", "routine broke"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(scheduler.RunningCount(), 0u);

    // A failure of a child awaited the plain way is still logged.
    owner.StartRoutine([](Owner& o) -> Routine { co_await o.Throws(); }(owner));
    world.Step();
    EXPECT_TRUE(log.Contains("std::runtime_error: routine broke"));
}

TEST_F(Routines, StartOnADisabledComponentIsRefused) {
    LogCapture log;
    owner.SetEnabled(false);
    bool destroyed = false;  // never started, so its body never ran
    // Refusal comes back as an invalid handle, not as an exception, and the name given here
    // appears in the log line.
    const RoutineHandle handle = owner.StartRoutine("Late", owner.Forever(&destroyed));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    EXPECT_TRUE(log.Contains("StartRoutine Late: the component is disabled or its object is inactive"));
}
