/*
 * Show picks the icon, while Start and OnDestroy add and remove the shop button's click listener.
 */
#include "economy/buyforcoins/PopupNeedCoins.h"

#include <string>

#include "economy/buyforcoins/CoinShopOpener.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Economy {

void PopupNeedCoins::Show(const std::any& data) {
    UI::Popup::Show(data);
    UI::IconLoader* icon = _iconLoader.Get();
    if (!icon) return;
    const auto* currency = UI::PopupArgAs<std::string>(data, 0);
    // A missing or empty currency name gives CurrencyBig/Coins.
    icon->LoadAsync(std::string(BigIconPrefix) + (currency && !currency->empty() ? *currency : DefaultCurrency));
}

void PopupNeedCoins::Start() {
    UI::Popup::Start();
    if (Engine::UI::Button* shop = _goToShopButton.Get()) {
        // The handler captures this, so the id is kept for OnDestroy to remove it.
        _shopListener = shop->OnClick().AddListener([this] { GoToShop(); });
    }
}

void PopupNeedCoins::GoToShop() { CoinShopOpener::OpenPopup(); }

void PopupNeedCoins::OnDestroy() {
    // Zero means that Start added no listener.
    if (Engine::UI::Button* shop = _goToShopButton.Get(); shop && _shopListener != 0) {
        shop->OnClick().RemoveListener(_shopListener);
    }
    UI::Popup::OnDestroy();
}

}  // namespace Tintora::Economy
