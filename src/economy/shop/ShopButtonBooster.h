#pragma once
// The shop part of a booster button on the colouring screen. It shows the booster's count (the
// button's count object it is given) while the player has some and a get-more mark while the
// player has none (neither while boosters are unlimited). A click with none of the booster opens the shop popup when so set and the booster
// cannot be used otherwise (bought for coins); every other click raises OnBoosterUse, which the
// template ties to the booster button's use.
//
// It takes the clicks of the button on its own object or, when it sits in a slot of the booster
// button (the colouring screen makes it by address), of the booster button it belongs to; the
// booster id then comes from that button's GameFieldBoosterButton.

#include <string>

#include "coloring/boosters/BoosterButtonParts.h"
#include "coloring/boosters/IBoosterController.h"
#include "core/constants/Constants.h"
#include "core/contracts/ICurrencyManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"
#include "ui/ButtonClickListener.h"

namespace Tintora::Economy {

class ShopButtonBooster : public UI::ButtonClickListener, public Booster::IShopBoosterButton {
public:
    // ---- scene values ----
    CURRENCY _booster = CURRENCY::Hint;
    Engine::Ref<Engine::SceneObject> _getMoreObject;
    Engine::Ref<Engine::SceneObject> _countObject;
    std::string _boosterID;
    bool OpenShopIfNeedBoosters = false;
    Engine::EventSource<> OnBoosterUse;

    void SetBooster(const std::string& boosterID, CURRENCY newBooster) override;
    void SetOpenShopIfNeedBoosters(bool open) override { OpenShopIfNeedBoosters = open; }
    void SetCountObject(Engine::SceneObject* count) override;
    void BoosterUse() { OnBoosterUse.Raise(); }
    // The player has some of the booster, or boosters are unlimited.
    bool HasBoosters() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick() override;

private:
    void ResolveServices();
    void Refresh();
    // The booster button's own button, when this part has none of its own.
    void ListenToBoosterButton();
    // With none of the booster: the booster controller lets it be used (bought for coins).
    bool CanBuyOne();

    Engine::Ref<Booster::IBoosterController> _boosterController;
    Engine::Ref<ICurrencyManager> _currencyManager;
    Engine::Ref<Engine::UI::Button> _boosterButton;
    Engine::UI::ListenerId _boosterButtonClick = 0;
    Engine::SubscriptionId _balanceSubscription = 0;
    bool _started = false;
    bool _unLimitedBooster = false;
};

}  // namespace Tintora::Economy
