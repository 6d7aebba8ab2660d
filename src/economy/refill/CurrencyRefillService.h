#pragma once
// Refills currencies over real time: once per real-time second each rule whose currency is below
// its maximum and whose clock is at least one whole interval old gets the elapsed steps through
// the ledger (up to the maximum), and its clock restarts at that moment. A clock starts when a
// spend takes the balance down from exactly its maximum; one that never started reads as now,
// so that currency never refills. Clocks are local times in the save under "CurrencyRefill".
//
// A rule whose interval is not at least one minute would divide by zero or refill without end:
// it is refused at load with an error and its currency does not refill.

#include <optional>
#include <vector>

#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "economy/refill/CurrencyRefillServiceConfig.h"
#include "economy/refill/ICurrencyRefillService.h"
#include "engine/Routine.h"
#include "engine/time/DateTime.h"

namespace Tintora::Economy {

class CurrencyRefillService final : public Core::ServiceWithConfig<CurrencyRefillServiceConfig>,
                                    public ICurrencyRefillService {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::CurrencyRefillService)
    TINTORA_SERVICE_BIND(ICurrencyRefillService)
    TINTORA_INJECT_SERVICES(CurrencyRefillService, Core::ServiceWithConfig<CurrencyRefillServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr double CheckIntervalSeconds = 1.0;
    static constexpr const char* RefillItemId = "CurrencyRefillService";

    void Load() override;
    void OnDestroy() override;

    Engine::EventSource<>& TimerUpdatedEvent() override { return _timerUpdated; }
    bool CanBeRefilled(CURRENCY currency) const override;
    Engine::TimeSpan GetTimerForRefill(CURRENCY currency) const override;
    Engine::TimeSpan GetTotalTimerForRefill(CURRENCY currency) const override;
    int GetValueForRefill(CURRENCY currency) const override;
    int GetMaxRefillCount(CURRENCY currency) const override;

    const CurrencyRefillServiceSaveVO& SaveVO() const { return _saveVO; }

private:
    struct Rule {
        CURRENCY currency;
        CurrencyRefillConfig config;
    };

    void AcceptRules();
    Engine::Routine CheckRoutine();
    void CheckRefills();
    void RefillRule(const Rule& rule);
    void OnBalanceDecreased(CURRENCY currency, int amount, int previous);
    const Rule* FindRule(CURRENCY currency) const;
    int Balance(CURRENCY currency) const;
    // The currency's clock; now when it has none or its text is empty.
    Engine::DateTime ReadClock(CURRENCY currency) const;
    void SetClockToNow(CURRENCY currency);

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<ICurrencyLedger> _currencyManager;
    CurrencyRefillServiceSaveVO _saveVO;
    std::vector<Rule> _rules;
    Engine::EventSource<> _timerUpdated;
    std::optional<Engine::SubscriptionId> _decreaseSubscription;
};

}  // namespace Tintora::Economy
