#include "economy/buyforcoins/CoinShopOpener.h"

#include "core/constants/Constants.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/IPopupsManager.h"
#include "ui/IScreenService.h"
#include "ui/Screen.h"

namespace Tintora::Economy::CoinShopOpener {

void OpenInLobby(const std::string& shopPage) {
    if (auto* screens = Core::ServiceLocator::Get<UI::IScreenService>(true)) {
        const UI::Screen* current = screens->GetCurrentScreen();
        if (!current || current->GetScreenUniqueID() != SCREEN::Lobby) screens->ShowScreenAsync(SCREEN::Lobby);
    }
    Engine::Log::Info("CoinShopOpener: the shop opens for the page " + shopPage);
    OpenPopup();
}

void OpenPopup() {
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Error("CoinShopOpener: no popups manager; the shop is not shown");
        return;
    }
    popups->ShowPopupAsync(POPUP::PopupShop, UI::PopupShow::STACK).Forget();
}

}  // namespace Tintora::Economy::CoinShopOpener
