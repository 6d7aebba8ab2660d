/*
 * Handles a click through services looked up at each press, so the choice between the two popups
 * follows the Vip balance at that moment.
 */
#include "economy/dailybonus/DailyRewardButton.h"

#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Economy {

void DailyRewardButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Error("DailyRewardButton: no popups manager; the daily bonus is not shown", this);
        return;
    }
    // A missing ledger is no error here: vip is then false and the ordinary popup opens.
    const auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    const bool vip = ledger && ledger->GetCurrency(CURRENCY::Vip) > 0;
    popups->ShowPopupAsync(vip ? POPUP::VipDailyBonusPopup : POPUP::DailyBonusPopup, UI::PopupShow::STACK).Forget();
}

}  // namespace Tintora::Economy
