#pragma once
// Calls made once after a delay, owned by a component. They fire in the Update phase, right after
// the components' Update calls (before the Update hooks), on a frame after the one they were
// scheduled in. A call is dropped when its owner is destroyed or its object is inactive when the
// call is checked (once per frame), and can be cancelled by id.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Ref.h"

namespace Engine {

class Component;
class Time;

enum class TimeMode : uint8_t {
    Scaled,  // game time: stands still at time scale 0
    Real,    // unscaled time
};

using TimedCallId = uint64_t;

class TimedCalls final {
public:
    static constexpr TimedCallId NoCall = 0;

    explicit TimedCalls(const Time& time);
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;

    // A negative delay counts as 0. An empty callback is refused with an error log (NoCall).
    TimedCallId Schedule(Component& owner, double delaySeconds, TimeMode mode, std::function<void()> callback);
    // False when the call already fired, was dropped or never existed.
    bool Cancel(TimedCallId id);
    size_t PendingCount() const;

    // Called by the loop after the Update pass.
    void FireDue();

private:
    struct Call {
        TimedCallId id;
        Ref<Component> owner;
        double dueTime;
        TimeMode mode;
        int64_t scheduledFrame;
        std::function<void()> callback;
    };
    double Now(TimeMode mode) const;

    const Time& _time;
    std::vector<Call> _calls;
    TimedCallId _nextId = 1;
};

}  // namespace Engine
