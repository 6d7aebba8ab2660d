#pragma once
// What the UI, the content unlocker and the colouring screen ask of the currency service:
// balances, grants, spending, the balance-changed event, and the addresses of the currencies'
// icons. The economy implements it; callers look it up under this interface and cope with its
// absence.

#include <optional>
#include <string>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"

namespace Tintora::Economy {

class ICurrencyManager {
    TINTORA_BINDABLE(Tintora::Economy::ICurrencyManager)
public:
    static constexpr int UnknownBalance = -1;
    static constexpr const char* IconAddressPrefix = "Currency/";
    static constexpr const char* BigIconAddressPrefix = "CurrencyBig/";

    virtual ~ICurrencyManager() = default;

    // Raised with the currency and its new balance after every successful balance write.
    virtual Engine::EventSource<CURRENCY, int>& BalanceChanged() { return _balanceChanged; }

    // The balance; UnknownBalance when the currency is none or not configured.
    virtual int GetCurrency(std::optional<CURRENCY> currency) const = 0;
    // Adds value to the balance and reports the grant.
    virtual void AddCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                             PLACE place) = 0;
    // Overwrites the balance (reason, item id and place are not used); no increase or decrease
    // event and no report. Nothing when the currency is none or not configured, or the balance is
    // that value already.
    virtual void SetCurrencyBalance(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                                    PLACE place) = 0;
    // When the balance covers the value: lowers it, raises the balance-decreased event, reports
    // the removal and answers true; otherwise raises the not-enough event and answers false.
    virtual bool RemoveCurrency(std::optional<CURRENCY> currency, int value, REASON reason, const std::string& itemId,
                                PLACE place) = 0;
    // "CurrencyBig/<name>" for the big icon, else "Currency/<name>"; empty when the currency
    // has no icon.
    virtual std::string GetCurrencyIconAddress(CURRENCY currencyType, bool bigIcon) const = 0;

private:
    Engine::EventSource<CURRENCY, int> _balanceChanged;
};

}  // namespace Tintora::Economy
