/*
 * A routine started in Awake waits for the currency service and subscribes to its balance changes.
 * Each change of the tracked currency is compared with the points and with the last reported one,
 * kept in the device preferences.
 */
#include "analytics/trackers/CurrencyCountTracker.h"

#include "analytics/trackers/TrackerReports.h"
#include "core/services/ServiceLocator.h"
#include "engine/io/Preferences.h"

namespace Tintora::Analytics {

void CurrencyCountTracker::Awake() { StartRoutine(SubscribeWhenCurrencyServiceIsThere()); }

Engine::Routine CurrencyCountTracker::SubscribeWhenCurrencyServiceIsThere() {
    Economy::ICurrencyManager* currencies = nullptr;
    while (!(currencies = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true))) {
        co_await Engine::WaitForRealSeconds{ServiceRetrySeconds};
    }
    _currencyManager = currencies;
    _balanceChanged = currencies->BalanceChanged().Subscribe(
        [this](CURRENCY currency, int balance) { OnBalanceChanged(currency, balance); });
}

void CurrencyCountTracker::OnDestroy() {
    if (Economy::ICurrencyManager* currencies = _currencyManager.Get(); currencies && _balanceChanged != 0) {
        currencies->BalanceChanged().Unsubscribe(_balanceChanged);
    }
    _balanceChanged = 0;
}

void CurrencyCountTracker::OnBalanceChanged(CURRENCY currency, int balance) {
    if (currency != trackCurrency) return;
    const int trackedCount = Engine::Preferences::GetInt(TrackCountKey, 0);
    for (const int point : trackCurrencyPoints) {
        // The points must ascend, since the stored mark rules out everything up to it. With
        // nothing stored, a balance of 45 reports 30 and returns; the next change at 45 reports
        // 40, and 50 waits for the balance to reach it.
        if (balance < point || point <= trackedCount) continue;
        ReportCustomEvent(eventPrefix + std::to_string(point), 0);
        RememberOnDevice(TrackCountKey, point, this);
        return;
    }
}

}  // namespace Tintora::Analytics
