/*
 * Ties a text label to the ledger's balance event. Enabling reads the settings, subscribes and
 * then shows the present balance; later changes arrive through the subscription until the label is
 * disabled or destroyed. The held subscription id also serves as the enabled mark, so setting a
 * currency on a disabled label stores it without touching the text.
 */
#include "economy/counters/CurrencyCountText.h"

#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Economy {

// ---- CurrencyBalanceText ----

void CurrencyBalanceText::OnEnable() {
    ReadSettings();
    Subscribe();
    RefreshIfEnabled();
}

void CurrencyBalanceText::OnDisable() { Unsubscribe(); }

void CurrencyBalanceText::OnDestroy() { Unsubscribe(); }

void CurrencyBalanceText::RefreshIfEnabled() {
    const ICurrencyManager* ledger = _currencyManager.Get();
    if (!ledger || !_balanceSubscription) return;
    if (const std::optional<CURRENCY> currency = ShownCurrency()) ShowBalance(ledger->GetCurrency(currency));
}

void CurrencyBalanceText::Subscribe() {
    // Keeps a second call from adding another subscription, whose id would overwrite the first and
    // leave that one impossible to remove.
    if (_balanceSubscription) return;
    _currencyManager = Engine::Ref<ICurrencyManager>(Core::ServiceLocator::Get<ICurrencyManager>(true));
    ICurrencyManager* ledger = _currencyManager.Get();
    if (!ledger) return;
    _balanceSubscription = ledger->BalanceChanged().Subscribe([this](CURRENCY currency, int balance) {
        // An unset currency equals no real one, so a label without a currency ignores these
        // events.
        if (ShownCurrency() == currency) ShowBalance(balance);
    });
}

void CurrencyBalanceText::Unsubscribe() {
    if (ICurrencyManager* ledger = _currencyManager.Get(); ledger && _balanceSubscription) {
        ledger->BalanceChanged().Unsubscribe(*_balanceSubscription);
    }
    // Cleared even when the ledger is gone, so that OnDestroy after OnDisable does nothing more
    // and a later enable can subscribe again.
    _balanceSubscription.reset();
}

void CurrencyBalanceText::ShowBalance(int balance) {
    // A currency the ledger does not keep has no balance to show.
    if (balance == ICurrencyManager::UnknownBalance) return;
    SetText(std::to_string(balance));
}

// ---- CurrencyCountText ----

void CurrencyCountText::SetCurrency(CURRENCY currency) {
    _currency = currency;
    RefreshIfEnabled();
}

// ---- CurrencyAsStringCountText ----

void CurrencyAsStringCountText::ReadSettings() {
    if (!_currencySet) _currency = ConstantsConvert::StringToCurrency(currencyID);
}

void CurrencyAsStringCountText::SetCurrency(CURRENCY currency) {
    _currency = currency;
    _currencySet = true;
    currencyID = EnumToString(currency);
    RefreshIfEnabled();
}

}  // namespace Tintora::Economy
