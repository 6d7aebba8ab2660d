#pragma once
// The whole ledger of the economy: what the game's callers see of it (ICurrencyManager) plus the
// increase, decrease and not-enough events, the per-currency observers and the reward text
// prefixes that the economy's own services use. One integer balance per configured currency.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Economy {

class ICurrencyCounter;

class ICurrencyLedger : public ICurrencyManager {
    TINTORA_BINDABLE(Tintora::Economy::ICurrencyLedger)
public:
    // (currency, amount added, balance before), after every AddCurrency that wrote.
    virtual Engine::EventSource<CURRENCY, int, int>& BalanceIncreased() = 0;
    // (currency, amount removed, balance before), after every successful RemoveCurrency.
    virtual Engine::EventSource<CURRENCY, int, int>& BalanceDecreased() = 0;
    // (currency), when RemoveCurrency found the balance short.
    virtual Engine::EventSource<CURRENCY>& BalanceNotEnough() = 0;

    // Called with the new balance after every write of that currency, after BalanceChanged.
    virtual Engine::SubscriptionId AddBalanceChangeObserver(CURRENCY currency, Engine::EventSource<int>::Handler observer) = 0;
    virtual void RemoveBalanceChangeObserver(CURRENCY currency, Engine::SubscriptionId observer) = 0;

    // The text shown in front of reward amounts of the currency; none when it has no value or
    // is not configured.
    virtual std::optional<std::string> GetCurrencyBonusPrefix(std::optional<CURRENCY> currency) const = 0;

    // The on-screen counters that flying rewards aim at: a counter binds itself while enabled;
    // the current one of a currency is the one bound last and still bound (null when none).
    virtual void BindCounter(ICurrencyCounter& counter) = 0;
    virtual void UnBindCounter(ICurrencyCounter& counter) = 0;
    virtual ICurrencyCounter* GetCurrentCounter(std::optional<CURRENCY> currency) const = 0;
};

}  // namespace Tintora::Economy
