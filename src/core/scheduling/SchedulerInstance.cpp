/*
 * Runs the work queued in its lists. Update takes delayed calls first, then timers, then
 * listeners, so a timer started by a delayed call is already ticked in the same frame, while a
 * delayed call added by a timer waits for the next. Callbacks may change the lists they are called
 * from, so in these passes an entry is first marked, disposed or emptied and is taken out by the
 * pass itself.
 */
#include "core/scheduling/SchedulerInstance.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/time/Time.h"

namespace Tintora::Core {

namespace {

const Engine::Time& FrameTime() { return Engine::Loop::Current()->FrameTime(); }

}  // namespace

SchedulerInstance::Timer::Timer(std::optional<std::string> id, int64_t intervalSeconds, SchedulerCallback callback,
                                bool autoDispose, bool useUnscaledTime)
    : Id(std::move(id)),
      AutoDispose(autoDispose),
      UseUnscaledTime(useUnscaledTime),
      _interval(intervalSeconds),
      _callback(std::move(callback)) {}

void SchedulerInstance::Timer::Tick(double frameSeconds) {
    _ticker += static_cast<float>(frameSeconds);
    if (_ticker < static_cast<float>(_interval)) return;
    // Subtracts one interval instead of resetting to zero, so no time is lost: with an interval of
    // 1 and a frame of 3.5 seconds the timer fires once and keeps 2.5, which makes it due again in
    // each of the next two frames.
    _ticker -= static_cast<float>(_interval);
    if (_callback) {
        // A copy: the callback may dispose its own timer.
        const SchedulerCallback callback = _callback;
        callback();
    }
    if (AutoDispose) Dispose();
}

std::string SchedulerInstance::Timer::ToString() const {
    return Engine::Format("Timer: interval:{0:F2}", static_cast<double>(_interval));
}

std::shared_ptr<SchedulerInstance::Timer> SchedulerInstance::AddTimer(std::shared_ptr<Timer> timer) {
    auto freeSlot = std::find(_timers.begin(), _timers.end(), nullptr);
    if (freeSlot == _timers.end()) {
        const std::size_t oldSize = _timers.size();
        _timers.resize(std::max<std::size_t>(oldSize * 2, InitialTimerSlots));
        // The doubled table (2 slots, then 4, then 8) has its first new slot at the old size; the
        // iterator must be made anew because resizing invalidates it.
        freeSlot = _timers.begin() + static_cast<std::ptrdiff_t>(oldSize);
    }
    *freeSlot = timer;
    Engine::Log::Info("Add Timer: " + timer->ToString(), this);
    return timer;
}

void SchedulerInstance::DisposeTimer(const std::string& id) {
    if (id.empty()) return;
    for (const auto& timer : _timers) {
        if (timer && timer->Id == id) {
            // Only the callback is dropped here; the slot stays taken until TickTimers clears it,
            // so a timer's callback can call this during the pass.
            timer->Dispose();
            Engine::Log::Info("Timer stopped: " + id, this);
            return;
        }
    }
}

void SchedulerInstance::AddToUpdate(IUpdate* listener) { _updateListeners.push_back(listener); }

void SchedulerInstance::RemoveFromUpdate(IUpdate* listener) {
    const auto found = std::find(_updateListeners.begin(), _updateListeners.end(), listener);
    // Only emptied here: the per-frame pass removes empty entries, so a removal during that pass
    // never moves a listener it has yet to call (or has called already) to another index.
    if (found != _updateListeners.end()) *found = nullptr;
}

void SchedulerInstance::AddDelayCall(DelayCallData data) { _delayCalls.push_back(std::move(data)); }

void SchedulerInstance::AddPauseFocusListener(IPauseFocusChanged* handler) { _pauseFocusListeners.push_back(handler); }

void SchedulerInstance::RemovePauseFocusListeners(IPauseFocusChanged* handler) {
    const auto found = std::find(_pauseFocusListeners.begin(), _pauseFocusListeners.end(), handler);
    if (found != _pauseFocusListeners.end()) _pauseFocusListeners.erase(found);
}

void SchedulerInstance::Update() {
    RunDelayCalls();
    TickTimers();
    CallUpdateListeners();
}

void SchedulerInstance::RunDelayCalls() {
    if (_delayCalls.empty()) return;
    const double now = FrameTime().RealTimeSinceStartup();
    // Calls added by a callback land behind this count and wait for the next frame. Indexes,
    // not references: a callback may add calls and so move the list.
    const std::size_t count = _delayCalls.size();
    // The current size is tested too, because OnDestroy can empty the list from within a callback.
    for (std::size_t i = 0; i < count && i < _delayCalls.size(); ++i) {
        if (_delayCalls[i]._isInvoked || !(_delayCalls[i]._delayTime < now)) continue;
        // Marked before the call and erased only after the loop, so the indexes hold while
        // callbacks run.
        _delayCalls[i]._isInvoked = true;
        const SchedulerCallback callback = _delayCalls[i]._delayCallback;
        if (callback) callback();
    }
    std::erase_if(_delayCalls, [](const DelayCallData& call) { return call._isInvoked; });
}

void SchedulerInstance::TickTimers() {
    const Engine::Time& time = FrameTime();
    for (std::size_t i = _timers.size(); i-- > 0;) {
        if (!_timers[i]) continue;  // the table only grows, so i stays in it
        // This shared pointer keeps the timer alive while its callback adds timers and the table
        // is reallocated. As the pass runs backwards, a timer put into a lower free slot is ticked
        // in this same pass, one in a higher slot not before the next frame.
        const std::shared_ptr<Timer> timer = _timers[i];
        timer->Tick(timer->UseUnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
        if (timer->IsDisposed() && _timers[i] == timer) _timers[i] = nullptr;
    }
}

void SchedulerInstance::CallUpdateListeners() {
    // Listeners may remove themselves or others: the index is checked against the current size.
    for (std::size_t i = _updateListeners.size(); i-- > 0;) {
        if (i >= _updateListeners.size()) continue;
        if (IUpdate* listener = _updateListeners[i]) {
            listener->OnUpdate();
        } else {
            // Erasing shifts only entries with a higher index, which this backward pass has
            // already handled or which were added during it and wait for the next frame.
            _updateListeners.erase(_updateListeners.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void SchedulerInstance::OnApplicationPause(bool paused) {
    _paused = paused;
    // A copy, so listeners can add or remove entries while being told; such changes count from the
    // next pause change.
    const std::vector<IPauseFocusChanged*> listeners = _pauseFocusListeners;
    for (IPauseFocusChanged* listener : listeners) {
        if (listener) listener->OnPaused(paused);
    }
    Engine::Log::Info("Application pause changed: " + Engine::NumberText::FromBool(paused), this);
}

void SchedulerInstance::OnApplicationQuit() { Engine::Log::Info("On App QUit", this); }

void SchedulerInstance::OnDestroy() {
    _updateListeners.clear();
    _delayCalls.clear();
}

}  // namespace Tintora::Core

namespace Tintora::Core {

Engine::Routine SchedulerInstance::RunThrowingIterator(Engine::Routine routine, RoutineDoneCallback done) {
    // CatchFailure turns a thrown failure into the value of the co_await below; otherwise the
    // exception would leave this coroutine before done could be told.
    Engine::CatchingAwaiter inner = Engine::CatchFailure(std::move(routine));
    std::exception_ptr failure = co_await inner;
    if (done) {
        done(failure);
    } else if (failure) {
        Engine::Log::Exception(failure);
    }
}

}  // namespace Tintora::Core
