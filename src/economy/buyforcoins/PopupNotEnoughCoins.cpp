/*
 * Init sets up the whole popup: which buttons and labels show, their texts and their click
 * handlers. Both the cancel and close buttons lead to Closed, and the ad button works only when
 * Init is given a callback.
 */
#include "economy/buyforcoins/PopupNotEnoughCoins.h"

#include <utility>

#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/CoinShopOpener.h"
#include "economy/buyforcoins/RewardedAdClose.h"
#include "engine/SceneObject.h"
#include "ui/text/Translated.h"

namespace Tintora::Economy {
namespace {

void ShowText(UI::UniversalText* label, const std::string& key) {
    if (label) label->SetText(UI::Translated(key));
}

}  // namespace

void PopupNotEnoughCoins::Bind(Engine::UI::Button* button, Engine::UI::ListenerId& listener,
                               std::function<void()> handler) {
    // A null button is skipped, so a layout may leave buttons out. The id is taken by reference
    // because each button has its own.
    if (button) BindClick(*button, listener, std::move(handler));
}

void PopupNotEnoughCoins::Init(const std::string& title, const std::string& description, float descriptionHeight,
                               bool useShopButton, std::function<void()> adsCallback) {
    if (Engine::UI::Button* shop = _goToShopButton.Get()) {
        shop->GameObject().SetActive(useShopButton);
        // A hidden shop button gets no handler here.
        if (useShopButton) Bind(shop, _shopListener, [this] { GoToShop(); });
    }
    Bind(_cancelButton.Get(), _cancelListener, [this] { Closed(); });
    Bind(_closedButton.Get(), _closeListener, [this] { Closed(); });
    if (UI::UniversalText* label = _titleText.Get()) {
        label->GameObject().SetActive(!title.empty());
        if (!title.empty()) ShowText(label, _notEnoughCoins);
    }
    if (UI::UniversalText* label = _descriptionText.Get()) {
        label->GameObject().SetActive(!description.empty());
        if (!description.empty()) {
            ShowText(label, _description);
            // The height applies only to a description that shows; an empty one leaves the label's
            // size alone.
            label->GameObject().GetRectTransform().sizeDelta.y = descriptionHeight;
        }
    }
    ShowText(_goToShopText.Get(), _goToShop);
    ShowText(_vievAdsText.Get(), _viewAds);
    ShowText(_buttonCancelText.Get(), _cancel);
    AdsCallback = std::move(adsCallback);
    Engine::UI::Button* ads = _vievAdsButton.Get();
    // An empty std::function converts to false, so the default argument hides the ad button.
    if (ads) ads->GameObject().SetActive(static_cast<bool>(AdsCallback));
    if (!AdsCallback) return;
    if (ads) Bind(ads, _adsListener, [this] { VievAds(); });
    // The callback runs last, when the texts and handlers are already in place.
    AdsCallback();
}

void PopupNotEnoughCoins::GoToShop() {
    // CloseCurrent is not told which popup to close, so it is called before the shop is requested.
    Closed();
    CoinShopOpener::OpenPopup();
}

void PopupNotEnoughCoins::VievAds() { RewardedAdClose::Show(*this); }

void PopupNotEnoughCoins::Closed() { RewardedAdClose::CloseCurrent(); }

}  // namespace Tintora::Economy
