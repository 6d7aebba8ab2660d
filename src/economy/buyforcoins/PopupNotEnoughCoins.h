#pragma once
// The popup that tells the player the coins are short and leads to the shop. Its texts are its
// own settings, term keys shown in the current language; Init's title and description only say
// whether those labels show. The shop button closes it and opens the coin shop. Given an ads callback, the popup
// calls it at once and offers a rewarded ad whose success closes it.

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/GenericPopups.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class PopupNotEnoughCoins : public UI::ButtonsPopup {
public:
    // What the coins views pass: no title, this description, 230 high, the shop button.
    static constexpr const char* DefaultDescriptionKey = "AskDeleteMessage";
    static constexpr float DefaultDescriptionHeight = 230.0f;

    Engine::Ref<UI::UniversalText> _titleText;
    Engine::Ref<UI::UniversalText> _descriptionText;
    Engine::Ref<UI::UniversalText> _goToShopText;
    Engine::Ref<UI::UniversalText> _vievAdsText;
    Engine::Ref<UI::UniversalText> _buttonCancelText;
    Engine::Ref<Engine::UI::Button> _goToShopButton;
    Engine::Ref<Engine::UI::Button> _vievAdsButton;
    Engine::Ref<Engine::UI::Button> _cancelButton;
    Engine::Ref<Engine::UI::Button> _closedButton;

    // The term keys of its texts.
    std::string _notEnoughCoins = "NeedCoinsTitle";
    std::string _description = "NotEnoughCoinsMessage";
    std::string _goToShop = "GoToShop";
    std::string _viewAds = "WatchAd";
    // The id of the shop's place.
    std::string _shop = "Shop";
    std::string _cancel = "Cancel";

    std::function<void()> AdsCallback;

    void Init(const std::string& title, const std::string& description, float descriptionHeight, bool useShopButton,
              std::function<void()> adsCallback = {});
    void GoToShop();
    void VievAds();
    void Closed();

private:
    void Bind(Engine::UI::Button* button, Engine::UI::ListenerId& listener, std::function<void()> handler);

    Engine::UI::ListenerId _shopListener = 0;
    Engine::UI::ListenerId _adsListener = 0;
    Engine::UI::ListenerId _cancelListener = 0;
    Engine::UI::ListenerId _closeListener = 0;
};

}  // namespace Tintora::Economy
