#pragma once
// The currency ledger: one signed 32-bit balance per configured currency, the only writer of
// balances. Every write logs, stores, raises BalanceChanged, calls the currency's observers and
// asks the save service to save; a grant then raises BalanceIncreased and a spend
// BalanceDecreased, and both are reported to analytics. All of it runs on the main thread, each
// event inside the operation that caused it.
//
// The balances are saved under "Currencies" as {"currency_values":[...]} in the configuration's
// order; a saved array shorter than the configuration leaves the defaults in the missing slots.
// A grant never wraps a balance: it stops at the integer limits, with a warning.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/IAnalyticsManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/ledger/CurrencyServiceConfig.h"
#include "economy/ledger/ICurrencyLedger.h"

namespace Tintora::Economy {

class CurrencyService final : public Core::ServiceWithConfig<CurrencyServiceConfig>,
                              public ICurrencyLedger,
                              public Core::ISaveable {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::CurrencyService)
    TINTORA_SERVICE_BIND(ICurrencyManager)
    TINTORA_INJECT_SERVICES(CurrencyService, Core::ServiceWithConfig<CurrencyServiceConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService), TINTORA_INJECT_PRIVATE(_analyticsManager))
public:
    static constexpr const char* SaveKey = "Currencies";
    static constexpr const char* ValuesKey = "currency_values";

    // Binds the full ledger beside the mark's ICurrencyManager.
    void Awake() override;
    void Load() override;

    int GetCurrency(std::optional<CURRENCY> currency) const override;
    void AddCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                     PLACE place) override;
    bool RemoveCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                        PLACE place) override;
    void SetCurrencyBalance(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                            PLACE place) override;
    std::string GetCurrencyIconAddress(CURRENCY currencyType, bool bigIcon) const override;
    std::optional<std::string> GetCurrencyBonusPrefix(std::optional<CURRENCY> currency) const override;

    Engine::EventSource<CURRENCY, int, int>& BalanceIncreased() override { return _balanceIncreased; }
    Engine::EventSource<CURRENCY, int, int>& BalanceDecreased() override { return _balanceDecreased; }
    Engine::EventSource<CURRENCY>& BalanceNotEnough() override { return _balanceNotEnough; }
    Engine::SubscriptionId AddBalanceChangeObserver(CURRENCY currency, Engine::EventSource<int>::Handler observer) override;
    void RemoveBalanceChangeObserver(CURRENCY currency, Engine::SubscriptionId observer) override;

    void BindCounter(ICurrencyCounter& counter) override;
    void UnBindCounter(ICurrencyCounter& counter) override;
    ICurrencyCounter* GetCurrentCounter(std::optional<CURRENCY> currency) const override;

    std::string SaveId() const override { return SaveKey; }
    Core::JsonValue Save() override;

private:
    // The last configured slot that names the currency; none (with an error) when there is none.
    std::optional<size_t> FindSlot(CURRENCY currency) const;
    const CurrencyConfig* FindConfig(CURRENCY currency) const;
    void CreateDefaultBalances();
    void RestoreSavedBalances();
    void ReportBalances();
    // The one write of a balance; currencies without a slot are not stored but still ask to save.
    void SetBalanceValue(CURRENCY currency, int value);
    // previous + value held within the 32-bit range; a warning when it had to stop at a limit.
    static int SaturatingSum(CURRENCY currency, int previous, int64_t value);
    int LevelBalance() const;

    Engine::Ref<Core::ISaveService> _saveService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    std::vector<int> _balances;
    std::map<CURRENCY, Engine::EventSource<int>> _observers;
    Engine::EventSource<CURRENCY, int, int> _balanceIncreased;
    Engine::EventSource<CURRENCY, int, int> _balanceDecreased;
    Engine::EventSource<CURRENCY> _balanceNotEnough;
    std::map<CURRENCY, std::vector<ICurrencyCounter*>> _counters;
};

}  // namespace Tintora::Economy
