#pragma once
// One hold-back of a currency counter: the counter keeps its shown number while the record is
// pending; starting it runs the counter's count to the new number over the given time, cancelling
// it shows the balance. The callbacks are the counter's; a record that outlives its counter
// calls nothing.

#include <functional>
#include <string>

#include "core/contracts/ICurrencyCounterWaitingData.h"

namespace Tintora::Economy {

class CurrencyCounterWaitingData final : public ICurrencyCounterWaitingData {
public:
    using RecordCallback = std::function<void(CurrencyCounterWaitingData&)>;
    struct Callbacks {
        RecordCallback start;
        std::function<void()> stepArrived;  // none unless the record animates
        RecordCallback cancel;
    };

    CurrencyCounterWaitingData(int id, std::string reason, Callbacks callbacks)
        : _id(id), _reason(std::move(reason)), _callbacks(std::move(callbacks)) {}

    int Id() const { return _id; }
    const std::string& Reason() const { return _reason; }
    int Amount() const override { return _amount; }
    void SetAmount(int amount) override { _amount = amount; }
    float Time() const override { return _time; }

    void StartTriggerCallback(float time) override;
    void StepArrivedTriggerCallback() override;
    void Cancel() override;

private:
    int _id;
    std::string _reason;
    int _amount = 0;
    float _time = 0.0f;
    Callbacks _callbacks;
};

}  // namespace Tintora::Economy
