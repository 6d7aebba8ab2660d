/*
 * Passes each step of a hold-back on to the counter's callbacks; the time is stored before the
 * start callback runs, so Time() already answers it there.
 */
#include "economy/counters/CurrencyCounterWaitingData.h"

namespace Tintora::Economy {

void CurrencyCounterWaitingData::StartTriggerCallback(float time) {
    _time = time;
    if (_callbacks.start) _callbacks.start(*this);
}

void CurrencyCounterWaitingData::StepArrivedTriggerCallback() {
    if (_callbacks.stepArrived) _callbacks.stepArrived();
}

void CurrencyCounterWaitingData::Cancel() {
    if (_callbacks.cancel) _callbacks.cancel(*this);
}

}  // namespace Tintora::Economy
