#pragma once
// Resumes the tasks that wait on frames, delays, predicates and the end of the frame, and
// drains the main-thread dispatcher.
//
// The loop owns one scheduler and registers it for two phases:
//   Resume:     the dispatcher is drained first (worker results, posted callbacks), then the
//               frame, delay and until waits that are due are resumed;
//   EndOfFrame: the end-of-frame waits are resumed.
// The scheduler that lives is the current one (Current()); if several live, the one made
// last is current until it is destroyed. Main thread only; other threads post through the
// dispatcher.
//
// Destroying the scheduler drains the dispatcher and cancels every wait still held, so the
// waiting tasks end (Cancelled, unless they handle it) and free their frames; waits begun
// during that shutdown are cancelled at once.

#include <coroutine>
#include <cstddef>
#include <vector>

#include "engine/FramePhases.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Time.h"

namespace Engine {

class TaskScheduler final : public IFramePhaseHandler {
public:
    explicit TaskScheduler(const Time& time);
    ~TaskScheduler() override;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler the waits register with; null when none lives.
    static TaskScheduler* Current();

    void OnFramePhase(FramePhase phase) override;

    MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    const Time& FrameTime() const { return _time; }
    // Waits held now (frame, delay, until and end-of-frame).
    std::size_t WaitingCount() const;

    // Cancels every wait held now, resumes the waiting tasks so they end, and from then on
    // cancels new waits at once. The loop calls it before its other parts go (the web service,
    // the timers, ...), so the tasks that end then still find them; the destructor calls it too.
    void ShutDown();

    // Called by FrameWait. AddWait returns false (the wait cancelled) while shutting down.
    bool AddWait(Detail::WaitRequest& request, std::coroutine_handle<> awaiting);
    void RemoveWait(Detail::WaitRequest& request);

private:
    using WaitList = std::vector<Detail::WaitRequest*>;

    // Moves the due waits of the list to _due, then resumes them.
    void RunPass(WaitList& waits, FramePhase phase);
    bool IsDue(Detail::WaitRequest& request, FramePhase phase) const;
    void ResumeDue();
    void LeaveCurrent();

    const Time& _time;
    MainThreadDispatcher _dispatcher;
    WaitList _frameWaits;
    WaitList _endOfFrameWaits;
    WaitList _due;  // reused from pass to pass
    TaskScheduler* _previous = nullptr;
    bool _shuttingDown = false;
};

}  // namespace Engine
