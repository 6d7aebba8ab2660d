/*
 * Looks up the popups manager on each call and has it stack the shop popup.
 */
#include "economy/buyforcoins/CoinShopOpener.h"

#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Economy::CoinShopOpener {

void OpenPopup() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Error("CoinShopOpener: no popups manager; the shop is not shown");
        return;
    }
    // Forget lets the task go, so callers continue without waiting for it.
    popups->ShowPopupAsync(POPUP::PopupShop, UI::PopupShow::STACK).Forget();
}

}  // namespace Tintora::Economy::CoinShopOpener
