#pragma once
// A button that pays coins for a rewarded ad: its label shows the coins of its price id, a click
// shows the ad of its place and grants the coins when the ad is watched (a free-watch token is
// spent in place of the ad while free watching is on). While rewarded ads are blocked it shows
// the ads-not-ready popup instead. The coins go through the reward-grant path and fly from the
// button to the coin counter on screen. Without the ads or the coins service (or with coins off)
// the button hides itself when so set.

#include <string>

#include "core/constants/Constants.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ButtonCoinsForAdd : public UI::ButtonClickListener {
public:
    static constexpr const char* NoADsCurrency = "BlockRewardedAds";
    static constexpr const char* NoADsCurrencyVip = "BlockRewardedAdsVip";
    static constexpr const char* NoADsPopup = "PopupAdsNotReady";
    static constexpr const char* FreeWatchItemId = "FreeWatch";

    // Scene settings.
    Engine::Ref<UI::UniversalText> _coinsLabel;
    std::string _coinsLabelID;
    std::string _coinsID;
    PLACE _adsPlace = PLACE::CoinsByAds;
    bool _hideIfNotReady = true;

    void Start() override;
    void OnButtonClick() override;

protected:
    // After a click: whether an ad was shown (or a token spent) for the coins.
    virtual void OnShowRewarded(bool /*success*/) {}
    // The coins of the price id, granted with their flight to the coin counter.
    void GrantCoins();
    bool CoinsOn() const;

private:
    bool RewardedAdsBlocked() const;
    void ShowAdsNotReady() const;
    void ShowAmount();
};

}  // namespace Tintora::Economy
