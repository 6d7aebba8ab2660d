/*
 * Shows a refill countdown by asking the refill service for its state on each refresh, keeping no
 * time of its own. Awake finds the services and builds the texts once; OnEnable subscribes to the
 * refill check and the balance, and OnDisable undoes both.
 */
#include "economy/refill/CurrencyRefillTimer.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/services/ServiceLocator.h"
#include "economy/ledger/ICurrencyLedger.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace Tintora::Economy {

void CurrencyRefillTimer::Awake() {
    _refill = Engine::Ref<ICurrencyRefillService>(Core::ServiceLocator::Get<ICurrencyRefillService>(true));
    _ledger = Engine::Ref<ICurrencyManager>(Core::ServiceLocator::Get<ICurrencyManager>(true));
    PrepareTexts();
}

void CurrencyRefillTimer::PrepareTexts() {
    const auto* texts = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    if (!texts) return;
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyLedger>(true);
    const std::string prefix = ledger ? ledger->GetCurrencyBonusPrefix(_currency).value_or("") : std::string();
    // The {0} stays in the text for Refresh to fill: prefix "+", name "Hints" and a step of 5 give
    // "+5 Hints".
    _valueFormat = prefix + "{0} " + texts->GetTranslation(EnumToString(_currency));
    if (!_fullCurrencyLocalizationKey.empty()) _fullText = texts->GetTranslation(_fullCurrencyLocalizationKey);
    if (!_timerPrefixLocalizationKey.empty()) _timerPrefix = texts->GetTranslation(_timerPrefixLocalizationKey);
}

void CurrencyRefillTimer::OnEnable() {
    if (ICurrencyRefillService* refill = _refill.Get()) {
        _timerSubscription = refill->TimerUpdatedEvent().Subscribe([this] { Refresh(); });
    }
    if (ICurrencyManager* ledger = _ledger.Get()) {
        _balanceSubscription = ledger->BalanceChanged().Subscribe([this](CURRENCY currency, int) {
            if (currency == _currency) Refresh();
        });
    }
    // Events raised while the label was disabled were missed, so it catches up here.
    Refresh();
}

void CurrencyRefillTimer::OnDisable() {
    if (ICurrencyRefillService* refill = _refill.Get(); refill && _timerSubscription) {
        refill->TimerUpdatedEvent().Unsubscribe(*_timerSubscription);
    }
    if (ICurrencyManager* ledger = _ledger.Get(); ledger && _balanceSubscription) {
        ledger->BalanceChanged().Unsubscribe(*_balanceSubscription);
    }
    // Cleared even when a service is gone, so that a later OnDisable can't use an old id.
    _timerSubscription.reset();
    _balanceSubscription.reset();
}

void CurrencyRefillTimer::Refresh() {
    const ICurrencyRefillService* refill = _refill.Get();
    if (!refill) return;
    const Engine::TimeSpan left = refill->GetTimerForRefill(_currency);
    // Both tests are needed: a refill that reaches the maximum has just restarted the clock, so
    // the time left is positive although the currency is full.
    const bool counting = left > Engine::TimeSpan() && refill->CanBeRefilled(_currency);
    if (Engine::SceneObject* timer = _timerObject.Get()) timer->SetActive(counting);
    if (UI::UniversalText* text = _timerText.Get()) {
        // With 65 seconds left the text reads 00:01:05 after the prefix.
        text->SetText(counting ? _timerPrefix + " " +
                                     Engine::Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds())
                               : _fullText);
    }
    if (UI::UniversalText* value = _bonusValue.Get()) {
        value->SetText(Engine::Format(_valueFormat, refill->GetValueForRefill(_currency)));
    }
}

}  // namespace Tintora::Economy
