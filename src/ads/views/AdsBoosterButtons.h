#pragma once
// The rewarded-ad buttons of a booster. A press uses a booster the player owns; AdsButtonBooster
// then tries a free-watch token (only a token actually spent pays for the booster) and finally
// plays the place's rewarded ad and uses the booster 0.1 s of game time after it was earned. Its
// ad badge shows while no booster is owned and an ad is ready. A currency the ledger does not
// carry counts as none owned. The booster's effect listens to OnBoosterUse.
//
// RewardAdButtonBooster, RewardAdButtonBoosterNew and RewardAdButtonBoosterTmp are the plain
// forms: owned booster or ad; New also counts unlimited boosters as owned and shows their badge,
// Tmp uses the booster at once while boosters are unlimited and shows its own badge then.

#include <string>

#include "ads/views/RewardedAdEvents.h"
#include "coloring/boosters/BoosterButtonParts.h"
#include "core/constants/Constants.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Ads {

class BoosterAdButtonBase : public UI::ButtonClickListener {
public:
    static constexpr double BoosterUseDelaySeconds = 0.1;

    // ---- scene values ----
    PLACE _place = PLACE::BoosterHint;
    CURRENCY _booster = CURRENCY::Hint;
    Engine::Ref<Engine::SceneObject> _adsObject;
    Engine::EventSource<> OnBoosterUse;
    Engine::EventSource<> OnNoadsClick;

    virtual bool HaveBoosters() const;
    virtual void UpdateView();
    void BoosterUse() { OnBoosterUse.Raise(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The ad badge: shown while no booster is owned and an ad of the place is ready.
    void ShowAdBadge() const;
    // Plays the ad after the network check; the booster is used 0.1 s after the ad was earned.
    void ShowAdForBooster();
    void ScheduleBoosterUse();

private:
    RewardedAdEvents _events;
    Engine::SubscriptionId _balanceSubscription = 0;
};

class AdsButtonBooster final : public BoosterAdButtonBase, public Booster::IAdsBoosterButton {
public:
    static constexpr const char* NoADsCurrency = "BlockRewardedAds";
    static constexpr const char* NoADsVipCurrency = "BlockRewardedAdsVip";
    static constexpr const char* NoADsPopup = "PopupAdsNotReady";
    static constexpr const char* FreeWatchItemId = "FreeWatch";

    // ---- scene values ----
    std::string _boosterID;
    Engine::Ref<Engine::SceneObject> _countObject;
    bool _useNoAdsPopup = false;

    void SetupButton(const std::string& boosterID, CURRENCY booster, PLACE adsPlace) override;
    void HideAsObject() override;
    bool HaveBoosters() const override;
    void UpdateView() override;
    void OnButtonClick() override;
    bool ShowNoAdsPopup();
    bool UnlimitedBoosters() const { return _unLimitedBooster; }

    void Start() override;

private:
    bool BoosterReadyToUse() const;
    bool SpendFreeWatch();

    bool _unLimitedBooster = false;
};

class RewardAdButtonBooster : public BoosterAdButtonBase {
public:
    void OnButtonClick() override;
};

class RewardAdButtonBoosterNew final : public RewardAdButtonBooster {
public:
    Engine::Ref<Engine::SceneObject> _unlimitedObject;

    bool HaveBoosters() const override;
    void UpdateView() override;
};

class RewardAdButtonBoosterTmp final : public RewardAdButtonBooster {
public:
    Engine::Ref<Engine::SceneObject> _noadsObject;

    void UpdateView() override;
    void OnButtonClick() override;
};

}  // namespace Tintora::Ads
