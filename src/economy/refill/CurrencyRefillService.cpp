/*
 * Adds currency for the real time that has passed, driven by a routine that checks the accepted
 * rules and then raises the timer event. Load turns the configuration into rules and reads the
 * saved clocks before it starts that routine. The refill and the queries share the rules, the
 * ledger's balance and the clocks in the save object, so a label sees the state the next check
 * will use. Spends arrive through the ledger's decrease event, which can restart a clock.
 */
#include "economy/refill/CurrencyRefillService.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/constants/EnumNames.h"
#include "core/dates/DateUtils.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"

namespace Tintora::Economy {

void CurrencyRefillService::Load() {
    Engine::Log::Info("CurrencyRefillService: Load", this);
    LoadServiceConfig();
    // The ledger binds its full interface as it wakes, after the loader has resolved the services'
    // fields, so it is looked up here.
    _currencyManager = Engine::Ref<ICurrencyLedger>(Core::ServiceLocator::Get<ICurrencyLedger>());
    // The rules need the configuration loaded above, and both they and the saved clocks must be in
    // place before the first check.
    AcceptRules();
    if (_saveService) _saveService->RegisterAndLoad(CurrencyRefillServiceSaveVO::SaveKey, _saveVO);
    StartRoutine(CheckRoutine());
    if (_currencyManager) {
        _decreaseSubscription = _currencyManager->BalanceDecreased().Subscribe(
            [this](CURRENCY currency, int amount, int previous) { OnBalanceDecreased(currency, amount, previous); });
    }
    ServiceLoadingComplete();
}

// The subscribed handler captures this, so it must be taken off the ledger before the service goes
// away.
void CurrencyRefillService::OnDestroy() {
    if (_decreaseSubscription && _currencyManager) _currencyManager->BalanceDecreased().Unsubscribe(*_decreaseSubscription);
    _decreaseSubscription.reset();
    Core::ServiceWithConfig<CurrencyRefillServiceConfig>::OnDestroy();
}

void CurrencyRefillService::AcceptRules() {
    _rules.clear();
    for (const CurrencyRefillConfig& config : Config().ReffiledCurrencies) {
        if (config.RefillMinuteInterval < 1) {
            Engine::Log::Error("CurrencyRefillService: the rule of " + config._currency +
                                   " is refused: RefillMinuteInterval must be at least 1, not " +
                                   std::to_string(config.RefillMinuteInterval),
                               this);
            continue;
        }
        // A rule of an unknown currency grants nothing; it is dropped with the converter's warning.
        if (const std::optional<CURRENCY> currency = config.Currency()) _rules.push_back({*currency, config});
    }
}

Engine::Routine CurrencyRefillService::CheckRoutine() {
    while (true) {
        CheckRefills();
        co_await Engine::WaitForRealSeconds{CheckIntervalSeconds};
    }
}

void CurrencyRefillService::CheckRefills() {
    // Without a ledger no rule runs, but the event is still raised.
    if (_currencyManager) {
        for (const Rule& rule : _rules) RefillRule(rule);
    }
    _timerUpdated.Raise();
}

void CurrencyRefillService::RefillRule(const Rule& rule) {
    // FindRule gives the address of the first rule in _rules with this currency, so a duplicate is
    // told apart by its pointer.
    if (FindRule(rule.currency) != &rule) return;  // a later rule of a currency never applies
    const int balance = Balance(rule.currency);
    const CurrencyRefillConfig& config = rule.config;
    // A full currency leaves its clock alone; the spend that takes it off the maximum sets the
    // clock again.
    if (balance >= config.RefillCurrencyMax) return;
    const Engine::DateTime last = ReadClock(rule.currency);
    const Engine::DateTime now = Engine::DateTime::Now();
    if (!(now > last.AddMinutes(config.RefillMinuteInterval))) return;
    const float minutes = static_cast<float>((now - last).TotalMinutes());
    // Only whole intervals count, and the check above ensures at least one. With interval 10,
    // value 1, maximum 10, balance 7 and 25 minutes gone there are 2 steps and the amount is
    // min(3, 2) = 2. The clock then restarts at now, so the odd 5 minutes are not carried over.
    const int64_t steps = static_cast<int64_t>(std::floor(minutes / static_cast<float>(config.RefillMinuteInterval)));
    // The product is taken in 64 bits, so the many steps of a long absence are cut to the room
    // left before the narrowing to int.
    const int64_t amount =
        std::min<int64_t>(static_cast<int64_t>(config.RefillCurrencyMax) - balance, config.RefillCurrencyValue * steps);
    _currencyManager->AddCurrency(rule.currency, static_cast<int>(amount), REASON::Refill, RefillItemId, PLACE::Progress);
    SetClockToNow(rule.currency);
}

void CurrencyRefillService::OnBalanceDecreased(CURRENCY currency, int, int previous) {
    const Rule* rule = FindRule(currency);
    // A spend from below the maximum leaves the running clock alone; restarting it there would
    // push the next step back with every purchase.
    if (rule && previous == rule->config.RefillCurrencyMax) SetClockToNow(currency);
}

const CurrencyRefillService::Rule* CurrencyRefillService::FindRule(CURRENCY currency) const {
    const auto found = std::ranges::find(_rules, currency, &Rule::currency);
    return found == _rules.end() ? nullptr : &*found;
}

int CurrencyRefillService::Balance(CURRENCY currency) const {
    return _currencyManager ? _currencyManager->GetCurrency(currency) : ICurrencyManager::UnknownBalance;
}

Engine::DateTime CurrencyRefillService::ReadClock(CURRENCY currency) const {
    const auto record = std::ranges::find(_saveVO.LastReffiledTimes, currency, &CurrencyRefilledTime::Currency);
    // A clock of now can't be a whole interval old, so RefillRule grants nothing until
    // SetClockToNow has made a record.
    if (record == _saveVO.LastReffiledTimes.end()) return Engine::DateTime::Now();
    Engine::DateTime clock;
    Core::DateUtils::TryParse(record->LastReffiledTime, clock);
    return clock;
}

void CurrencyRefillService::SetClockToNow(CURRENCY currency) {
    const auto record = std::ranges::find(_saveVO.LastReffiledTimes, currency, &CurrencyRefilledTime::Currency);
    if (record != _saveVO.LastReffiledTimes.end()) {
        record->LastReffiledTime = Core::DateUtils::Now();
    } else {
        _saveVO.LastReffiledTimes.push_back({currency, Core::DateUtils::Now()});
    }
}

bool CurrencyRefillService::CanBeRefilled(CURRENCY currency) const {
    const Rule* rule = FindRule(currency);
    return rule && Balance(currency) < rule->config.RefillCurrencyMax;
}

Engine::TimeSpan CurrencyRefillService::GetTimerForRefill(CURRENCY currency) const {
    const Rule* rule = FindRule(currency);
    if (!rule) return Engine::TimeSpan::Zero();
    const Engine::DateTime clock = ReadClock(currency);
    const Engine::DateTime now = Engine::DateTime::Now();
    // A clock ahead of now, as after the device time was set back, gives zero instead of a wait
    // longer than one interval. With the clock at 12:00, interval 10 and now 12:04 the result is 6
    // minutes.
    if (!(clock < now)) return Engine::TimeSpan::Zero();
    return clock.AddMinutes(rule->config.RefillMinuteInterval) - now;
}

Engine::TimeSpan CurrencyRefillService::GetTotalTimerForRefill(CURRENCY currency) const {
    const Rule* rule = FindRule(currency);
    const int balance = Balance(currency);
    // With no known balance the amount missing can't be worked out, so the answer is zero.
    if (!rule || balance == ICurrencyManager::UnknownBalance) return Engine::TimeSpan::Zero();
    const Engine::DateTime clock = ReadClock(currency);
    const Engine::DateTime now = Engine::DateTime::Now();
    if (!(clock < now)) return Engine::TimeSpan::Zero();
    const double minutes = static_cast<double>(rule->config.RefillMinuteInterval) * (rule->config.RefillCurrencyMax - balance);
    return clock.AddMinutes(minutes) - now;
}

int CurrencyRefillService::GetValueForRefill(CURRENCY currency) const {
    const Rule* rule = FindRule(currency);
    return rule ? rule->config.RefillCurrencyValue : NoRule;
}

int CurrencyRefillService::GetMaxRefillCount(CURRENCY currency) const {
    const Rule* rule = FindRule(currency);
    return rule ? rule->config.RefillCurrencyMax : NoRule;
}

}  // namespace Tintora::Economy
