/*
 * Runs a short break that ends in an interstitial, with an optional coin gift on the way. Show
 * stores the data and decides whether there is a gift, Update counts down to OnPressClose, and
 * that grants the gift before Close. The interstitial hangs on DestroyPopup and not on the
 * countdown.
 */
#include "ads/views/PopupAdsBreak.h"

#include "ads/views/InterstitialPopupData.h"
#include "core/contracts/ICoinsService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/time/Time.h"

namespace Tintora::Ads {

void PopupAdsBreak::Show(const std::any& data) {
    UI::Popup::Show(data);
    if (std::optional<InterstitialPopupData> read = ReadInterstitialPopupData(data, "PopupAdsBreak")) {
        _place = read->place;
        _showInterstitialAction = std::move(read->showInterstitial);
    }
    SetupCoinGift();
}

void PopupAdsBreak::SetupCoinGift() {
    UI::UniversalText* label = _coinsLabel.Get();
    if (!label) return;
    // Without a coin key the service is not asked, and the amount stays 0.
    const auto* coins = _coinsKey.empty() ? nullptr : Core::ServiceLocator::Get<Economy::ICoinsService>(true);
    _coinsFound = coins != nullptr;
    _coins = coins ? coins->GetCountCoins(_coinsKey) : 0;
    // An amount of 25 reads "+25"; with 0 the label's parent is hidden, which takes the whole line
    // away and not just the number.
    if (_coins > 0) {
        std::string text = "+";
        text += std::to_string(_coins);
        label->SetText(text);
    } else if (Engine::SceneObject* line = label->GameObject().Parent()) {
        line->SetActive(false);
    }
}

void PopupAdsBreak::Update() {
    UI::Popup::Update();
    if (_closed || _showInterstitialTimer <= 0.0) return;
    _showInterstitialTimer -= OwnerLoop().FrameTime().DeltaTime();
    if (_showInterstitialTimer > 0.0) return;
    _showInterstitialTimer = 0.0;
    OnPressClose();
}

// Coins are granted here only, once.
void PopupAdsBreak::OnPressClose() {
    if (_closed) return;
    // Set before anything else, so a second press or the countdown cannot grant again.
    _closed = true;
    if (Engine::SceneObject* body = _body.Get()) body->SetActive(false);
    auto* coins = Core::ServiceLocator::Get<Economy::ICoinsService>(true);
    // The service receives the key and not the displayed amount; _coins only decides whether there
    // is a grant.
    if (_coins > 0 && _coinsFound && coins) coins->AddCoins(_coinsKey, REASON::Ads, _place);
    Close();
}

void PopupAdsBreak::DestroyPopup() {
    // The action runs on the first destruction only, whether or not OnPressClose came before it.
    if (!IsDestroyed()) {
        if (const std::function<void()> show = std::move(_showInterstitialAction)) show();
    }
    UI::Popup::DestroyPopup();
}

}  // namespace Tintora::Ads
