// The loop drives the services that live outside the scene: tasks (with the main-thread
// queue) and web requests, in their frame phases.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/SceneObject.h"
#include "engine/tasks/OperationTask.h"
#include "engine/tasks/TaskWorker.h"
#include "engine/tasks/WorkerQueue.h"
#include "support/SteppedLoop.h"
#include "support/TestPaths.h"

using namespace Engine;

namespace {

// The address is taken by value because the coroutine goes on after the caller's temporary string
// is gone. The registry is held by reference and must outlive the task.
Task<std::string> InstantiateAndName(Prefabs& prefabs, std::string address) {
    // A failed operation throws AsyncOperationFailed here. Nothing catches it in the coroutine, so
    // the task ends as faulted and keeps the exception.
    Ref<SceneObject> object = co_await Tasks::AwaitOperation(prefabs.InstantiateAsync(address));
    co_return object ? object->Name() : std::string("(gone)");
}

// Both outputs are references to the caller's variables, so those must live until the task has
// ended.
Task<void> ComputeOnWorker(WorkerQueue& worker, int& value, std::thread::id& continuedOn) {
    value = co_await Tasks::RunOnWorker(worker, [] { return 42; });
    continuedOn = std::this_thread::get_id();
}

}  // namespace

TEST(LoopServices, TaskAwaitsAPrefabInstantiationAndSeesItsFailure) {
    TestSupport::SteppedLoop frames;
    auto& prefabs = frames.loop.PrefabRegistry();
    prefabs.Register("Popups/Message", [](SceneObject& parent) -> SceneObject& { return parent.CreateChild("Message"); });

    Task<std::string> found = InstantiateAndName(prefabs, "Popups/Message");
    Task<std::string> missing = InstantiateAndName(prefabs, "Popups/Nothing");
    EXPECT_FALSE(found.IsCompleted());
    frames.Step(3);
    ASSERT_TRUE(found.IsSucceeded());
    EXPECT_EQ(found.Result(), "Message");
    ASSERT_TRUE(missing.IsFaulted());
    try {
        // Rethrowing is the way to reach the type and text of a stored exception. One of another
        // type would leave this test uncaught and fail it.
        std::rethrow_exception(missing.Exception());
    } catch (const AsyncOperationFailed& e) {
        EXPECT_EQ(std::string(e.what()), "Prefabs: no prefab at address 'Popups/Nothing'");
    }
}

TEST(LoopServices, WorkerResultsComeBackOnTheMainThreadThroughTheLoop) {
    TestSupport::SteppedLoop frames;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id continuedOn;
    int value = 0;
    {
        WorkerQueue worker;
        Task<void> task = ComputeOnWorker(worker, value, continuedOn);
        // The worker runs in real time while the loop's clock is stepped by hand, hence the sleep
        // in each round. Step lets the waiting task continue on this thread, and the limit of 200
        // rounds turns a lost result into a failure, not a hang.
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames.Step();
        }
        ASSERT_TRUE(task.IsSucceeded());
    }
    EXPECT_EQ(value, 42);
    EXPECT_EQ(continuedOn, mainThread);
}

TEST(LoopServices, WebCompletionsArriveInTheLoopsWebPhase) {
    TestSupport::TempDir dir;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the request is sent.
    std::ofstream(dir / "hello.txt") << "hello";
    TestSupport::SteppedLoop frames;
    std::string text;
    frames.loop.Web().Send(WebRequest::Get("file://" + (dir / "hello.txt").string()),
                           [&](const WebResult& result) { text = result.Text(); });
    // The callback fills text during a Step, which ends the loop early. After 500 rounds without
    // an answer the check below fails.
    for (int i = 0; i < 500 && text.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frames.Step();
    }
    EXPECT_EQ(text, "hello");
}
