/*
 * Checks work moving to a worker thread and its results coming back to the main thread, from the
 * two queues alone up to tasks that use both. The worker runs its jobs in order on one thread and
 * finishes them when destroyed; the dispatcher collects callbacks from other threads and runs them
 * in the thread that drains it. A task run on a worker joins the two, so it completes only when a
 * step drains the dispatcher. Many tests close the worker's block first, which makes sure the job
 * is done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../TaskFrames.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/tasks/TaskWorker.h"
#include "engine/tasks/WorkerQueue.h"

using namespace Engine;

TEST(WorkerQueue, RunsJobsInPostingOrderOnItsOwnThreadAndFinishesThemOnDestruction) {
    LogCapture log;
    const int jobCount = 200;
    std::vector<int> order;  // touched by the worker only until it is joined
    std::thread::id jobThread;
    std::thread::id workerThread;
    {
        WorkerQueue worker;
        // Read while the worker is alive and kept for the comparison after the block, when the
        // object is gone.
        workerThread = worker.ThreadId();
        for (int i = 0; i < jobCount; ++i) {
            // The index is captured by value because the loop moves on before the job runs. The
            // captured variables are declared outside the block and so outlive the worker.
            worker.Post([&order, &jobThread, i] {
                jobThread = std::this_thread::get_id();
                order.push_back(i);
                // Thrown after the push, so 10 stays in the list, and the jobs from 11 on must
                // still run.
                if (i == 10) throw std::runtime_error("job 10 failed");
            });
        }
        // A job posted by a job while the queue shuts down still runs.
        worker.Post([&worker, &order, jobCount] { worker.Post([&order, jobCount] { order.push_back(jobCount); }); });
    }
    // 200 jobs numbered 0 to 199, plus the nested one that adds 200.
    std::vector<int> expected(jobCount + 1);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(jobThread, workerThread);
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_EQ(log.Messages(LogLevel::Exception), (std::vector<std::string>{"std::runtime_error: job 10 failed"}));
}

TEST(WorkerQueue, WaitUntilIdleReturnsOnceEveryJobPostedSoFarHasRun) {
    WorkerQueue worker;
    std::atomic<int> ran{0};
    for (int i = 0; i < 50; ++i) {
        worker.Post([&ran] {
            std::this_thread::yield();
            ++ran;
        });
    }
    // Without this wait the count could be read too early. It also keeps jobs from using ran after
    // its end, as ran is declared after the worker and destroyed before it.
    worker.WaitUntilIdle();
    EXPECT_EQ(ran.load(), 50);
}

TEST(MainThreadDispatcher, AThrowingCallbackIsLoggedAndTheDrainGoesOn) {
    LogCapture log;
    MainThreadDispatcher dispatcher;
    std::vector<int> ran;
    dispatcher.Post([&] { ran.push_back(1); });
    dispatcher.Post([] { throw std::runtime_error("bad callback"); });
    dispatcher.Post([&] {
        ran.push_back(3);
        // Draining takes the callbacks that were there when it began, so a callback that keeps
        // posting itself cannot hold up the frame.
        dispatcher.Post([&] { ran.push_back(4); });  // runs on the next drain
    });
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(log.Messages(LogLevel::Exception), (std::vector<std::string>{"std::runtime_error: bad callback"}));
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST(MainThreadDispatcher, CollectsPostsFromManyThreads) {
    MainThreadDispatcher dispatcher;
    constexpr int Threads = 4;
    constexpr int PostsPerThread = 250;
    int ran = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        posters.emplace_back([&] {
            // Posting happens on four threads, but the increments run in the drain on this one, so
            // ran can be a plain int.
            for (int i = 0; i < PostsPerThread; ++i) dispatcher.Post([&ran] { ++ran; });
        });
    }
    // All posters must have finished before the count is exact: 4 * 250 = 1000.
    for (auto& poster : posters) poster.join();
    EXPECT_EQ(dispatcher.PendingCount(), static_cast<size_t>(Threads * PostsPerThread));
    dispatcher.Drain();
    EXPECT_EQ(ran, Threads * PostsPerThread);
}

TEST(MainThreadDispatcher, ASenderOutlivingTheDispatcherDropsItsPostsWithAWarning) {
    LogCapture log;
    // Declared outside the block so that it survives the dispatcher. Its return value then tells
    // the poster whether the callback was accepted.
    MainThreadDispatcher::Sender sender;
    {
        MainThreadDispatcher dispatcher;
        sender = dispatcher.GetSender();
        EXPECT_TRUE(sender.Post([] {}));
    }
    EXPECT_FALSE(sender.Post([] {}));
    EXPECT_TRUE(log.Contains("MainThreadDispatcher: the dispatcher is gone, a posted callback was dropped"));
}

namespace {

class RunOnWorkerTest : public ::testing::Test, public TestSupport::TaskFrames {};

struct Threads {
    std::thread::id function;
    std::thread::id continuation;
};

Task<int> ComputeOnWorker(WorkerQueue& worker, Threads* threads, bool fail) {
    // The function runs on the worker, while the code after the await resumes where the dispatcher
    // is drained. Both write through the pointer, so the struct must outlive the job and the task.
    const int value = co_await Tasks::RunOnWorker(worker, [threads, fail] {
        threads->function = std::this_thread::get_id();
        if (fail) throw std::runtime_error("worker failed");
        return 42;
    });
    // Skipped when the function throws, as the await throws the same error again here. The id then
    // keeps its default value.
    threads->continuation = std::this_thread::get_id();
    co_return value;
}

}  // namespace

TEST_F(RunOnWorkerTest, TheResultComesBackOnTheMainThreadInTheResumePhase) {
    Threads threads;
    Task<int> task;
    {
        WorkerQueue worker;
        task = ComputeOnWorker(worker, &threads, false);
    }  // the worker finished the job; its result waits in the dispatcher
    EXPECT_FALSE(task.IsCompleted());
    // The step drains the dispatcher on this thread, and that is what resumes the coroutine and
    // sets the continuation's id.
    Step();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_NE(threads.function, std::this_thread::get_id());
    EXPECT_EQ(threads.continuation, std::this_thread::get_id());
}

TEST_F(RunOnWorkerTest, AnExceptionOnTheWorkerFaultsTheTask) {
    Threads threads;
    Task<int> task;
    Task<void> voidTask;
    auto moved = std::make_unique<int>(3);
    int* target = nullptr;
    {
        WorkerQueue worker;
        task = ComputeOnWorker(worker, &threads, true);
        // The closure owns a unique_ptr and so can only be moved: the job must get to the worker
        // without being copied. The int is freed with the closure, so target serves for the null
        // check alone.
        voidTask = Tasks::RunOnWorker(worker, [owned = std::move(moved), &target]() mutable { target = owned.get(); });
    }
    Step();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(TestSupport::ExceptionMessage(task.Exception()), "worker failed");
    EXPECT_TRUE(voidTask.IsSucceeded());
    EXPECT_NE(target, nullptr);
    EXPECT_EQ(threads.continuation, std::thread::id());  // the code after the await never ran
}

namespace {

// A buffer made on the worker, with where its bytes were when it was made.
struct MadeBuffer {
    std::vector<uint8_t> bytes;
    // Written on the worker before the vector is returned. Moving a vector keeps its storage, so
    // the address stays the same unless the bytes are copied on the way.
    const uint8_t* madeAt = nullptr;
};

// Awaits a worker's buffer, taking the result or copying it, and says where its bytes are.
Task<const uint8_t*> ReceiveBuffer(WorkerQueue& worker, bool take, const uint8_t** madeAt) {
    // The task is kept in a variable, so in the copying case its own buffer is still alive when
    // the copy is made. The two addresses must therefore differ.
    Task<std::vector<uint8_t>> made = Tasks::RunOnWorker(worker, [madeAt] {
        std::vector<uint8_t> bytes(size_t{1} << 20, 7);
        *madeAt = bytes.data();
        return bytes;
    });
    // Each await in a statement of its own (see the g++ 12 note in Task.h).
    std::vector<uint8_t> received;
    if (take) {
        received = co_await made.TakeResult();
    } else {
        received = co_await made;
    }
    // Just the address leaves the coroutine. The bytes are freed with its frame, so the pointer
    // must not be dereferenced.
    co_return received.data();
}

}  // namespace

TEST_F(RunOnWorkerTest, ATakenResultIsTheVeryBufferTheWorkerMade) {
    for (const bool take : {true, false}) {
        SCOPED_TRACE(take ? "taken" : "copied");
        const uint8_t* madeAt = nullptr;
        Task<const uint8_t*> received;
        {
            WorkerQueue worker;
            received = ReceiveBuffer(worker, take, &madeAt);
        }
        Step();
        ASSERT_TRUE(received.IsSucceeded());
        ASSERT_NE(madeAt, nullptr);
        // Awaiting a task copies its result; taking it hands over the worker's own bytes.
        EXPECT_EQ(received.Result() == madeAt, take);
    }
}

TEST(RunOnWorker, WithoutASchedulerTheTaskFaultsAtOnce) {
    // No fixture here, hence no scheduler to bring the result back. The task must fault during the
    // call instead of staying pending for good.
    WorkerQueue worker;
    Threads threads;
    auto task = ComputeOnWorker(worker, &threads, false);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(TestSupport::ExceptionMessage(task.Exception()), "Tasks::RunOnWorker: no TaskScheduler is running to deliver the result");
}
