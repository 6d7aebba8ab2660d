#pragma once
// The refill of currencies over real time: what the countdown labels and the shop ask of it.

#include <optional>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/time/TimeSpan.h"

namespace Tintora::Economy {

class ICurrencyRefillService {
    TINTORA_BINDABLE(Tintora::Economy::ICurrencyRefillService)
public:
    static constexpr int NoRule = -1;

    virtual ~ICurrencyRefillService() = default;

    // Raised after every check, once per real-time second.
    virtual Engine::EventSource<>& TimerUpdatedEvent() = 0;
    // A rule exists and the balance is below its maximum.
    virtual bool CanBeRefilled(CURRENCY currency) const = 0;
    // Clock + interval - now while the clock lies before now, else zero; negative while a step
    // is overdue and the next check has not run yet.
    virtual Engine::TimeSpan GetTimerForRefill(CURRENCY currency) const = 0;
    // The time until the currency is full, while the clock lies before now; else zero.
    virtual Engine::TimeSpan GetTotalTimerForRefill(CURRENCY currency) const = 0;
    // The amount of one step; NoRule without a rule.
    virtual int GetValueForRefill(CURRENCY currency) const = 0;
    // The balance the refill stops at; NoRule without a rule.
    virtual int GetMaxRefillCount(CURRENCY currency) const = 0;
};

}  // namespace Tintora::Economy
