#pragma once
// Plain balance labels over the text widget: while enabled they show the ledger's balance of
// their currency as a decimal number and follow its changes; disabled, they listen to nothing.
// Without a ledger (or for a currency it does not keep) the text stays as it is.
// - CurrencyCountText: the currency is a setting.
// - CurrencyAsStringCountText: the currency is given by its member name in currencyID, read
//   when enabled unless a currency was set.
// Either serves as the count label of a booster button.

#include <optional>
#include <string>

#include "coloring/boosters/BoosterButtonParts.h"
#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class CurrencyBalanceText : public UI::UniversalText, public Booster::ICurrencyCountLabel {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The currency shown; none while it is unknown.
    virtual std::optional<CURRENCY> ShownCurrency() const = 0;

protected:
    // Called when enabled, before the balance is shown.
    virtual void ReadSettings() {}
    // Shows the balance now while enabled (a change of currency must not leave another one's
    // balance on the label until the next change).
    void RefreshIfEnabled();

private:
    void Subscribe();
    void Unsubscribe();
    void ShowBalance(int balance);

    Engine::Ref<ICurrencyManager> _currencyManager;
    std::optional<Engine::SubscriptionId> _balanceSubscription;
};

class CurrencyCountText final : public CurrencyBalanceText {
public:
    // Scene setting.
    CURRENCY _currency = CURRENCY::Coins;

    void SetCurrency(CURRENCY currency) override;
    std::optional<CURRENCY> ShownCurrency() const override { return _currency; }
};

class CurrencyAsStringCountText final : public CurrencyBalanceText {
public:
    // Scene setting: a CURRENCY member name.
    std::string currencyID;

    // Also rewrites currencyID with the member name.
    void SetCurrency(CURRENCY currency) override;
    std::optional<CURRENCY> ShownCurrency() const override { return _currency; }

protected:
    void ReadSettings() override;

private:
    std::optional<CURRENCY> _currency;
    bool _currencySet = false;
};

}  // namespace Tintora::Economy
