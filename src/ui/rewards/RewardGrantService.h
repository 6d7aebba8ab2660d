#pragma once
// The reward-grant path (core/contracts/IRewardGrant.h) over today's contracts: the currency
// ledger (ICurrencyManager), the popups manager, the icon flights (IIconsFlyService, a
// FlyToCounter flight for each reward that has a flight) and the save service. It finds each of
// them in the service locator when it grants, so it follows whatever the economy binds later.
// Bound under IRewardGrant.

#include <string>

#include "core/contracts/IRewardGrant.h"
#include "core/services/Service.h"

namespace Tintora::Economy {
class ICurrencyManager;
}

namespace Tintora::UI {

class RewardGrantService final : public Core::Service, public Economy::IRewardGrant {
    TINTORA_LOCATOR_CLASS(Tintora::UI::RewardGrantService)
    TINTORA_SERVICE_BIND(Tintora::Economy::IRewardGrant)
public:
    static constexpr const char* LogPrefix = "RewardGrantService : ";

    int Grant(const Economy::RewardGrantRequest& request) override;

private:
    // Credits the reward; false (logged) for one that can't be credited.
    bool Credit(Economy::ICurrencyManager& ledger, const Economy::CurrencyReward& reward,
                const Economy::RewardGrantRequest& request);
    void ShowRewardPopup(const Economy::RewardGrantRequest& request) const;
    void FlyIcons(const Economy::ICurrencyManager& ledger, const Economy::CurrencyReward& reward,
                  const Economy::RewardFlight& flight) const;
};

}  // namespace Tintora::UI
