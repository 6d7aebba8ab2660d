/*
 * Checks the life of a task, from its eager start to its result, fault or cancellation, and how
 * that ending reaches whoever awaits it, combines it with others or forgets it. Small coroutines
 * that end in a chosen way after a chosen number of frames serve as building blocks, and the
 * fixture's steps move them on. With zero frames they finish inside the call, so the same helpers
 * cover both the synchronous and the suspended path.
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

enum class Ending { Return, Fault, Cancel };

// Waits the given frames (none: ends synchronously), then ends as asked.
Task<int> EndAfterFrames(Ending ending, int frames, int value = 5) {
    // Zero frames do not suspend, so the ending then takes place before the caller gets the
    // handle.
    co_await Tasks::DelayFrames(frames);
    if (ending == Ending::Fault) throw std::runtime_error("boom");
    if (ending == Ending::Cancel) throw OperationCanceledException();
    co_return value;
}

// Drops the value but not the outcome: a fault or cancellation is thrown again by the await and
// ends this task the same way.
Task<void> VoidAfterFrames(Ending ending, int frames) { co_await EndAfterFrames(ending, frames); }

// The handle is taken by value and lives in the coroutine's frame, so the caller may pass a
// temporary.
Task<int> Doubled(Task<int> inner) { co_return 2 * co_await inner; }

Task<int> CountAround(int* progress, int frames) {
    // The first increment happens during the call and the second after the wait, so the counter
    // tells how far the body has got.
    ++*progress;
    co_await Tasks::DelayFrames(frames);
    ++*progress;
    co_return 7;
}

class TaskTest : public ::testing::Test, public TestSupport::TaskFrames {};

}  // namespace

TEST_F(TaskTest, StartsEagerlyAndRunsToTheFirstSuspendingAwait) {
    int progress = 0;
    auto task = CountAround(&progress, 2);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Reading the result early throws; it neither blocks nor returns a default value.
    EXPECT_THROW(task.Result(), std::logic_error);

    Step();
    EXPECT_EQ(progress, 1);
    Step();
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, EndsWithTheStatusOfHowItsBodyLeft) {
    struct Case {
        Ending ending;
        int frames;
        TaskStatus status;
    };
    const Case cases[] = {
        {Ending::Return, 0, TaskStatus::Succeeded}, {Ending::Return, 2, TaskStatus::Succeeded},
        {Ending::Fault, 0, TaskStatus::Faulted},    {Ending::Fault, 2, TaskStatus::Faulted},
        {Ending::Cancel, 0, TaskStatus::Cancelled}, {Ending::Cancel, 2, TaskStatus::Cancelled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(TaskStatusName(c.status)) + " after " + std::to_string(c.frames) + " frames");
        auto task = EndAfterFrames(c.ending, c.frames);
        // A task with no frames to wait is finished as soon as it is returned, one with two frames
        // is not.
        EXPECT_EQ(task.IsCompleted(), c.frames == 0);
        Steps(c.frames);
        EXPECT_EQ(task.Status(), c.status);
        // A cancelled task carries no exception object, although asking for its result throws one,
        // as the switch below checks.
        EXPECT_EQ(task.Exception() != nullptr, c.status == TaskStatus::Faulted);
        switch (c.status) {
            case TaskStatus::Succeeded: EXPECT_EQ(task.Result(), 5); break;
            case TaskStatus::Faulted: EXPECT_THROW(task.Result(), std::runtime_error); break;
            default: EXPECT_THROW(task.Result(), OperationCanceledException); break;
        }
    }
}

TEST_F(TaskTest, AwaitingACompletedTaskContinuesWithoutSuspending) {
    auto fromResult = Doubled(Tasks::FromResult(21));
    ASSERT_TRUE(fromResult.IsSucceeded());
    EXPECT_EQ(fromResult.Result(), 42);

    auto finished = EndAfterFrames(Ending::Return, 0, 4);
    EXPECT_EQ(Doubled(finished).Result(), 8);
    EXPECT_TRUE(VoidAfterFrames(Ending::Return, 0).IsSucceeded());
    EXPECT_TRUE(Tasks::CompletedTask().IsSucceeded());
}

TEST_F(TaskTest, EveryAwaiterOfAPendingTaskResumesWhenItCompletes) {
    // Both awaiters share this task. Each gets its own copy of the 10, which is why the inner
    // result can still be read at the end.
    auto inner = EndAfterFrames(Ending::Return, 2, 10);
    auto first = Doubled(inner);
    auto second = Doubled(inner);
    Step();
    EXPECT_FALSE(first.IsCompleted());
    Step();
    EXPECT_EQ(first.Result(), 20);
    EXPECT_EQ(second.Result(), 20);
    EXPECT_EQ(inner.Result(), 10);
}

TEST_F(TaskTest, FaultsAndCancellationsPropagateIntoTheAwaiter) {
    auto faulted = EndAfterFrames(Ending::Fault, 1);
    auto faultedAwaiter = Doubled(faulted);
    auto cancelledAwaiter = Doubled(EndAfterFrames(Ending::Cancel, 1));
    auto voidAwaiter = VoidAfterFrames(Ending::Fault, 1);
    // One step ends the inner tasks and their awaiters too: an awaiter needs no further frame
    // after the task it waits for.
    Step();

    ASSERT_TRUE(faultedAwaiter.IsFaulted());
    EXPECT_EQ(faultedAwaiter.Exception(), faulted.Exception());  // the same exception, not a copy
    EXPECT_EQ(TestSupport::ExceptionMessage(faultedAwaiter.Exception()), "boom");
    EXPECT_TRUE(cancelledAwaiter.IsCancelled());
    EXPECT_EQ(cancelledAwaiter.Exception(), nullptr);
    EXPECT_TRUE(voidAwaiter.IsFaulted());
}

TEST_F(TaskTest, AnAwaiterCanCatchTheFaultAndCarryOn) {
    // The fault is thrown again at the await, inside the try block, so an ordinary handler can
    // replace it with a value and the task succeeds.
    auto recovering = [](Task<int> inner) -> Task<int> {
        try {
            co_return co_await inner;
        } catch (const std::runtime_error&) {
            co_return -1;
        }
    };
    auto task = recovering(EndAfterFrames(Ending::Fault, 1));
    Step();
    EXPECT_EQ(task.Result(), -1);
}

TEST_F(TaskTest, AwaitingAnEmptyHandleFaults) {
    // The error is thrown by the await within Doubled, so it ends up in the returned task and the
    // call itself does not throw.
    auto task = Doubled(Task<int>());
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(TestSupport::ExceptionMessage(task.Exception()), "Task: the task handle is empty");
}

TEST_F(TaskTest, DroppedHandlesLeaveTheCoroutineRunningToItsEnd) {
    auto done = std::make_shared<int>(0);
    // The shared pointer is copied into the coroutine's frame, so its use count shows whether the
    // frame still exists. It returns to 1 only after both frames are freed.
    auto finish = [](std::shared_ptr<int> counter, int frames) -> Task<void> {
        auto inner = EndAfterFrames(Ending::Return, frames);
        co_await inner;
        ++*counter;
    };
    finish(done, 2);            // handle dropped at once
    { auto kept = finish(done, 1); }  // handle dropped after the call
    // One wait per call, held by the inner EndAfterFrames. The outer coroutines wait on a task and
    // are not counted.
    EXPECT_EQ(scheduler.WaitingCount(), 2u);
    Steps(2);
    EXPECT_EQ(*done, 2);
    EXPECT_EQ(done.use_count(), 1);  // both frames, and their copies of the counter, are gone
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(TaskTest, WhenAllKeepsTaskOrderAndWaitsForEveryTask) {
    // The tasks finish on frames 3, 1 and 2, so the second ends first. The values still come back
    // by position, as 1, 2, 3.
    auto all = Tasks::WhenAll(std::vector<Task<int>>{EndAfterFrames(Ending::Return, 3, 1),
                                                     EndAfterFrames(Ending::Return, 1, 2),
                                                     EndAfterFrames(Ending::Return, 2, 3)});
    Steps(2);
    EXPECT_FALSE(all.IsCompleted());
    Step();
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

    // With no task to wait for, the combined task is complete at once.
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<int>>{}).IsSucceeded());
    EXPECT_TRUE(Tasks::WhenAll(std::vector<Task<void>>{}).IsSucceeded());
}

TEST_F(TaskTest, WhenAllFaultsOnlyAfterEveryTaskFinished) {
    auto slow = EndAfterFrames(Ending::Return, 3);
    // The cancellation stands before the fault and ends on the same frame, so neither position nor
    // time favours the fault. The slow task holds the whole back until frame 3.
    auto all = Tasks::WhenAll(std::vector<Task<int>>{EndAfterFrames(Ending::Cancel, 1), EndAfterFrames(Ending::Fault, 1), slow});
    auto allVoid = Tasks::WhenAll(std::vector<Task<void>>{VoidAfterFrames(Ending::Return, 1), VoidAfterFrames(Ending::Cancel, 2)});
    Step();
    EXPECT_FALSE(all.IsCompleted());
    Steps(2);
    EXPECT_TRUE(slow.IsSucceeded());
    ASSERT_TRUE(all.IsFaulted());  // a fault outranks a cancellation
    EXPECT_EQ(TestSupport::ExceptionMessage(all.Exception()), "boom");
    EXPECT_TRUE(allVoid.IsCancelled());
}

TEST_F(TaskTest, ForgetLogsAFaultWholeAndNothingElse) {
    LogCapture log;
    // The task has already faulted when it is forgotten, so the message is logged during this
    // call.
    EndAfterFrames(Ending::Fault, 0).Forget();
    EXPECT_EQ(log.Messages(LogLevel::Exception), (std::vector<std::string>{"std::runtime_error: boom"}));

    log.Clear();
    // This one is still pending: forgetting it logs nothing yet, and the fault is reported when
    // the step ends it.
    auto later = EndAfterFrames(Ending::Fault, 1);
    Tasks::Forget(later);
    EndAfterFrames(Ending::Cancel, 1).Forget();
    EndAfterFrames(Ending::Cancel, 0).Forget();
    EndAfterFrames(Ending::Return, 1).Forget();
    EXPECT_TRUE(log.Records().empty());
    Step();
    // Messages of all levels are compared here, so a record for either cancellation or for the
    // normal return would fail the test.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"std::runtime_error: boom"}));
}
