#pragma once
// The VIP reward popup (POPUP::PopupVipReward): the reward popup that opens the VIP chest of the
// day for a player whose Vip balance is above 0. While a start reward is pending (the preference
// "NeedToGiveStartVipReward" is set and the template allows one) it opens the start chest
// instead. The chest is opened only to list what it gives; the open button grants the currency
// lines (REASON::Vip, PLACE::VipDayReward), ends a pending start reward and records the day's
// reward as handed out (the next one is due from 06:00 of the next day). Item lines are shown,
// not granted. Not a VIP, or a chest the inventory does not know: the popup closes at once.

#include <optional>
#include <string>

#include "economy/rewardpopups/OpenRewardPopup.h"

namespace Tintora::Economy {

class PopupVipReward : public OpenRewardPopup {
public:
    static constexpr const char* START_REWARD_SAVE_KEY = "NeedToGiveStartVipReward";
    static constexpr const char* TitleKey = "VipTitleReward";
    // The chests the game's template opens.
    static constexpr const char* DailyChestId = "chest_vip";
    static constexpr const char* StartChestId = "chest_vip_start";

    // Template values: the chests of the day and of the start, in the item group "Chest", and
    // whether a pending start reward opens the start chest.
    std::string _itemId;
    bool _hasStartReward = false;
    std::string _itemStartId;

    void Show(const std::any& data) override;
    void OnOpenBtnClick() override;

private:
    bool StartRewardPending() const;
    // The chest opened without granting; empty when it cannot open.
    std::optional<OpenRewardPopupData> OpenChest(const std::string& itemId);
    void GrantCurrencyLines();
    void EndStartReward() const;

    bool _granted = false;
};

}  // namespace Tintora::Economy
