/*
 * Wraps a bonus reward in the shared popup data and opens the chest at once, leaving display, ad
 * and collect to the base popup.
 */
#include "economy/rewardpopups/BonusGetRewardPopup.h"

#include "engine/Log.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Economy {

void BonusGetRewardPopup::Show(const std::any& data) {
    // OpenRewardPopup's own Show is passed over because it closes on an argument that isn't
    // OpenRewardPopupData.
    UI::Popup::Show(data);
    OpenRewardPopupData shown;
    if (const auto* reward = UI::PopupArgAs<DataReward>(data, 0)) {
        shown.IconPath = reward->IconPath;
        shown.RewardsData.CurrencyRewards = reward->Rewards;
    } else if (const auto* lines = UI::PopupArgAs<std::vector<CurrencyReward>>(data, 0)) {
        shown.RewardsData.CurrencyRewards = *lines;
    } else {
        Engine::Log::Error("BonusGetRewardPopup: shown without its reward lines; nothing to show", this);
        Close();
        return;
    }
    shown.AdsMultiplier = _adsMultiplier;
    // Marks the lines as granted, so Collect adds nothing and a doubling ad adds them once more.
    shown.CanCollectReward = true;
    if (!_isUseChest) SetAnimatorBool(IsNotShow, true);
    ShowReward(shown);
    OpenRewardPopup::OnOpenBtnClick();
}

}  // namespace Tintora::Economy
