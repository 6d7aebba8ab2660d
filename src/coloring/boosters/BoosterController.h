#pragma once
// The booster manager of the colouring screen (see IBoosterController.h). It holds the boosters
// of its children, keeps which one is selected and what the play field shows meanwhile (the fade
// behind the picture, the palette, the hint, the reward bubbles paused), decides whether a
// booster may be used (its own count, unlimited boosters, or enough coins to buy one), charges a
// use and reports it, and passes on the unlocks of its unlocker. It binds itself under
// IBoosterController, and as the source of booster selections, when created.

#include <string>
#include <utility>
#include <vector>

#include "coloring/FieldCollaborators.h"
#include "coloring/boosters/IBoosterController.h"
#include "coloring/camera/CameraController.h"
#include "content/ContentAppConstants.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ICoinsService.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/IRewardBubbleService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/popups/IPopupsManager.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Tintora::Coloring {
class GameFieldUIController;
}  // namespace Tintora::Coloring

namespace Tintora::Booster {

class BoosterType;
class BoosterUnlockerHandler;

class BoosterController : public Engine::Component,
                          public Core::LocatorMarks,
                          public IBoosterController,
                          public Coloring::IBoosterSelectionSource {
    TINTORA_LOCATOR_CLASS(Tintora::Booster::BoosterController)
    TINTORA_INJECT_SERVICES(BoosterController, Core::LocatorMarks, TINTORA_INJECT_PRIVATE(_cameraController),
                            TINTORA_INJECT_PRIVATE(_rewardAdButtonController), TINTORA_INJECT_PRIVATE(_currencyManager),
                            TINTORA_INJECT_PRIVATE(_coinService), TINTORA_INJECT_PRIVATE(_analyticsManager),
                            TINTORA_INJECT_PRIVATE(_popupsManager))
public:
    static constexpr const char* KEY_NO_ADS = "NoAdsForBooster";
    static constexpr const char* UseBoosterEventName = Analytics::Events::UseBooster;

    // ---- scene values ----
    bool UsePopupAdsOrShop = true;
    bool UseGoToShop = true;
    bool _useInteractableBoosters = false;
    // The POPUP name shown when coins are short; empty or unknown: PopupNeedCoins.
    std::string _noCoinsPopup;
    Engine::Ref<Engine::SceneObject> _fadeBehindPattern;
    Engine::Ref<BoosterUnlockerHandler> _boosterUnlocker;

    // ---- IBoosterController ----
    const std::string& State() const override { return _state; }
    bool UnlimitedBoosters() const override { return _unlimitedBoosters; }
    void SetUnlimitedBoosters(bool unlimited) override;
    bool UseInteractableBoosters() const override { return _useInteractableBoosters && _isInteractableBooster; }
    void SetUseInteractableBoosters(bool value) override { _isInteractableBooster = value; }
    void UseBooster(const std::string& id) override;
    bool IsBoosterForCurrency(const std::string& id) const override;
    bool CanUseBooster(const std::string& id, bool showPopup) override;
    Engine::EventSource<const std::string&>& OnChangeSelectedBooster() override { return _onChangeSelectedBooster; }
    void ChangeActiveBoosterState(BoosterType& booster) override;
    void ActivateFadeBehindPattern(bool active) override;
    void HideAllGUI(bool hide) override;
    bool IsUseGoToShop() const override { return UseGoToShop; }
    bool IsUsePopupAdsOrShop() const override { return UsePopupAdsOrShop; }
    bool IsBoosterLocked(const std::string& id) override;
    int GetBoosterCurrencyCost(const std::string& id) override;
    std::optional<CURRENCY> GetBoosterCurrency(const std::string& id) const override;
    Engine::EventSource<const std::string&>& OnUnlockBooster() override { return _onUnlockBooster; }
    Engine::EventSource<const std::string&>& OnUseBoosterEvent() override { return _onUseBoosterEvent; }
    void UseBoosterOnField(BoosterType& booster) override;
    // The same as OnChangeSelectedBooster, for the views of the colouring core.
    Engine::EventSource<const std::string&>& SelectedBoosterEvent() override { return _onChangeSelectedBooster; }

    // ---- more of the controller ----
    BoosterType* CurrentBooster() const;
    void SetCurrentBooster(BoosterType* booster);
    // With the id of every booster the player may not use while one is selected.
    Engine::EventSource<const std::string&>& OnChangeInteractableBooster() { return _onChangeInteractableBooster; }
    // The play screen's hint with "NoAdsForBooster".
    void NoAds();
    bool CheckCurrentBooster(const std::string& state) const { return state == _state; }
    // The unlocker's listener.
    void UnlockBooster(const std::string& id);
    // Plays the state named after anim when the animator's object is active and it is enabled.
    static void PlayAnimation(ContentApp::ContentAppConstants::AnimBoosters anim, Engine::Animator* animator);
    POPUP NoCoinsPopupID() const { return _noCoinsPopupID; }
    // The booster of the id; null when none.
    BoosterType* Find(const std::string& id) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool CanUseBooster(BoosterType& booster, bool showPopup);
    int Balance(CURRENCY currency) const;
    Economy::ICoinsService* Coins();
    Coloring::GameFieldUIController* UIController();
    void ShowPopupWithCurrency(POPUP popup, CURRENCY currency);
    void LogMissingBooster(const std::string& id) const;
    void FieldOn(BoosterType& booster);
    void FieldOff();
    void NotifyOthersNotInteractable(const BoosterType* selected);
    void OnBalanceChanged(CURRENCY currency, int balance);
    void OnTouchEnd(Engine::Vector2 position);

    Engine::Ref<Coloring::CameraController> _cameraController;
    Engine::Ref<Ads::IRewardBubbleService> _rewardAdButtonController;
    Engine::Ref<Economy::ICurrencyManager> _currencyManager;
    Engine::Ref<Economy::ICoinsService> _coinService;
    Engine::Ref<Analytics::IAnalyticsManager> _analyticsManager;
    Engine::Ref<UI::IPopupsManager> _popupsManager;
    Engine::Ref<Coloring::GameFieldUIController> _uiController;

    POPUP _noCoinsPopupID = POPUP::PopupNeedCoins;
    std::string _state;
    // In child order.
    std::vector<std::pair<std::string, Engine::Ref<BoosterType>>> _boosters;
    Engine::Ref<BoosterType> _currentBooster;
    bool _isInteractableBooster = true;
    bool _isMove = false;
    bool _unlimitedBoosters = false;

    Engine::EventSource<const std::string&> _onUseBoosterEvent;
    Engine::EventSource<const std::string&> _onChangeSelectedBooster;
    Engine::EventSource<const std::string&> _onChangeInteractableBooster;
    Engine::EventSource<const std::string&> _onUnlockBooster;

    Engine::SubscriptionId _touchStart = 0;
    Engine::SubscriptionId _touchMoved = 0;
    Engine::SubscriptionId _touchEnd = 0;
    Engine::SubscriptionId _balanceChanged = 0;
    Engine::SubscriptionId _unlockSubscription = 0;
};

}  // namespace Tintora::Booster
