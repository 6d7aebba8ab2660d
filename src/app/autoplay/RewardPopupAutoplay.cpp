/*
 * Plays a reward popup through its open and collect buttons and adds up what was shown. Step
 * returns true as long as such a popup is current, even on frames without a tap, so the caller
 * leaves the screen alone until it has gone.
 */
#include "app/autoplay/RewardPopupAutoplay.h"

#include "app/autoplay/ScreenReach.h"
#include "core/services/ServiceLocator.h"
#include "economy/progressrewards/StageRewardContents.h"
#include "economy/rewardpopups/OpenRewardPopup.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::App {

bool RewardPopupAutoplay::Step(Engine::Loop& loop) {
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    auto* popup = popups ? popups->GetCurrentPopup<Economy::OpenRewardPopup>() : nullptr;
    if (!popup) return false;
    if (_input.Playing() || !popup->IsShowing() || popup->IsClosing()) return true;
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    if (TapShownButton(_input, events, popup->openBtn.Get())) return true;
    // Once the collect button was tapped, the same popup is only waited for; a second tap would
    // add its rewards twice.
    if (_collectedPopup.Get() == popup) return true;
    if (TapShownButton(_input, events, popup->collectBtn.Get())) {
        _collectedPopup = popup;
        // Merged only after a successful tap, so a popup whose button is not ready adds nothing.
        _collected.Merge(popup->CurrentReward());
        ++_popupsCollected;
        Engine::Log::Info("Autoplay: collecting the reward popup: " + Economy::DescribeRewards(popup->CurrentReward()));
    }
    return true;
}

std::string RewardPopupAutoplay::Summary() const {
    if (_popupsCollected == 0) return "no reward popup";
    return std::to_string(_popupsCollected) + (_popupsCollected == 1 ? " reward popup" : " reward popups") +
           " collected: " + Economy::DescribeRewards(_collected);
}

}  // namespace Tintora::App
