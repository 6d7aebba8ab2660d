#pragma once
// The bonus popup (POPUP::BonusGetPopup): the reward popup for a plain list of currency lines
// that its caller granted already, as the reward-grant path shows it. It opens its chest at once;
// a rewarded ad at PLACE::BonusGetPopup doubles the reward (no free-watch token stands in).
// Its first show argument is a DataReward or the granted lines themselves.

#include "economy/rewardpopups/OpenRewardPopup.h"

namespace Tintora::Economy {

class BonusGetRewardPopup : public OpenRewardPopup {
public:
    static constexpr int DefaultAdsMultiplier = 2;

    // False: no chest is shown ("IsNotShow"), only the grid.
    bool _isUseChest = true;
    int _adsMultiplier = DefaultAdsMultiplier;

    void Show(const std::any& data) override;

protected:
    PLACE AdsPlace() const override { return PLACE::BonusGetPopup; }
    PLACE DoublePlace() const override { return PLACE::BonusGetPopup; }
    bool UsesFreeWatch() const override { return false; }
};

}  // namespace Tintora::Economy
