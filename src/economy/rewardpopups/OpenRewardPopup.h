#pragma once
// The reward popup (POPUP::OpenReward): it presents a chest, opens it, shows what it gave as a
// grid of reward cells and lets the player collect (the icons fly away to the counters) or, with
// a rewarded ad, collect more. What it grants goes through the reward-grant path; item lines
// raise the item inventory's counts.
//
//   CanCollectReward | collect button             | ad, multiplier 2                 | ad, other multiplier
//   true             | icons fly, popup closes    | one more grant, cells double     | icons fly at once
//   false            | popup closes, nothing given| grant, one more grant, cells double | grant once, icons fly
//
// The chest's animator takes the bools "IsChestFlies", "IsFullCodeAnimate", "IsCanShow",
// "IsCanLoop", "IsCanOpen" and "IsNotShow"; its states show the chest, the grid and the buttons.
// The popup does not close on a tap on the background. Data that asks for an interstitial on
// close gets one at its place when the popup closes, unless a rewarded ad was watched in it.

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "economy/items/DropTableRewardData.h"
#include "economy/rewardpopups/OpenRewardPopupData.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/IconLoader.h"
#include "ui/popups/Popup.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class RewardView;
class RewardsContainer;

class OpenRewardPopup : public UI::Popup {
public:
    static constexpr PLACE InterstitialOnClosePlace = PLACE::OpenRewardClose;
    static constexpr const char* IsChestFlies = "IsChestFlies";
    static constexpr const char* IsFullCodeAnimate = "IsFullCodeAnimate";
    static constexpr const char* IsCanShow = "IsCanShow";
    static constexpr const char* IsCanLoop = "IsCanLoop";
    static constexpr const char* IsCanOpen = "IsCanOpen";
    static constexpr const char* IsNotShow = "IsNotShow";
    // The animator's states: before the chest shows, the closed chest, the opened chest.
    static constexpr const char* HiddenState = "Hidden";
    static constexpr const char* ClosedState = "Closed";
    static constexpr const char* OpeningState = "Opening";
    static constexpr const char* OpenedState = "Opened";
    // Seconds the flying icons take, and the wait after they arrived before the popup closes.
    static constexpr float CollectFlyTime = 1.0f;
    static constexpr double CloseAfterFlightSeconds = 0.5;
    static constexpr int DoublingMultiplier = 2;
    static constexpr const char* FreeWatchItemId = "FreeWatch";

    Engine::Ref<Engine::UI::Button> openBtn;
    Engine::Ref<Engine::UI::Button> collectBtn;
    Engine::Ref<Engine::UI::Button> adsBtn;
    Engine::Ref<UI::UniversalText> adsBtnText;
    Engine::Ref<UI::UniversalText> collectBtnText;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<UI::UniversalText> titleLocText;
    Engine::Ref<UI::IconLoader> iconLoader;
    Engine::Ref<RewardsContainer> rewardsContainer;
    Engine::Ref<Engine::SceneObject> chestTargetRect;
    Engine::Ref<UI::UniversalText> _rewardText;
    // What the animator's states show: the chest, and the grid with the collect and ad buttons.
    Engine::Ref<Engine::SceneObject> chestObject;
    Engine::Ref<Engine::SceneObject> rewardsObject;
    Engine::EventSource<> OnBoxOpenEvent;

    std::string adsBtnTextKey = "Core_feature_kit/ClaimX";
    std::string loseBtnTextKey = "Core_feature_kit/TapToLose";
    std::string collectBtnTextKey = "Core_feature_kit/TapToClaim";

    void Show(const std::any& data) override;
    virtual void OnCollectBtnClick();
    virtual void OnOpenBtnClick();
    void OnAdsBtnClick();

    const std::vector<Engine::Ref<RewardView>>& RewardViews() const { return _rewardViews; }
    const DropTableRewardData& CurrentReward() const { return _currentReward; }
    bool CanCollectReward() const { return canCallectReward; }
    bool ShowInterstitialOnClose() const { return showInterstitialOnClose; }
    bool AdsOffered() const { return _adsOffered; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DestroyPopup() override;

protected:
    // The ad place for readiness, showing and the failed-ad check.
    virtual PLACE AdsPlace() const { return PLACE::OpenReward; }
    // The place the doubling grant reports.
    virtual PLACE DoublePlace() const { return PLACE::OpenReward; }
    // A free-watch token may stand in for the ad.
    virtual bool UsesFreeWatch() const { return true; }

    // The shared show steps after the data is known.
    void ShowReward(const OpenRewardPopupData& data);
    // Shows the chest in place (or, without a chest, the opened grid at once).
    void ShowChestInPlace();
    void SetAnimatorBool(const char* name, bool value);
    void SetCaptions();

    std::vector<Engine::Ref<RewardView>> _rewardViews;
    DropTableRewardData _currentReward;
    int adsMultiplier = 0;
    bool canCallectReward = true;
    bool showInterstitialOnClose = false;
    bool playChestOpen = false;

private:
    void FlyChest(const OpenRewardPopupData& data);
    void OnCollectBtnClickCollect();
    void OnAdsSuccess();
    void OnAdsFailure();
    void AddReward(PLACE place);
    void DoubleReward();
    void SetAdsOffered(bool offered);
    void ShowStateViews(bool chest, bool rewards);
    void Unsubscribe();
    std::string Translate(const std::string& key) const;

    bool _adsOffered = false;
    Engine::SubscriptionId _iconsFinishedSubscription = 0;
    Engine::SubscriptionId _closeActionSubscription = 0;
    Engine::UI::ListenerId _openListener = 0;
    Engine::UI::ListenerId _collectListener = 0;
    Engine::UI::ListenerId _adsListener = 0;
};

}  // namespace Tintora::Economy
