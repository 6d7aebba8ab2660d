/*
 * Holds delayed calls in one list, stamped with a due time on their chosen clock and the frame
 * they were made in. Cancelled, dropped and fired calls are only marked with NoCall, and FireDue
 * erases the marked ones once its walk is over, so indexes stay valid while callbacks schedule or
 * cancel.
 */
#include "engine/TimedCalls.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/GuardedCall.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {
// In seconds. Absorbs rounding in summed clocks: ten steps of 0.1 add up to slightly less than
// 1.0.
constexpr double DueTolerance = 1e-9;
}  // namespace

TimedCalls::TimedCalls(const Time& time) : _time(time) {}

TimedCallId TimedCalls::Schedule(Component& owner, double delaySeconds, TimeMode mode, std::function<void()> callback) {
    if (!callback) {
        Log::Error("TimedCalls: Schedule without a callback", &owner);
        return NoCall;
    }
    const TimedCallId id = _nextId++;
    _calls.push_back({id, Ref<Component>(owner), Now(mode) + std::max(0.0, delaySeconds), mode, _time.FrameCount(),
                      std::move(callback)});
    return id;
}

bool TimedCalls::Cancel(TimedCallId id) {
    if (id == NoCall) return false;
    for (auto& call : _calls) {
        if (call.id != id) continue;
        // Only marked: FireDue may be walking the list; it drops marked calls.
        call.id = NoCall;
        // Frees what the callback captured now, not at the next sweep.
        call.callback = nullptr;
        return true;
    }
    return false;
}

size_t TimedCalls::PendingCount() const {
    return static_cast<size_t>(std::count_if(_calls.begin(), _calls.end(), [](const Call& c) { return c.id != NoCall; }));
}

void TimedCalls::FireDue() {
    // Calls scheduled by a callback are appended past `count` and wait for the next frame.
    const size_t count = _calls.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = _calls[i];
        if (call.id == NoCall) continue;
        Component* owner = call.owner.Get();
        if (!owner || !owner->GameObject().ActiveInHierarchy()) {
            call.id = NoCall;
            call.callback = nullptr;
            continue;
        }
        // Both must hold: with delay 0 in frame 10 the time is due at once, but the call waits for
        // frame 11.
        if (call.scheduledFrame >= _time.FrameCount() || Now(call.mode) + DueTolerance < call.dueTime) continue;
        call.id = NoCall;
        // Moved out and marked before it runs: the callback may schedule, which can reallocate the
        // list and leave `call` dangling, so `call` must not be used after this. Cancelling its
        // own id from inside returns false.
        std::function<void()> callback = std::move(call.callback);
        call.callback = nullptr;
        CallGuarded(*owner, callback);
    }
    std::erase_if(_calls, [](const Call& call) { return call.id == NoCall; });
}

double TimedCalls::Now(TimeMode mode) const {
    return mode == TimeMode::Scaled ? _time.GameTime() : _time.UnscaledTime();
}

}  // namespace Engine
