/*
 * Asks for a ready ad, then for a network connection, then for the ad again, and returns at the
 * first refusal. On success the ad's callback schedules CloseCurrent on the timers of the popup's
 * own loop.
 */
#include "economy/buyforcoins/RewardedAdClose.h"

#include "core/constants/Constants.h"
#include "core/contracts/IAdsManager.h"
#include "core/network/INetworkManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Ref.h"
#include "engine/TimedCalls.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"

namespace Tintora::Economy::RewardedAdClose {

void Show(UI::Popup& popup) {
    auto* ads = Core::ServiceLocator::Get<Ads::IAdsManager>(true);
    if (!ads || !ads->IsAnyRewardedReady(PLACE::CoinsMulty)) return;
    if (auto* network = Core::ServiceLocator::Get<Core::INetworkManager>(true);
        network && !network->CheckNetworkConnection(true)) {
        return;
    }
    // The network check may have run actions that took the ad away.
    if (!ads->IsAnyRewardedReady(PLACE::CoinsMulty)) {
        Engine::Log::Warning(NoAdWarning, &popup);
        return;
    }
    // The callback may run after the popup is gone, so it holds a Ref and tests it instead of
    // using the plain reference.
    const Engine::Ref<UI::Popup> owner = &popup;
    ads->ShowRewarded(PLACE::CoinsMulty, "", [owner] {
        UI::Popup* shown = owner.Get();
        if (!shown) return;
        // CloseCurrent closes whichever popup is current when the delay ends.
        shown->OwnerLoop().Timers().Schedule(*shown, CloseDelaySeconds, Engine::TimeMode::Real, CloseCurrent);
    }, nullptr);
}

void CloseCurrent() {
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true)) popups->CloseCurrentPopup();
}

}  // namespace Tintora::Economy::RewardedAdClose
