/*
 * Grants the VIP bonus from one saved text time compared with the clock. Load and the later Vip
 * balance events both end in CheckStatus, which makes the grant, moves the saved time to now and
 * saves. Load has to read the save before its own check, because CheckStatus takes an empty date
 * for a first start.
 */
#include "economy/timedbonus/VipHourlyBonus.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/dates/DateUtils.h"
#include "core/services/ServiceLocator.h"
#include "economy/views/RewardFlight.h"
#include "engine/Log.h"
#include "engine/time/DateTime.h"

namespace Tintora::Economy {
void VipHourlyBonus::Load() {
    Engine::Log::Info("VipHourlyBonus: Load", this);
    LoadServiceConfig();
    _periodAccepted = Config().BonusEveryHours >= 1;
    if (!_periodAccepted) {
        Engine::Log::Error("VipHourlyBonus: BonusEveryHours must be at least 1, not " +
                               std::to_string(Config().BonusEveryHours) + "; the VIP bonus is off",
                           this);
    }
    _currencyManager = Core::ServiceLocator::Get<ICurrencyManager>(true);
    if (_currencyManager) {
        _balanceSubscription = _currencyManager->BalanceChanged().Subscribe(
            [this](CURRENCY currency, int balance) { OnBalanceChanged(currency, balance); });
    }
    if (_saveService) _saveService->RegisterAndLoad(Config().UniqueSaveID, _saveVO);
    CheckStatus();
    ServiceLoadingComplete();
}

// The subscribed lambda holds a plain this, so the subscription has to end here or a later balance
// change would call into a destroyed service.
void VipHourlyBonus::OnDestroy() {
    if (_balanceSubscription && _currencyManager) _currencyManager->BalanceChanged().Unsubscribe(*_balanceSubscription);
    _balanceSubscription.reset();
    Core::ServiceWithConfig<VipHourlyBonusConfig>::OnDestroy();
}

void VipHourlyBonus::OnBalanceChanged(CURRENCY currency, int balance) {
    if (currency == CURRENCY::Vip && balance > 0) CheckStatus();
}

bool VipHourlyBonus::IsVip() const { return _currencyManager && _currencyManager->GetCurrency(CURRENCY::Vip) > 0; }

void VipHourlyBonus::CheckStatus() {
    const Engine::DateTime now = Engine::DateTime::Now();
    // Comes before the VIP test, so the first period also runs for a player who is not VIP yet.
    if (_saveVO.LastGetDate.empty()) {
        _saveVO.LastGetDate = Core::DateUtils::ToText(now);
        if (_saveService) _saveService->Save(false);
    }
    if (!_periodAccepted || !IsVip()) return;
    Engine::DateTime last;
    Core::DateUtils::TryParse(_saveVO.LastGetDate, last);
    if (now < last) {
        Engine::Log::Warning("VipHourlyBonus: the last grant lies after now; it counts as made now", this);
        _saveVO.LastGetDate = Core::DateUtils::ToText(now);
        if (_saveService) _saveService->Save(false);
        return;
    }
    // The comparison is strict: with a period of 6 hours and a last grant at 08:00:00, a check at
    // exactly 14:00:00 grants nothing and one at 14:00:01 does.
    if (!(now > last.AddHours(Config().BonusEveryHours))) return;
    GrantFlyingToCounter({EnumToString(Config().CurrencyBonus), Config().CurrencyBonusValue}, REASON::Vip,
                         PLACE::Loading, VipItemId, {});
    _saveVO.LastGetDate = Core::DateUtils::ToText(now);
    if (_saveService) _saveService->Save(false);
}

}  // namespace Tintora::Economy
