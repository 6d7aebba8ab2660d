/*
 * Holds what flights share: the start conditions, the progress timer and the early ending. Flags
 * guard both callbacks, so a flight's own Play and EndAtOnce can both ask for the finish without
 * running it twice.
 */
#include "ui/iconsfly/FlightControllerBase.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/tasks/TaskWaits.h"

namespace Tintora::UI {

bool WithoutWaiting::CanPlay(const FlightList&) const { return true; }

bool PreviousMustFinish::CanPlay(const FlightList& controllers) const {
    // Nothing started before it: there is nothing to wait for.
    return controllers.empty() || !controllers.back() || controllers.back()->IsComplete();
}

FlightControllerBase::FlightControllerBase(std::shared_ptr<TriggerConditionBase> triggerCondition)
    : TriggerCondition(triggerCondition ? std::move(triggerCondition) : std::make_shared<WithoutWaiting>()) {}

// shared_from_this needs a shared_ptr owner; the pointer held by the coroutine keeps the flight
// alive until the timer stops.
Engine::Task<void> FlightControllerBase::StartTimer() { return RunTimer(shared_from_this()); }

Engine::Task<void> FlightControllerBase::RunTimer(std::shared_ptr<FlightControllerBase> self) {
    const float fullTime = self->GetFlyTime();
    self->_timer = fullTime;
    while (self->_timer > 0.0f) {
        co_await Engine::Tasks::NextFrame();
        const Engine::Loop* loop = Engine::Loop::Current();
        if (!loop) co_return;
        self->_timer -= static_cast<float>(loop->FrameTime().DeltaTime());
        // With 0.2 s left of 0.8 this gives 0.75; the last frame can overshoot zero, which min
        // caps at 1.
        self->progress = std::min(1.0f, 1.0f - self->_timer / fullTime);
    }
}

void FlightControllerBase::EndAtOnce() {
    if (_isComplete) return;
    // Whatever goes wrong on the way out, the flight still ends.
    try {
        ReleaseOnEarlyEnd();
        InvokeFinish();
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    _isComplete = true;
}

void FlightControllerBase::InvokeStart() {
    if (_startInvoked) return;
    _startInvoked = true;
    if (CallbackOnStart) CallbackOnStart();
}

void FlightControllerBase::InvokeFinish() {
    if (_finishInvoked) return;
    // Set before the call, so a callback that throws or leads back here isn't run again.
    _finishInvoked = true;
    if (CallbackOnFinish) CallbackOnFinish();
}

}  // namespace Tintora::UI
