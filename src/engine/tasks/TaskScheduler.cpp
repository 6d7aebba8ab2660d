#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace Engine {

using Detail::WaitKind;
using Detail::WaitOutcome;
using Detail::WaitRequest;

namespace {

// Absorbs rounding when game time is summed from frame deltas (5 x 0.1 s is a 0.5 s delay).
constexpr double TimeTolerance = 1e-9;
// Shutdown repeats drain-and-cancel while callbacks keep posting work; this bounds it.
constexpr int MaximumShutdownRounds = 16;

struct SchedulerRegistry {
    TaskScheduler* current = nullptr;
};

SchedulerRegistry& Registry() { return RunContext::Current().State<SchedulerRegistry>(); }

void ResumeAwaiting(std::coroutine_handle<> awaiting) {
    // Task coroutines never let an exception out of resume(); other coroutine types might.
    try {
        awaiting.resume();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

TaskScheduler::TaskScheduler(const Time& time) : _time(time), _previous(Registry().current) {
    Registry().current = this;
}

TaskScheduler::~TaskScheduler() {
    ShutDown();
    LeaveCurrent();
}

TaskScheduler* TaskScheduler::Current() { return Registry().current; }

void TaskScheduler::LeaveCurrent() {
    auto& registry = Registry();
    if (registry.current == this) {
        registry.current = _previous;
        return;
    }
    // Destroyed out of order: unlink from the schedulers made after this one.
    for (auto* later = registry.current; later; later = later->_previous) {
        if (later->_previous == this) {
            later->_previous = _previous;
            return;
        }
    }
}

void TaskScheduler::OnFramePhase(FramePhase phase) {
    if (phase == FramePhase::Resume) {
        _dispatcher.Drain();
        RunPass(_frameWaits, phase);
    } else if (phase == FramePhase::EndOfFrame) {
        RunPass(_endOfFrameWaits, phase);
    }
}

std::size_t TaskScheduler::WaitingCount() const {
    auto held = [](const WaitList& waits) {
        return static_cast<std::size_t>(std::count_if(waits.begin(), waits.end(), [](auto* w) { return w != nullptr; }));
    };
    return held(_frameWaits) + held(_endOfFrameWaits);
}

bool TaskScheduler::AddWait(WaitRequest& request, std::coroutine_handle<> awaiting) {
    if (_shuttingDown) {
        request.outcome = WaitOutcome::Cancelled;
        return false;
    }
    request.awaiting = awaiting;
    request.scheduler = this;
    request.registeredFrame = _time.FrameCount();
    switch (request.kind) {
        case WaitKind::Frames: request.targetFrame = request.registeredFrame + request.frames; break;
        case WaitKind::GameSeconds: request.targetTime = _time.GameTime() + request.seconds; break;
        case WaitKind::RealSeconds: request.targetTime = _time.UnscaledTime() + request.seconds; break;
        case WaitKind::Until:
        case WaitKind::EndOfFrame: break;
    }
    (request.kind == WaitKind::EndOfFrame ? _endOfFrameWaits : _frameWaits).push_back(&request);
    return true;
}

void TaskScheduler::RemoveWait(WaitRequest& request) {
    // Emptied in place, not erased: a pass may be walking these lists; passes compact them.
    for (auto* waits : {&_frameWaits, &_endOfFrameWaits, &_due}) {
        std::replace(waits->begin(), waits->end(), &request, static_cast<WaitRequest*>(nullptr));
    }
    request.scheduler = nullptr;
}

bool TaskScheduler::IsDue(WaitRequest& request, FramePhase phase) const {
    if (request.token.IsCancellationRequested()) {
        request.outcome = WaitOutcome::Cancelled;
        return true;
    }
    if (phase == FramePhase::EndOfFrame) {
        request.outcome = WaitOutcome::Resumed;
        return true;
    }
    if (_time.FrameCount() <= request.registeredFrame) return false;
    bool due = false;
    switch (request.kind) {
        case WaitKind::Frames: due = _time.FrameCount() >= request.targetFrame; break;
        case WaitKind::GameSeconds: due = _time.GameTime() + TimeTolerance >= request.targetTime; break;
        case WaitKind::RealSeconds: due = _time.UnscaledTime() + TimeTolerance >= request.targetTime; break;
        case WaitKind::Until:
            try {
                due = request.predicate();
            } catch (...) {
                request.outcome = WaitOutcome::Faulted;
                request.exception = std::current_exception();
                return true;
            }
            break;
        case WaitKind::EndOfFrame: due = true; break;
    }
    if (due) request.outcome = WaitOutcome::Resumed;
    return due;
}

void TaskScheduler::RunPass(WaitList& waits, FramePhase phase) {
    // Predicates may begin new waits; those are appended past `count` and kept for later.
    const std::size_t count = waits.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        WaitRequest* request = waits[i];
        if (!request) continue;
        if (IsDue(*request, phase)) {
            _due.push_back(request);
        } else {
            waits[kept++] = request;
        }
    }
    for (std::size_t i = count; i < waits.size(); ++i) {
        if (waits[i]) waits[kept++] = waits[i];
    }
    waits.resize(kept);
    ResumeDue();
}

void TaskScheduler::ResumeDue() {
    // Waits begun by the resumed tasks go to the wait lists, not here, so they wait for the
    // next pass. A resumed coroutine may destroy another one that is due; its slot is emptied.
    for (std::size_t i = 0; i < _due.size(); ++i) {
        WaitRequest* request = _due[i];
        if (!request) continue;
        _due[i] = nullptr;
        request->scheduler = nullptr;
        ResumeAwaiting(request->awaiting);
    }
    _due.clear();
}

void TaskScheduler::ShutDown() {
    _shuttingDown = true;
    for (int round = 0; round < MaximumShutdownRounds; ++round) {
        _dispatcher.Drain();
        if (WaitingCount() == 0 && _dispatcher.PendingCount() == 0) return;
        for (auto* waits : {&_frameWaits, &_endOfFrameWaits}) {
            for (auto* request : *waits) {
                if (!request) continue;
                request->outcome = WaitOutcome::Cancelled;
                _due.push_back(request);
            }
            waits->clear();
        }
        ResumeDue();
    }
    Log::Warning("TaskScheduler: shut down while callbacks kept posting work; the rest was dropped");
}

}  // namespace Engine
