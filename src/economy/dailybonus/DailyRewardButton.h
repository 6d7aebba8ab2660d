#pragma once
// The lobby's daily-bonus button: a click opens the VIP week (POPUP::VipDailyBonusPopup) while
// the Vip balance is above 0, else the daily week (POPUP::DailyBonusPopup), stacked over what
// shows.

#include "ui/ButtonClickListener.h"

namespace Tintora::Economy {

class DailyRewardButton : public UI::ButtonClickListener {
public:
    void OnButtonClick() override;
};

}  // namespace Tintora::Economy
