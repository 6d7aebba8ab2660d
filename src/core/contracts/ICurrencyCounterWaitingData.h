#pragma once
// A waiting record of an on-screen currency counter: while it waits, the counter holds back its
// displayed balance; flights of icons towards the counter start it when their first icon lands
// and step it for every landing. The economy's counter hands these out.

namespace Tintora::Economy {

class ICurrencyCounterWaitingData {
public:
    virtual ~ICurrencyCounterWaitingData() = default;

    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    // Seconds the counter's run lasts, as given to StartTriggerCallback.
    virtual float Time() const = 0;

    // Stores time and lets the counter run its displayed amount over that many seconds. Called
    // once per record.
    virtual void StartTriggerCallback(float time) = 0;
    // One icon has arrived: the counter's arrival effect, when the record animates. Any number
    // of times.
    virtual void StepArrivedTriggerCallback() = 0;
    // The flight will not come: the counter stops waiting for it and shows its balance.
    virtual void Cancel() = 0;
};

}  // namespace Tintora::Economy
