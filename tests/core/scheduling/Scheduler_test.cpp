// The scheduler on the stepped clock: timers with their carry-over, delayed calls on real time,
// per-frame and pause listeners, and the facade before it is initialised.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/scheduling/SchedulerHelper.h"
#include "engine/Log.h"
#include "support/SteppedLoop.h"

using Engine::LogCapture;
using Tintora::Core::IPauseFocusChanged;
using Tintora::Core::IUpdate;
using Tintora::Core::SchedulerHelper;
using ::testing::ElementsAre;
using Seconds = SchedulerHelper::Duration;

namespace {

// Each test gets a new fixture and so its own loop, log and counters. The scheduler is reached
// through static calls, and nothing moves unless the test steps the loop.
class Scheduler : public ::testing::Test {
protected:
    // Lets the long steps through whole; the 7 s frame below must not be cut to a smaller maximum.
    Scheduler() { world.loop.FrameTime().SetMaximumDeltaTime(MaximumFrame); }

    // Not done in the constructor, because some tests look at the facade before Initialize or
    // prepare the scene for it.
    void Start() {
        SchedulerHelper::Initialize();
        world.Step();
    }
    // Steps of one second until `seconds` have passed, noting the second of every firing.
    void StepSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            world.Step(1, 1.0);
            // Counted after the step, so a callback running inside the third step still sees 2.
            // Callbacks that note the time therefore store elapsed + 1.
            ++elapsed;
        }
    }

    static constexpr double MaximumFrame = 10.0;
    TestSupport::SteppedLoop world;
    LogCapture log;
    int elapsed = 0;
    std::vector<int> firedAt;
};

// Counts once when started and once per later frame. A null pointer ends it at once; otherwise it
// runs until it is stopped, and the counter has to outlive it.
Engine::Routine CountFrames(int* frames) {
    while (frames) {
        ++*frames;
        co_await Engine::WaitForNextFrame{};
    }
}

// With 0 the loop body is skipped and the throw comes during the very first run, before any wait.
// It is still a coroutine, since the co_await in its body makes it one.
Engine::Routine FailAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Engine::WaitForNextFrame{};
    throw std::runtime_error("step failed");
}

// "ok" for a normal end, else the failure's text.
std::string Outcome(const std::exception_ptr& failure) {
    if (!failure) return "ok";
    try {
        // An exception_ptr can't be read directly; throwing it again is the way to reach the text.
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        return caught.what();
    }
}

struct CountingListener : IUpdate, IPauseFocusChanged {
    void OnUpdate() override { ++updates; }
    void OnPaused(bool paused) override { pauses.push_back(paused); }
    void OnFocus(bool) override {}
    int updates = 0;
    std::vector<bool> pauses;
};

TEST_F(Scheduler, RepeatingTimerFiresEveryIntervalOnGameAndRealTime) {
    // The second pass calls Start again on the same scheduler, which is allowed because a repeated
    // Initialize keeps the instance. The counters are reset by hand, as the fixture is shared by
    // both passes.
    for (const bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "real time" : "game time");
        Start();
        firedAt.clear();
        elapsed = 0;
        // With steps of 1 s the timer is due in steps 3, 6 and 9, where elapsed is 2, 5 and 8;
        // adding 1 gives the expected list.
        SchedulerHelper::AddTimer(Seconds(3.0), [&] { firedAt.push_back(elapsed + 1); }, "tick", unscaled);
        StepSeconds(9);
        EXPECT_THAT(firedAt, ElementsAre(3, 6, 9));
        SchedulerHelper::StopTimer("tick");
    }
    EXPECT_TRUE(log.Contains("Add Timer: Timer: interval:3.00"));
    EXPECT_TRUE(log.Contains("Timer stopped: tick"));
}

TEST_F(Scheduler, ALongFrameFiresOnceAndCarriesTheRest) {
    Start();
    int fired = 0;
    SchedulerHelper::AddTimer(Seconds(3.0), [&] { ++fired; }, "long");
    // Two intervals fit into 7 s, yet a frame fires a timer at most once. The firing takes off 3 s
    // and leaves 4 s for the next frame.
    world.Step(1, 7.0);
    EXPECT_EQ(fired, 1);
    world.Step(1, 1.9);  // 4 s carried + 1.9 s: 5.9, one more firing leaves 2.9
    EXPECT_EQ(fired, 2);
    world.Step(1, 0.05);  // 2.95: not yet
    EXPECT_EQ(fired, 2);
    // 2.95 s and 0.1 s make 3.05 s, which passes the interval again.
    world.Step(1, 0.1);
    EXPECT_EQ(fired, 3);
}

// The fraction of an interval is dropped, so 1.5 s counts as 1 s and fires in each of the five
// steps; kept exactly, it would fire only three times. The one-shot timer is due at 2 s and must
// stay silent at 4 s.
TEST_F(Scheduler, IntervalsCountWholeSecondsAndOnceTimersStopAfterOneFiring) {
    Start();
    int fractional = 0, subSecond = 0, once = 0;
    SchedulerHelper::AddTimer(Seconds(1.5), [&] { ++fractional; }, "fraction");
    SchedulerHelper::AddTimer(Seconds(0.4), [&] { ++subSecond; }, "every-frame");
    SchedulerHelper::AddTimerOnce(Seconds(2.0), [&] { ++once; });
    StepSeconds(5);
    EXPECT_EQ(fractional, 5);
    EXPECT_EQ(subSecond, 5);
    EXPECT_EQ(once, 1);
}

TEST_F(Scheduler, SameIdReplacesTheTimerAndDisposedHandlesStop) {
    Start();
    int first = 0, second = 0, handled = 0;
    // Adding the same id again drops this timer before it ever fires, so its counter ends at 0
    // while the second one gets all four seconds.
    SchedulerHelper::AddTimer(Seconds(1.0), [&] { ++first; }, "same");
    SchedulerHelper::AddTimer(Seconds(1.0), [&] { ++second; }, "same");
    auto handle = SchedulerHelper::AddTimer(Seconds(1.0), [&] { ++handled; }, "handle");
    // An unknown id is ignored without the "Timer stopped" message, which the last check relies
    // on.
    SchedulerHelper::StopTimer("nobody");
    StepSeconds(2);
    // Disposing the handle stops the timer without naming its id: two firings before this line,
    // none in the two seconds after it.
    handle->Dispose();
    StepSeconds(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(log.ContainsSubstring("Timer stopped: nobody"));
}

TEST_F(Scheduler, TimersBeyondTheFirstSlotsGrowTheTable) {
    Start();
    int fired = 0;
    // The ids differ, so no timer replaces another, and all five fall due in the same frame.
    for (int i = 0; i < 5; ++i) SchedulerHelper::AddTimer(Seconds(1.0), [&] { ++fired; }, "t" + std::to_string(i));
    StepSeconds(1);
    EXPECT_EQ(fired, 5);
}

TEST_F(Scheduler, DelayedCallsRunOnceAfterTheirRealTime) {
    Start();
    world.loop.FrameTime().SetTimeScale(0.0);  // game time stopped: delays count real time
    std::vector<int> order;
    // A delay of 0 still needs time to pass: a call runs only when more than its delay has gone
    // by, so the step of 0.0 below runs nothing.
    SchedulerHelper::DelayCallback(0.0, [&] {
        order.push_back(0);
        // Adds a call while the scheduler is running the due ones. It has to survive that pass
        // without being run in it.
        SchedulerHelper::DelayCallback(0.0, [&] { order.push_back(2); });
    });
    SchedulerHelper::DelayCallback(1.0, [&] { order.push_back(1); });
    world.Step(1, 0.0);  // real time has not advanced
    EXPECT_TRUE(order.empty());
    world.Step(1, 0.5);
    EXPECT_THAT(order, ElementsAre(0));  // the call added inside waits for the next frame
    world.Step(1, 0.5);
    EXPECT_THAT(order, ElementsAre(0, 2));  // exactly 1 s: not more than the delay yet
    world.Step(1, 0.01);
    // Three more seconds show that a call that has run is gone and doesn't come back.
    world.Step(3, 1.0);
    EXPECT_THAT(order, ElementsAre(0, 2, 1));
}

TEST_F(Scheduler, UpdateListenersAddedTwiceRunTwiceAndRemoveOneAtATime) {
    Start();
    CountingListener listener;
    SchedulerHelper::AddOnUpdate(&listener);
    // The list keeps duplicates: two entries give two calls per frame. One removal takes out one
    // entry, so the count goes 2, then 3, and stays at 3 once both are gone.
    SchedulerHelper::AddOnUpdate(&listener);
    world.Step();
    EXPECT_EQ(listener.updates, 2);
    SchedulerHelper::RemoveFromUpdate(&listener);
    world.Step();
    EXPECT_EQ(listener.updates, 3);
    SchedulerHelper::RemoveFromUpdate(&listener);
    world.Step();
    EXPECT_EQ(listener.updates, 3);
}

TEST_F(Scheduler, ListenersThatRemoveThemselvesDuringThePass) {
    struct SelfRemoving : IUpdate {
        void OnUpdate() override {
            ++updates;
            // Changes the listener list while the scheduler is walking through it.
            SchedulerHelper::RemoveFromUpdate(this);
        }
        int updates = 0;
    };
    Start();
    SelfRemoving a, b;
    CountingListener steady;
    SchedulerHelper::AddOnUpdate(&steady);
    SchedulerHelper::AddOnUpdate(&a);
    SchedulerHelper::AddOnUpdate(&b);
    // Both self-removing listeners follow each other in the list, so the pass has to cope with two
    // removals in a row. Each is called once in three frames, while the one that stays is called
    // in all three.
    world.Step(3);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(steady.updates, 3);
}

TEST_F(Scheduler, PauseReachesListenersAndIsLogged) {
    Start();
    CountingListener listener, removed;
    SchedulerHelper::Instance()->AddPauseFocusListener(&listener);
    SchedulerHelper::Instance()->AddPauseFocusListener(&removed);
    SchedulerHelper::Instance()->RemovePauseFocusListeners(&removed);
    // Pause changes are passed on inside this call; no frame has to run in between.
    world.loop.NotifyPause(true);
    world.loop.NotifyPause(false);
    EXPECT_THAT(listener.pauses, ElementsAre(true, false));
    EXPECT_TRUE(removed.pauses.empty());
    // The flag follows the last notification, so it is false again after the resume.
    EXPECT_FALSE(SchedulerHelper::Instance()->Paused());
    EXPECT_TRUE(log.Contains("Application pause changed: True"));
    EXPECT_TRUE(log.Contains("Application pause changed: False"));
    world.loop.Quit();
    EXPECT_TRUE(log.Contains("On App QUit"));
}

TEST_F(Scheduler, InitializeTakesTheSceneInstanceOnce) {
    // Placed in the scene before Initialize, which must adopt it rather than create a second one.
    auto& existing = world.Create("Existing").AddComponent<Tintora::Core::SchedulerInstance>();
    SchedulerHelper::Initialize();
    SchedulerHelper::Initialize();
    EXPECT_EQ(SchedulerHelper::Instance(), &existing);
    // The second Initialize returns without logging, so a single info message remains.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 1);
}

TEST_F(Scheduler, InitializeCreatesItsOwnObject) {
    SchedulerHelper::Initialize();
    // An ASSERT, since the next line goes through the pointer and must not run when it is null.
    ASSERT_NE(SchedulerHelper::Instance(), nullptr);
    EXPECT_EQ(SchedulerHelper::Instance()->GameObject().Name(), SchedulerHelper::ObjectName);
}

TEST_F(Scheduler, RoutinesRunOnTheInstanceUntilStopped) {
    Start();
    int frames = 0;
    const Engine::RoutineHandle handle = SchedulerHelper::StartCoroutine(CountFrames(&frames));
    world.Step(2);
    SchedulerHelper::StopCoroutine(handle);
    world.Step(2);
    // The routine runs up to its first wait inside StartCoroutine, which counts 1. Two frames add
    // 2, and the frames after the stop add nothing.
    EXPECT_EQ(frames, 3);
    SchedulerHelper::StartCoroutine(CountFrames(&frames));
    // Stopped right after its start, the second routine has counted only its first run: 3 becomes
    // 4.
    SchedulerHelper::StopAllCoroutines();
    world.Step(2);
    EXPECT_EQ(frames, 4);
}

TEST_F(Scheduler, SafeRoutinesReportHowTheyEnded) {
    Start();
    std::vector<std::string> outcomes;
    auto note = [&](std::exception_ptr failure) { outcomes.push_back(Outcome(failure)); };
    int frames = 0;
    int* countUntilStopped = &frames;
    SchedulerHelper::StartSafeCoroutine(FailAfterFrames(2), note);
    auto& other = world.Create("Other").AddComponent<Tintora::Core::SchedulerInstance>();
    // This routine throws without waiting, so its outcome is noted before the call returns. The
    // one started earlier needs two frames and therefore reports second.
    SchedulerHelper::StartSafeCoroutineEx(other, FailAfterFrames(0), note);
    EXPECT_THAT(outcomes, ElementsAre("step failed"));
    world.Step(2);
    EXPECT_THAT(outcomes, ElementsAre("step failed", "step failed"));
    // A failure handed to a callback is not logged as an error as well.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

    const Engine::RoutineHandle counting = SchedulerHelper::StartSafeCoroutine(CountFrames(countUntilStopped), note);
    world.Step();
    // Stopping a routine is neither an end nor a failure: the callback stays silent and the list
    // keeps its two entries.
    SchedulerHelper::StopCoroutine(counting);
    SchedulerHelper::StartSafeCoroutine(FailAfterFrames(0), nullptr);  // no callback: logged
    EXPECT_THAT(outcomes, ElementsAre("step failed", "step failed"));
    EXPECT_TRUE(log.Contains("std::runtime_error: step failed"));
}

// Each of the ten facade calls below must give exactly one warning, so a call added here changes
// the expected count.
TEST_F(Scheduler, EveryOperationBeforeInitializeOnlyWarns) {
    CountingListener listener;
    int calls = 0;
    SchedulerHelper::DelayCallback(0.0, [&] { ++calls; });
    SchedulerHelper::AddOnUpdate(&listener);
    SchedulerHelper::RemoveFromUpdate(&listener);
    // The callers get a null handle, so they have to check it before calling Dispose.
    EXPECT_EQ(SchedulerHelper::AddTimer(Seconds(0.0), [&] { ++calls; }, "x"), nullptr);
    EXPECT_EQ(SchedulerHelper::AddTimerOnce(Seconds(0.0), [&] { ++calls; }), nullptr);
    SchedulerHelper::StopTimer("x");
    EXPECT_FALSE(SchedulerHelper::StartCoroutine(CountFrames(nullptr)).IsValid());
    EXPECT_FALSE(SchedulerHelper::StartSafeCoroutine(CountFrames(nullptr), nullptr).IsValid());
    SchedulerHelper::StopCoroutine("name");
    SchedulerHelper::StopAllCoroutines();
    // Gives time for anything that was queued in spite of the warning to run; both counters must
    // stay at 0.
    world.Step(3, 1.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(listener.updates, 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 10);
    EXPECT_TRUE(log.Contains("SchedulerHelper is not initialized"));
}

}  // namespace
