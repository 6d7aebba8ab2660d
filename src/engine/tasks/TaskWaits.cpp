/*
 * Decides at each co_await whether a wait suspends at all, and hands the ones that do to the
 * current scheduler. await_ready settles the outcomes known at once, await_suspend registers a
 * request that is still pending, and await_resume turns the recorded outcome into a plain return
 * or an exception. The request carries the outcome and any exception between these steps.
 */
#include "engine/tasks/TaskWaits.h"

#include <stdexcept>

#include "engine/tasks/TaskScheduler.h"

namespace Engine {

using Detail::WaitKind;
using Detail::WaitOutcome;
using Detail::WaitRequest;

FrameWait::~FrameWait() {
    // The scheduler holds a raw pointer to _request, which dies with this object, so a wait still
    // registered must be taken out first.
    if (_request.scheduler) _request.scheduler->RemoveWait(_request);
}

void FrameWait::Finish(WaitOutcome outcome, std::exception_ptr exception) {
    _request.outcome = outcome;
    _request.exception = std::move(exception);
}

bool FrameWait::await_ready() {
    // Tested before the kind, so a cancelled token wins even over a zero delay and the predicate
    // is not called.
    if (_request.token.IsCancellationRequested()) {
        Finish(WaitOutcome::Cancelled);
        return true;
    }
    switch (_request.kind) {
        case WaitKind::Frames:
            if (_request.frames <= 0) Finish(WaitOutcome::Resumed);
            break;
        case WaitKind::GameSeconds:
        case WaitKind::RealSeconds:
            // Written as a negation so that NaN, which fails every comparison, also finishes here
            // instead of becoming a target time.
            if (!(_request.seconds > 0.0)) Finish(WaitOutcome::Resumed);
            break;
        case WaitKind::Until:
            try {
                if (!_request.predicate) throw std::invalid_argument("Tasks::WaitUntil: the predicate is empty");
                if (_request.predicate()) Finish(WaitOutcome::Resumed);
            } catch (...) {
                Finish(WaitOutcome::Faulted, std::current_exception());
            }
            break;
        case WaitKind::EndOfFrame: break;
    }
    if (_request.outcome != WaitOutcome::Pending) return true;
    if (!TaskScheduler::Current()) {
        Finish(WaitOutcome::Faulted,
               std::make_exception_ptr(std::logic_error("Tasks: no TaskScheduler is running to resume the wait")));
        return true;
    }
    return false;
}

bool FrameWait::await_suspend(std::coroutine_handle<> awaiting) {
    // await_ready has just checked that Current() is not null. A false result resumes the
    // coroutine at once, and await_resume then throws for the cancelled outcome.
    return TaskScheduler::Current()->AddWait(_request, awaiting);
}

void FrameWait::await_resume() const {
    switch (_request.outcome) {
        case WaitOutcome::Cancelled: throw OperationCanceledException();
        case WaitOutcome::Faulted: std::rethrow_exception(_request.exception);
        case WaitOutcome::Pending:
        case WaitOutcome::Resumed: break;
    }
}

namespace Tasks {
namespace {

FrameWait MakeWait(WaitKind kind, CancellationToken token, int64_t frames = 0, double seconds = 0.0,
                   std::function<bool()> predicate = {}) {
    WaitRequest request;
    request.kind = kind;
    request.frames = frames;
    request.seconds = seconds;
    request.predicate = std::move(predicate);
    request.token = std::move(token);
    // Built directly in the caller's storage, since FrameWait cannot be moved; the address of its
    // request must stay fixed while registered.
    return FrameWait(std::move(request));
}

}  // namespace

FrameWait NextFrame(CancellationToken token) { return MakeWait(WaitKind::Frames, std::move(token), 1); }
FrameWait EndOfFrame(CancellationToken token) { return MakeWait(WaitKind::EndOfFrame, std::move(token)); }
FrameWait DelayFrames(int64_t frames, CancellationToken token) {
    return MakeWait(WaitKind::Frames, std::move(token), frames);
}
FrameWait DelayGameSeconds(double seconds, CancellationToken token) {
    return MakeWait(WaitKind::GameSeconds, std::move(token), 0, seconds);
}
FrameWait DelayRealSeconds(double seconds, CancellationToken token) {
    return MakeWait(WaitKind::RealSeconds, std::move(token), 0, seconds);
}
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    return MakeWait(WaitKind::Until, std::move(token), 0, 0.0, std::move(predicate));
}

}  // namespace Tasks

}  // namespace Engine
