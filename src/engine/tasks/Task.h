#pragma once
// Task<T>: an awaitable coroutine that is not owned by any object.
//
// A task starts eagerly: calling the coroutine runs it synchronously up to its first co_await
// that suspends. It ends Succeeded (co_return), Cancelled (an OperationCanceledException left
// the body) or Faulted (any other exception left the body). Handles are cheap to copy and share
// one state; any number of coroutines may await the same task, and they resume as soon as it
// completes, in the order they began awaiting. Dropping every handle while the
// coroutine is suspended is safe: the coroutine keeps running and frees itself when it ends.
//
// Tasks live on the main thread: they are resumed by the TaskScheduler's frame phases, by the
// completion of a task they await, or by a callback of the main-thread dispatcher. Work for
// another thread goes through Tasks::RunOnWorker (TaskWorker.h).
//
// g++ 12 destroys some temporaries of a co_await expression twice: a lambda that captures by
// value (or any other non-trivially destructible temporary) built inside the co_await operand
// is freed twice. Name it in a local first:
//     std::function<bool()> ready = [state] { return state->done; };
//     co_await Tasks::WaitUntil(ready);
// Lambdas capturing by reference only are trivially destructible and safe inline.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/Cancellation.h"

namespace Engine {

enum class TaskStatus : uint8_t { Pending, Succeeded, Faulted, Cancelled };

const char* TaskStatusName(TaskStatus status);

template <typename T = void>
class Task;

namespace Detail {

// What every task state shares, whatever its result type.
class TaskStateBase {
public:
    using CompletionCallback = void (*)(TaskStateBase& state);

    TaskStatus Status() const { return _status; }
    bool IsCompleted() const { return _status != TaskStatus::Pending; }
    // The exception of a faulted task; null otherwise.
    std::exception_ptr Fault() const { return _status == TaskStatus::Faulted ? _exception : nullptr; }

    void MarkSucceeded() { _status = TaskStatus::Succeeded; }
    // Cancelled for an OperationCanceledException, Faulted for anything else.
    void MarkFailed(std::exception_ptr exception);

    // Resumed (or called) once the task completes; the task must still be pending.
    void AddContinuation(std::coroutine_handle<> continuation);
    void AddCompletionCallback(CompletionCallback callback);
    // Used when an awaiting coroutine is destroyed before the task completed.
    void RemoveContinuation(std::coroutine_handle<> continuation);
    // Runs the continuations in the order they were added; called once, on completion.
    void RunContinuations();

    // Returns for a succeeded task; rethrows the fault or the cancellation; throws
    // std::logic_error for a task that is still pending.
    void ThrowUnlessSucceeded() const;

    // Logs a fault whole; cancellation and success are not logged.
    void LogWhenFaulted();

private:
    struct Continuation {
        std::coroutine_handle<> handle;
        CompletionCallback callback = nullptr;
        bool IsSet() const { return handle || callback; }
    };

    void Add(Continuation continuation);
    void Run(const Continuation& continuation);

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _exception;
    // Nearly every task has one awaiter: it is kept inline, so awaiting a task allocates nothing;
    // later ones follow in the list, in the order they were added.
    Continuation _firstContinuation;
    std::vector<Continuation> _moreContinuations;
};

template <typename T>
class TaskState final : public TaskStateBase {
public:
    std::optional<T> result;
};

template <>
class TaskState<void> final : public TaskStateBase {};

// Frees the coroutine frame first, then resumes whoever awaited the task.
struct TaskFinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) noexcept {
        auto state = coroutine.promise().TakeState();
        coroutine.destroy();
        state->RunContinuations();
    }
    void await_resume() const noexcept {}
};

template <typename T>
class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    TaskFinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { _state->MarkFailed(std::current_exception()); }
    Task<T> get_return_object();
    std::shared_ptr<TaskState<T>> TakeState() noexcept { return std::move(_state); }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <typename T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    void return_value(T value) {
        this->_state->result.emplace(std::move(value));
        this->_state->MarkSucceeded();
    }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    void return_void() { _state->MarkSucceeded(); }
};

[[noreturn]] void ThrowEmptyTaskHandle();

// Awaits a task state: does not suspend when it is already complete, returns a copy of the
// result (or, Taking, moves it out of the state), rethrows a fault, throws
// OperationCanceledException for a cancelled task.
template <typename T, bool Taking = false>
class TaskAwaiter final {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    // An awaiting coroutine destroyed while suspended (not a task: tasks never are) must not
    // be resumed later.
    ~TaskAwaiter() {
        if (_awaiting && _state && !_state->IsCompleted()) _state->RemoveContinuation(_awaiting);
    }

    bool await_ready() const noexcept { return !_state || _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        _awaiting = awaiting;
        _state->AddContinuation(awaiting);
    }
    T await_resume() const {
        if (!_state) ThrowEmptyTaskHandle();
        _state->ThrowUnlessSucceeded();
        if constexpr (Taking) {
            return std::move(*_state->result);
        } else if constexpr (!std::is_void_v<T>) {
            return *_state->result;
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
    std::coroutine_handle<> _awaiting;
};

// The part of a task handle that does not depend on the result type.
template <typename T>
class TaskHandle {
public:
    // An empty handle (default-constructed) is Pending and throws std::logic_error when awaited.
    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Pending; }
    bool IsCompleted() const { return _state && _state->IsCompleted(); }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCancelled() const { return Status() == TaskStatus::Cancelled; }
    // The exception of a faulted task; null while pending, succeeded or cancelled.
    std::exception_ptr Exception() const { return _state ? _state->Fault() : nullptr; }

    // Fire and forget: nobody awaits the task; when it faults, the failure is logged whole
    // with Log::Exception. Cancellation is not a failure and is not logged.
    void Forget() const {
        if (!_state) return;
        if (_state->IsCompleted()) {
            _state->LogWhenFaulted();
        } else {
            _state->AddCompletionCallback([](TaskStateBase& state) { state.LogWhenFaulted(); });
        }
    }

    TaskAwaiter<T> operator co_await() const { return TaskAwaiter<T>(_state); }

protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> _state;
};

// Keeps the first fault and the first cancellation met while awaiting several tasks.
class WhenAllFailures final {
public:
    void Record(std::exception_ptr exception);
    // Rethrows the first fault, else the first cancellation; returns when there was neither.
    void RethrowIfAny() const;

private:
    std::exception_ptr _fault;
    std::exception_ptr _cancellation;
};

}  // namespace Detail

template <typename T>
class Task final : public Detail::TaskHandle<T> {
    static_assert(!std::is_reference_v<T>, "Task results are values; return a pointer or a copy");

public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : Detail::TaskHandle<T>(std::move(state)) {}

    // The result of a succeeded task. Rethrows the fault of a faulted task, throws
    // OperationCanceledException for a cancelled one and std::logic_error for a pending one.
    const T& Result() const {
        if (!this->_state) Detail::ThrowEmptyTaskHandle();
        this->_state->ThrowUnlessSucceeded();
        return *this->_state->result;
    }

    // Awaited like the task itself, but the result is moved out of the task instead of copied:
    // for the one reader of a large result (pixels coming back from a worker), which then holds
    // the very buffer the task produced. Every other handle of the task is left with a
    // moved-from result.
    Detail::TaskAwaiter<T, true> TakeResult() const { return Detail::TaskAwaiter<T, true>(this->_state); }
};

template <>
class Task<void> final : public Detail::TaskHandle<void> {
public:
    using promise_type = Detail::TaskPromise<void>;

    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<void>> state) : Detail::TaskHandle<void>(std::move(state)) {}
};

template <typename T>
Task<T> Detail::TaskPromiseBase<T>::get_return_object() {
    return Task<T>(_state);
}

namespace Tasks {

template <typename T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<Detail::TaskState<std::decay_t<T>>>();
    state->result.emplace(std::forward<T>(value));
    state->MarkSucceeded();
    return Task<std::decay_t<T>>(std::move(state));
}

Task<void> CompletedTask();

template <typename T>
void Forget(const Task<T>& task) {
    task.Forget();
}

// Completes once every task has completed. Succeeds with the results in the order of the
// tasks; otherwise faults with the first fault in that order, or, with no fault, is cancelled.
template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    Detail::WhenAllFailures failures;
    for (const auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            failures.Record(std::current_exception());
        }
    }
    failures.RethrowIfAny();
    co_return results;
}

Task<void> WhenAll(std::vector<Task<void>> tasks);

}  // namespace Tasks

}  // namespace Engine
