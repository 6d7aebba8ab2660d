#pragma once
// The VIP players' periodic bonus: while the Vip balance is above 0, the configured amount once
// more than the period has passed since the last grant (one grant however many periods passed;
// the next period counts from the check). It checks at load and whenever the ledger reports a
// new Vip balance above 0. The first start sets the last grant to now, so the first bonus comes
// one period later.
//
// A period that is not at least one hour is refused at load with an error (nothing is granted).
// A last grant that lies after now (the clock was set back) counts as made now, so the bonus is
// locked for one period at most and the setback grants nothing.

#include <optional>

#include "core/save/ISaveService.h"
#include "core/services/ServiceWithConfig.h"
#include "economy/timedbonus/IVipHourlyBonus.h"
#include "economy/timedbonus/VipHourlyBonusConfig.h"
#include "engine/EventSource.h"

namespace Tintora::Economy {

class ICurrencyManager;

class VipHourlyBonus final : public Core::ServiceWithConfig<VipHourlyBonusConfig>, public IVipHourlyBonus {
    TINTORA_LOCATOR_CLASS(Tintora::Economy::VipHourlyBonus)
    TINTORA_SERVICE_BIND(IVipHourlyBonus)
    TINTORA_INJECT_SERVICES(VipHourlyBonus, Core::ServiceWithConfig<VipHourlyBonusConfig>,
                            TINTORA_INJECT_PRIVATE(_saveService))
public:
    static constexpr const char* VipItemId = "vip_bonus";

    void Load() override;
    void OnDestroy() override;
    void CheckStatus() override;

    const VipHourlySaveVO& SaveVO() const { return _saveVO; }

private:
    bool IsVip() const;
    void OnBalanceChanged(CURRENCY currency, int balance);

    Engine::Ref<Core::ISaveService> _saveService;
    ICurrencyManager* _currencyManager = nullptr;
    VipHourlySaveVO _saveVO;
    bool _periodAccepted = false;
    std::optional<Engine::SubscriptionId> _balanceSubscription;
};

}  // namespace Tintora::Economy
