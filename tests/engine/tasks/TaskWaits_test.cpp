/*
 * Checks on which frame each kind of wait resumes a coroutine, and how waits end through
 * cancellation, a throwing predicate, a destroyed coroutine or the loss of the scheduler. Most
 * tests start a small coroutine, which runs at once up to its wait, and then step frames by hand;
 * a step lasts 0.1 seconds and drains the dispatcher before it resumes waits. The scheduler
 * registers itself as the current one, so the lifetime tests at the end avoid the fixture and
 * create their own or run with none.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../TaskFrames.h"
#include "engine/Log.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskWaits.h"

using namespace Engine;

namespace {

enum class WaitChoice { NextFrame, EndOfFrame, ThreeFrames, ZeroFrames, GameQuarterSecond, RealQuarterSecond, GameZero, Until };

const char* WaitName(WaitChoice choice) {
    switch (choice) {
        case WaitChoice::NextFrame: return "NextFrame";
        case WaitChoice::EndOfFrame: return "EndOfFrame";
        case WaitChoice::ThreeFrames: return "DelayFrames(3)";
        case WaitChoice::ZeroFrames: return "DelayFrames(0)";
        case WaitChoice::GameQuarterSecond: return "DelayGameSeconds(0.25)";
        case WaitChoice::RealQuarterSecond: return "DelayRealSeconds(0.25)";
        case WaitChoice::GameZero: return "DelayGameSeconds(0)";
        case WaitChoice::Until: return "WaitUntil";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "";
}

// The flag is read only for Until, and by pointer on each check, so there it must be non-null and
// outlive the wait. The other choices accept null.
FrameWait MakeWait(WaitChoice choice, CancellationToken token, const bool* flag) {
    switch (choice) {
        case WaitChoice::NextFrame: return Tasks::NextFrame(token);
        case WaitChoice::EndOfFrame: return Tasks::EndOfFrame(token);
        case WaitChoice::ThreeFrames: return Tasks::DelayFrames(3, token);
        case WaitChoice::ZeroFrames: return Tasks::DelayFrames(0, token);
        case WaitChoice::GameQuarterSecond: return Tasks::DelayGameSeconds(0.25, token);
        case WaitChoice::RealQuarterSecond: return Tasks::DelayRealSeconds(0.25, token);
        case WaitChoice::GameZero: return Tasks::DelayGameSeconds(0, token);
        case WaitChoice::Until: return Tasks::WaitUntil([flag] { return *flag; }, token);
    }
    return Tasks::NextFrame(token);
}

// Awaits one wait and records how many frames had begun when it resumed.
Task<void> AwaitOne(WaitChoice choice, CancellationToken token, const Time* time, int64_t* resumedOnFrame,
                    const bool* flag = nullptr) {
    // A cancelled or failed wait throws here, so the frame below is not recorded and the caller's
    // -1 stays. The pointers are kept in the coroutine and must outlive it.
    co_await MakeWait(choice, token, flag);
    *resumedOnFrame = time->FrameCount();
}

class TaskWaitsTest : public ::testing::Test, public TestSupport::TaskFrames {};

}  // namespace

TEST_F(TaskWaitsTest, EachWaitResumesOnItsFrame) {
    struct Case {
        WaitChoice wait;
        int64_t frame;  // 0: continued without suspending
    };
    // The quarter seconds take three frames because 0.2 is still short of 0.25 and 0.3 is past it.
    // Zero waits do not suspend, so their difference from the starting frame is 0.
    const Case cases[] = {
        {WaitChoice::NextFrame, 1},         {WaitChoice::EndOfFrame, 1},        {WaitChoice::ThreeFrames, 3},
        {WaitChoice::ZeroFrames, 0},        {WaitChoice::GameQuarterSecond, 3}, {WaitChoice::RealQuarterSecond, 3},
        {WaitChoice::GameZero, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(WaitName(c.wait));
        // The clock runs on from case to case, four frames each. The third case starts at frame 8
        // and resumes on 11, which counts as 3.
        const int64_t startFrame = time.FrameCount();
        int64_t resumedOn = -1;
        auto task = AwaitOne(c.wait, {}, &time, &resumedOn);
        // One step more than the longest case needs, so a wait that resumes late shows up as a
        // wrong number.
        Steps(4);
        EXPECT_TRUE(task.IsSucceeded());
        EXPECT_EQ(resumedOn - startFrame, c.frame);
    }
}

TEST_F(TaskWaitsTest, FrameWaitsBegunBeforeResumeWaitForTheNextFrameButEndOfFrameDoesNot) {
    int64_t nextFrameResumed = -1;
    int64_t endOfFrameResumed = -1;
    time.BeginFrame();  // as if begun in an Update of frame 1
    auto next = AwaitOne(WaitChoice::NextFrame, {}, &time, &nextFrameResumed);
    auto end = AwaitOne(WaitChoice::EndOfFrame, {}, &time, &endOfFrameResumed);
    // The phases are run by hand because Step would begin another frame first. The next-frame wait
    // began within frame 1, so this resume phase must pass it over until frame 2, while the
    // end-of-frame wait still ends in frame 1.
    hooks.Run(FramePhase::Resume);
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_FALSE(end.IsCompleted());
    hooks.Run(FramePhase::EndOfFrame);
    EXPECT_EQ(endOfFrameResumed, 1);
    Step();
    EXPECT_EQ(nextFrameResumed, 2);
}

TEST_F(TaskWaitsTest, GameDelaysFreezeAtTimeScaleZeroWhileRealDelaysRun) {
    int64_t gameResumed = -1;
    int64_t realResumed = -1;
    time.SetTimeScale(0.0);
    auto game = AwaitOne(WaitChoice::GameQuarterSecond, {}, &time, &gameResumed);
    auto real = AwaitOne(WaitChoice::RealQuarterSecond, {}, &time, &realResumed);
    // Ten real steps finish the real delay on frame 3 and leave the game delay where it began.
    Steps(10);
    EXPECT_EQ(realResumed, 3);
    EXPECT_FALSE(game.IsCompleted());

    time.SetTimeScale(0.5);
    Steps(4);
    EXPECT_FALSE(game.IsCompleted());  // 0.2 game seconds
    // At half scale a step adds 0.05 game seconds. The fifth one reaches 0.25, on frame 10 + 5 =
    // 15.
    Step();
    EXPECT_EQ(gameResumed, 15);
}

TEST_F(TaskWaitsTest, WaitUntilChecksItsPredicateOncePerFrame) {
    int checks = 0;
    bool ready = false;
    auto predicate = [&] {
        ++checks;
        return ready;
    };
    // The predicate is a by-value parameter, so it lives in the coroutine's frame for as long as
    // the wait does. The copy still refers to the test's own checks and ready.
    auto waiting = [](std::function<bool()> until) -> Task<void> { co_await Tasks::WaitUntil(std::move(until)); };
    auto task = waiting(predicate);
    EXPECT_EQ(checks, 1);  // checked once when awaited
    Steps(3);
    EXPECT_EQ(checks, 4);
    ready = true;
    Step();
    EXPECT_TRUE(task.IsSucceeded());
    // A finished wait must not ask again: one check at the await, three while not ready and one
    // that succeeded make 5, and this step adds none.
    Step();
    EXPECT_EQ(checks, 5);

    auto alreadyTrue = waiting([] { return true; });
    EXPECT_TRUE(alreadyTrue.IsSucceeded());
}

TEST_F(TaskWaitsTest, APredicateThatThrowsFaultsTheWaitingTask) {
    int checks = 0;
    auto throwing = [&checks]() -> bool {
        // The first check, made at the await, returns false so that the task really suspends. The
        // second one throws during the step, and the exception must reach the task and not the
        // frame loop.
        if (++checks > 1) throw std::runtime_error("predicate broke");
        return false;
    };
    auto waiting = [](std::function<bool()> until) -> Task<void> { co_await Tasks::WaitUntil(std::move(until)); };
    auto task = waiting(throwing);
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(TestSupport::ExceptionMessage(task.Exception()), "predicate broke");
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(TaskWaitsTest, ACancelledTokenEndsEveryWaitWithCancellation) {
    // ZeroFrames and GameZero are left out: they continue without suspending, so the check below
    // that the late task is still pending could not hold.
    const WaitChoice waits[] = {WaitChoice::NextFrame,         WaitChoice::EndOfFrame,        WaitChoice::ThreeFrames,
                                WaitChoice::GameQuarterSecond, WaitChoice::RealQuarterSecond, WaitChoice::Until};
    // Stays false, so that cancellation is the only thing that can end the Until wait.
    const bool never = false;
    for (auto wait : waits) {
        SCOPED_TRACE(WaitName(wait));
        int64_t resumed = -1;

        CancellationTokenSource before;
        before.Cancel();
        auto early = AwaitOne(wait, before.Token(), &time, &resumed, &never);
        EXPECT_TRUE(early.IsCancelled());  // without suspending

        CancellationTokenSource during;
        auto late = AwaitOne(wait, during.Token(), &time, &resumed, &never);
        EXPECT_FALSE(late.IsCompleted());
        during.Cancel();
        // Cancelling only marks the token; the wait notices it when the next frame is processed.
        Step();
        EXPECT_TRUE(late.IsCancelled());
        EXPECT_EQ(resumed, -1);  // the code after the wait never ran
        EXPECT_EQ(scheduler.WaitingCount(), 0u);
    }
}

TEST_F(TaskWaitsTest, CancellingStopsALongDelayOnTheNextFrame) {
    CancellationTokenSource source;
    int64_t resumed = -1;
    auto task = AwaitOne(WaitChoice::RealQuarterSecond, source.Token(), &time, &resumed);
    // The delay would be due on the third step. Cancelled after the first, it ends on the second.
    Step();
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(TaskWaitsTest, ACoroutineDestroyedWhileWaitingIsNeverResumed) {
    // A coroutine type that, unlike a task, can be destroyed while suspended (as a stopped
    // component routine is).
    struct Routine {
        struct promise_type {
            Routine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
            // The body starts at once and runs to its first await, so the wait is already
            // registered when the call returns.
            std::suspend_never initial_suspend() noexcept { return {}; }
            // Suspending at the end keeps the frame allocated until its handle is destroyed;
            // nothing frees it by itself.
            std::suspend_always final_suspend() noexcept { return {}; }
            void return_void() {}
            void unhandled_exception() {}
        };
        std::coroutine_handle<promise_type> handle;
    };
    auto onFrame = [](bool* resumed) -> Routine {
        co_await Tasks::NextFrame();
        *resumed = true;
    };
    auto onTask = [](Task<void> task, bool* resumed) -> Routine {
        co_await task;
        *resumed = true;
    };
    bool resumed = false;
    // The closure dies at the end of this statement while its coroutine lives on. That works
    // because it captures nothing the coroutine could still refer to.
    auto task = []() -> Task<void> { co_await Tasks::NextFrame(); }();
    auto frameRoutine = onFrame(&resumed);
    auto taskRoutine = onTask(task, &resumed);
    // The two are the task's own frame wait and that of frameRoutine. The other routine waits on
    // the task and so has no entry in the scheduler.
    EXPECT_EQ(scheduler.WaitingCount(), 2u);
    // Destroying a suspended frame has to withdraw its wait, from the scheduler here and from the
    // task's awaiters below. Otherwise the next step would resume freed memory.
    frameRoutine.handle.destroy();
    taskRoutine.handle.destroy();
    EXPECT_EQ(scheduler.WaitingCount(), 1u);  // only the task's own wait
    Step();
    EXPECT_TRUE(task.IsSucceeded());
    EXPECT_FALSE(resumed);
}

TEST_F(TaskWaitsTest, TheDispatcherIsDrainedBeforeTheWaitsResume) {
    std::vector<std::string> order;
    auto waiting = [](std::vector<std::string>* log) -> Task<void> {
        co_await Tasks::NextFrame();
        log->push_back("task");
    };
    auto task = waiting(&order);
    // Posted after the task began waiting, yet it must run first, so the result comes from the
    // order of the phases and not from the order of the calls.
    scheduler.Dispatcher().Post([&order] { order.push_back("callback"); });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "task"}));
}

TEST(TaskSchedulerLifetime, DestroyingTheSchedulerCancelsTheTasksStillWaiting) {
    SteppedClock clock;
    Time time(clock);
    // These handles are declared outside the block so that they outlive the scheduler and can be
    // inspected after its destruction.
    Task<void> waiting;
    Task<void> awaiter;
    Task<void> retrying;
    {
        TaskScheduler scheduler(time);
        EXPECT_EQ(TaskScheduler::Current(), &scheduler);
        waiting = []() -> Task<void> { co_await Tasks::DelayGameSeconds(10); }();
        // This task has no wait of its own in the scheduler; it is cancelled because the
        // cancellation of the inner task passes through its await.
        awaiter = [](Task<void> inner) -> Task<void> { co_await inner; }(waiting);
        // Swallows the cancellation and waits again: refused at once during the shutdown.
        retrying = []() -> Task<void> {
            try {
                co_await Tasks::NextFrame();
            } catch (const OperationCanceledException&) {
            }
            co_await Tasks::NextFrame();
        }();
    }
    EXPECT_EQ(TaskScheduler::Current(), nullptr);
    EXPECT_TRUE(waiting.IsCancelled());
    EXPECT_TRUE(awaiter.IsCancelled());
    EXPECT_TRUE(retrying.IsCancelled());
}

TEST(TaskSchedulerLifetime, WithoutASchedulerAWaitFaultsWithAClearError) {
    // A scheduler left over from elsewhere would let the wait below suspend instead of faulting.
    ASSERT_EQ(TaskScheduler::Current(), nullptr);
    auto task = []() -> Task<void> { co_await Tasks::NextFrame(); }();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(TestSupport::ExceptionMessage(task.Exception()), "Tasks: no TaskScheduler is running to resume the wait");
}

TEST(TaskSchedulerLifetime, TheLatestLiveSchedulerIsCurrent) {
    SteppedClock clock;
    Time time(clock);
    auto first = std::make_unique<TaskScheduler>(time);
    auto second = std::make_unique<TaskScheduler>(time);
    EXPECT_EQ(TaskScheduler::Current(), second.get());
    second.reset();
    EXPECT_EQ(TaskScheduler::Current(), first.get());

    second = std::make_unique<TaskScheduler>(time);
    // Removing the older scheduler must leave the newer one current. Once that goes too, the
    // result is null and not the first one, already destroyed.
    first.reset();  // out of order
    EXPECT_EQ(TaskScheduler::Current(), second.get());
    second.reset();
    EXPECT_EQ(TaskScheduler::Current(), nullptr);
}
