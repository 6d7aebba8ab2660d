#pragma once
// Tasks::RunOnWorker: runs a function on a WorkerQueue and completes a task with its result
// on the main thread.
//
//   Task<bool> written = Tasks::RunOnWorker(cacheWorker, [bytes] { return WriteCacheFile(bytes); });
//
// The function runs on the worker thread, so it must not touch main-thread state; what it
// captures is copied or moved into the task. Its result (or the exception it threw, which
// faults the task) is handed back through the current TaskScheduler's dispatcher, so the
// task completes, and its awaiters resume, in a Resume phase. The task faults with
// std::logic_error at once when there is no current scheduler or the worker has stopped.
// If the scheduler is destroyed before the worker finishes the job, the result is dropped
// (with a warning) and the task stays pending.

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/MainThreadDispatcher.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WorkerQueue.h"

namespace Engine {

namespace Detail {

template <typename Function>
class WorkerAwaiter final {
public:
    using Result = std::invoke_result_t<Function&>;

    WorkerAwaiter(WorkerQueue& worker, Function function) : _worker(worker), _function(std::move(function)) {}
    WorkerAwaiter(const WorkerAwaiter&) = delete;
    WorkerAwaiter& operator=(const WorkerAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> awaiting) {
        auto* scheduler = TaskScheduler::Current();
        if (!scheduler) {
            _exception = std::make_exception_ptr(
                std::logic_error("Tasks::RunOnWorker: no TaskScheduler is running to deliver the result"));
            return false;
        }
        auto sender = scheduler->Dispatcher().GetSender();
        const bool posted = _worker.Post([this, awaiting, sender] {
            RunFunction();
            // After this post the main thread may resume and free this awaiter at any time.
            sender.Post([awaiting] { awaiting.resume(); });
        });
        if (!posted) {
            _exception = std::make_exception_ptr(std::logic_error("Tasks::RunOnWorker: the worker has stopped"));
            return false;
        }
        return true;
    }

    Result await_resume() {
        if (_exception) std::rethrow_exception(_exception);
        if constexpr (!std::is_void_v<Result>) return std::move(*_result);
    }

private:
    void RunFunction() {
        try {
            if constexpr (std::is_void_v<Result>) {
                _function();
            } else {
                _result.emplace(_function());
            }
        } catch (...) {
            _exception = std::current_exception();
        }
    }

    using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;

    WorkerQueue& _worker;
    Function _function;
    std::optional<Stored> _result;
    std::exception_ptr _exception;
};

}  // namespace Detail

namespace Tasks {

template <typename Function, typename Result = std::invoke_result_t<std::decay_t<Function>&>>
Task<Result> RunOnWorker(WorkerQueue& worker, Function function) {
    static_assert(!std::is_reference_v<Result>, "a worker function returns a value, not a reference");
    if constexpr (std::is_void_v<Result>) {
        co_await Detail::WorkerAwaiter<Function>(worker, std::move(function));
    } else {
        co_return co_await Detail::WorkerAwaiter<Function>(worker, std::move(function));
    }
}

}  // namespace Tasks

}  // namespace Engine
