#pragma once
// The popup the booster controller shows when the player has none of a booster and too few coins
// to buy one: the big icon of the lacking currency (named by the first show argument, coins
// without one) and the way to the shop, where boosters are sold for coins.

#include <any>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/IconLoader.h"
#include "ui/popups/Popup.h"

namespace Tintora::Economy {

class PopupNeedCoins : public UI::Popup {
public:
    static constexpr const char* BigIconPrefix = "CurrencyBig/";
    static constexpr const char* DefaultCurrency = "Coins";

    Engine::Ref<UI::IconLoader> _iconLoader;
    Engine::Ref<Engine::UI::Button> _goToShopButton;

    void Show(const std::any& data) override;
    // Opens the shop over this popup.
    void GoToShop();

    void Start() override;
    void OnDestroy() override;

private:
    Engine::UI::ListenerId _shopListener = 0;
};

}  // namespace Tintora::Economy
