#pragma once
// Waits a task (or any coroutine) can co_await; the current TaskScheduler resumes them.
//
//   co_await Tasks::NextFrame();                       // the next frame's Resume phase
//   co_await Tasks::EndOfFrame();                      // this frame's EndOfFrame phase
//   co_await Tasks::DelayFrames(3, token);             // the Resume phase three frames on
//   co_await Tasks::DelayGameSeconds(0.5, token);      // scaled time, frozen at time scale 0
//   co_await Tasks::DelayRealSeconds(0.5, token);      // unscaled time
//   co_await Tasks::WaitUntil([&] { return ready; });  // predicate checked once per frame
//
// Frame, delay and until waits never resume on the frame they began in. A wait whose token is
// already cancelled throws OperationCanceledException without suspending; one cancelled while
// suspended throws it on the scheduler's next pass (the next Resume phase, or this frame's
// EndOfFrame phase for end-of-frame waits). Zero or negative counts and delays, and a
// predicate already true, do not suspend. A predicate that throws ends the wait with that
// exception. Without a current TaskScheduler the wait throws std::logic_error.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/tasks/Cancellation.h"

namespace Engine {

class TaskScheduler;

namespace Detail {

enum class WaitKind : uint8_t { Frames, GameSeconds, RealSeconds, Until, EndOfFrame };
enum class WaitOutcome : uint8_t { Pending, Resumed, Cancelled, Faulted };

// One suspended wait, living in the awaiting coroutine's frame; the scheduler holds a pointer
// to it until it resumes the coroutine.
struct WaitRequest {
    WaitKind kind = WaitKind::Frames;
    int64_t frames = 0;
    double seconds = 0.0;
    std::function<bool()> predicate;
    CancellationToken token;

    // Filled in by the scheduler on registration.
    int64_t registeredFrame = 0;
    int64_t targetFrame = 0;
    double targetTime = 0.0;
    std::coroutine_handle<> awaiting;
    TaskScheduler* scheduler = nullptr;  // set while the scheduler holds the request

    WaitOutcome outcome = WaitOutcome::Pending;
    std::exception_ptr exception;
};

}  // namespace Detail

// The awaitable the Tasks:: wait functions return. Await it where it is made: it can be
// neither copied nor moved.
class [[nodiscard]] FrameWait final {
public:
    explicit FrameWait(Detail::WaitRequest request) : _request(std::move(request)) {}
    // A coroutine destroyed while suspended here (a component routine that was stopped) is
    // taken off the scheduler.
    ~FrameWait();
    FrameWait(const FrameWait&) = delete;
    FrameWait& operator=(const FrameWait&) = delete;

    bool await_ready();
    bool await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const;

private:
    void Finish(Detail::WaitOutcome outcome, std::exception_ptr exception = nullptr);

    Detail::WaitRequest _request;
};

namespace Tasks {

FrameWait NextFrame(CancellationToken token = {});
FrameWait EndOfFrame(CancellationToken token = {});
FrameWait DelayFrames(int64_t frames, CancellationToken token = {});
FrameWait DelayGameSeconds(double seconds, CancellationToken token = {});
FrameWait DelayRealSeconds(double seconds, CancellationToken token = {});
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace Tasks

}  // namespace Engine
