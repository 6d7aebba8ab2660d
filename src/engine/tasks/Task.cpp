/*
 * Implements the part of a task's state that needs no result type: how it ended, who waits for it,
 * and how a failure reaches the reader. The end of a coroutine marks the state succeeded or
 * failed, and then its continuations run, each resuming an awaiter or calling a callback. That
 * order matters: a resumed awaiter reads the outcome at once and gets a logic_error if it is still
 * pending.
 */
#include "engine/tasks/Task.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace Engine {

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Pending: return "Pending";
        case TaskStatus::Succeeded: return "Succeeded";
        case TaskStatus::Faulted: return "Faulted";
        case TaskStatus::Cancelled: return "Cancelled";
    }
    return "Pending";
}

namespace Detail {
namespace {

// The type behind an exception_ptr is found here by rethrowing it, so it must not be null. Types
// derived from OperationCanceledException count as cancellation too.
bool IsCancellation(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void ThrowEmptyTaskHandle() { throw std::logic_error("Task: the task handle is empty"); }

void TaskStateBase::MarkFailed(std::exception_ptr exception) {
    _exception = std::move(exception);
    _status = IsCancellation(_exception) ? TaskStatus::Cancelled : TaskStatus::Faulted;
}

void TaskStateBase::AddContinuation(std::coroutine_handle<> continuation) { Add({continuation, nullptr}); }

void TaskStateBase::AddCompletionCallback(CompletionCallback callback) { Add({nullptr, callback}); }

// With A inline and B in the list, removing A empties the inline slot, yet a new C still goes
// behind B, so the run order stays B, C.
void TaskStateBase::Add(Continuation continuation) {
    // Inline only while nothing waits: a later one must not run before those in the list.
    if (!_firstContinuation.IsSet() && _moreContinuations.empty()) {
        _firstContinuation = continuation;
    } else {
        _moreContinuations.push_back(continuation);
    }
}

void TaskStateBase::RemoveContinuation(std::coroutine_handle<> continuation) {
    if (_firstContinuation.handle == continuation) _firstContinuation = {};
    std::erase_if(_moreContinuations, [&](const Continuation& c) { return c.handle == continuation; });
}

void TaskStateBase::RunContinuations() {
    // Moved out first: a continuation may drop the last other handle to this state.
    const Continuation first = std::exchange(_firstContinuation, {});
    auto more = std::move(_moreContinuations);
    _moreContinuations.clear();
    if (first.IsSet()) Run(first);
    for (const auto& continuation : more) Run(continuation);
}

void TaskStateBase::Run(const Continuation& continuation) {
    if (continuation.callback) {
        continuation.callback(*this);
        return;
    }
    // Task coroutines never let an exception out of resume(); other coroutine types might.
    try {
        continuation.handle.resume();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void TaskStateBase::ThrowUnlessSucceeded() const {
    switch (_status) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Faulted:
        // Both outcomes keep the exception that ended the task, so an awaiter sees its own type
        // and message.
        case TaskStatus::Cancelled: std::rethrow_exception(_exception);
        case TaskStatus::Pending: break;
    }
    throw std::logic_error("Task: the result was read before the task completed");
}

void TaskStateBase::LogWhenFaulted() {
    if (_status == TaskStatus::Faulted) Log::Exception(_exception);
}

void WhenAllFailures::Record(std::exception_ptr exception) {
    // Failures arriving as a cancellation, fault X, then fault Y leave the cancellation and X;
    // RethrowIfAny then throws X.
    auto& slot = IsCancellation(exception) ? _cancellation : _fault;
    if (!slot) slot = std::move(exception);
}

void WhenAllFailures::RethrowIfAny() const {
    if (_fault) std::rethrow_exception(_fault);
    if (_cancellation) std::rethrow_exception(_cancellation);
}

}  // namespace Detail

namespace Tasks {

Task<void> CompletedTask() {
    auto state = std::make_shared<Detail::TaskState<void>>();
    state->MarkSucceeded();
    return Task<void>(std::move(state));
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    Detail::WhenAllFailures failures;
    for (const auto& task : tasks) {
        try {
            // Task coroutines start when called, so awaiting them in turn does not hold back the
            // later ones. A failure is recorded rather than thrown, so the remaining tasks are
            // still awaited; an empty list succeeds without suspending.
            co_await task;
        } catch (...) {
            failures.Record(std::current_exception());
        }
    }
    failures.RethrowIfAny();
}

}  // namespace Tasks

}  // namespace Engine
