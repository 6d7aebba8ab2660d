/*
 * Shows one currency's balance and can hold the number back while rewards are on their way.
 * CreateWaiting puts a record into _pending, and while any is there, balance changes and
 * re-enabling leave the number alone. A record that starts leaves the list and begins a count; a
 * cancelled one leaves it and, if none remain, the balance appears at once. The balance
 * subscription lasts from Awake to OnDestroy, while the binding in the ledger follows enabling and
 * disabling.
 */
#include "economy/counters/CurrencyCounter.h"

#include <algorithm>

#include "core/constants/EnumNames.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenShortcuts.h"

namespace Tintora::Economy {

void CurrencyCounter::Awake() {
    _ledger = Engine::Ref<ICurrencyLedger>(Core::ServiceLocator::Get<ICurrencyLedger>(true));
    if (ICurrencyLedger* ledger = _ledger.Get()) {
        _balanceSubscription = ledger->BalanceChanged().Subscribe(
            [this](CURRENCY currency, int balance) { OnBalanceChanged(currency, balance); });
    }
    Show(Balance());
}

void CurrencyCounter::OnEnable() {
    if (ICurrencyLedger* ledger = _ledger.Get(); ledger && !_bound) {
        ledger->BindCounter(*this);
        _bound = true;
    }
    if (_pending.empty()) Show(Balance());
}

void CurrencyCounter::OnDisable() {
    if (ICurrencyLedger* ledger = _ledger.Get(); ledger && _bound) ledger->UnBindCounter(*this);
    _bound = false;
}

void CurrencyCounter::OnDestroy() {
    // Releases the binding if it is still held; _bound makes this harmless after an earlier
    // OnDisable.
    OnDisable();
    // The subscribed callback holds a plain this, so it must be removed before the counter goes
    // away.
    if (ICurrencyLedger* ledger = _ledger.Get(); ledger && _balanceSubscription) {
        ledger->BalanceChanged().Unsubscribe(*_balanceSubscription);
    }
    _balanceSubscription.reset();
    _count.Kill();
}

std::shared_ptr<ICurrencyCounterWaitingData> CurrencyCounter::CreateWaiting(const std::string& waitReason,
                                                                           bool animate) {
    // The record is shared with the caller and can outlive the counter, so its callbacks go
    // through a Ref and do nothing once the counter is gone.
    const Engine::Ref<CurrencyCounter> self(*this);
    CurrencyCounterWaitingData::Callbacks callbacks{
        .start = [self](CurrencyCounterWaitingData& record) {
            if (CurrencyCounter* counter = self.Get()) counter->StartCount(record);
        },
        .stepArrived = {},
        .cancel = [self](CurrencyCounterWaitingData& record) {
            if (CurrencyCounter* counter = self.Get()) counter->CancelRecord(record);
        },
    };
    if (animate) {
        callbacks.stepArrived = [self] {
            if (CurrencyCounter* counter = self.Get()) counter->PlayArrival();
        };
    }
    auto record = std::make_shared<CurrencyCounterWaitingData>(static_cast<int>(_pending.size()), waitReason,
                                                               std::move(callbacks));
    _pending.push_back(record);
    Engine::Log::Info(Engine::Format("Began to wait for the delayed update of the {0} counter. Reason: ", CurrencyName()) +
                          waitReason,
                      this);
    return record;
}

void CurrencyCounter::OnBalanceChanged(CURRENCY currency, int balance) {
    if (currency != currentCurrency || !_pending.empty()) return;
    // A count still running would overwrite the new balance on its next step.
    _count.Kill();
    Show(balance);
}

void CurrencyCounter::StartCount(CurrencyCounterWaitingData& record) {
    // A record that has already started or been cancelled is no longer pending, so starting it
    // again changes nothing.
    if (!RemovePending(record)) return;
    // While others wait, only this record's amount is added; the last one aims at the real
    // balance, which settles any difference. With 100 shown, a balance of 150 and records of 30
    // and 20, the first counts to 130 and the second to 150.
    const int end = _pending.empty() ? Balance() : _currentAmount + record.Amount();
    _count.Kill();
    _count = Engine::Tweens::Property(
        *this, [](const CurrencyCounter& counter) { return counter._currentAmount; },
        [](CurrencyCounter& counter, int amount) { counter.Show(amount); }, end, record.Time());
    Engine::Log::Info(Engine::Format("{0} counter updated. Reason: ", CurrencyName()) + record.Reason(), this);
}

void CurrencyCounter::CancelRecord(CurrencyCounterWaitingData& record) {
    RemovePending(record);
    // While other records wait, the number stays held.
    if (!_pending.empty()) return;
    _count.Kill();
    Show(Balance());
}

void CurrencyCounter::PlayArrival() {
    Engine::SceneObject* icon = iconRectTransform.Get();
    if (!icon) return;
    Engine::Tweens::PunchScale(*icon, {ArrivalPunch, ArrivalPunch, 0.0f}, ArrivalPunchSeconds);
}

bool CurrencyCounter::RemovePending(const CurrencyCounterWaitingData& record) {
    // Compares addresses, so two records with the same reason stay distinct.
    const auto found = std::ranges::find_if(_pending, [&record](const auto& held) { return held.get() == &record; });
    if (found == _pending.end()) return false;
    _pending.erase(found);
    return true;
}

int CurrencyCounter::Balance() const {
    const ICurrencyLedger* ledger = _ledger.Get();
    // Without a ledger, or when the ledger answers with a negative number, the balance counts as
    // 0.
    return ledger ? std::max(0, ledger->GetCurrency(currentCurrency)) : 0;
}

void CurrencyCounter::Show(int amount) {
    // Kept even without a text label, because the next count starts from this number.
    _currentAmount = amount;
    if (UI::UniversalText* text = currencyCountText.Get()) text->SetText(std::to_string(amount));
}

std::string CurrencyCounter::CurrencyName() const { return EnumToString(currentCurrency); }

}  // namespace Tintora::Economy
