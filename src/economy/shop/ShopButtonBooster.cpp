/*
 * Keeps a booster button's count and get-more marks in step with the currency balance and decides
 * what a click does. Balance events are followed only while the component is enabled, and each
 * OnEnable after Start refreshes the marks to catch up on changes missed in between. Start reads
 * the unlimited flag once, and _started holds back earlier refreshes until that flag is known.
 */
#include "economy/shop/ShopButtonBooster.h"

#include "coloring/boosters/GameFieldBoosterButton.h"
#include "core/services/ServiceLocator.h"
#include "economy/buyforcoins/CoinShopOpener.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tintora::Economy {

void ShopButtonBooster::ResolveServices() {
    _boosterController = Core::ServiceLocator::Get<Booster::IBoosterController>(true);
    _currencyManager = Core::ServiceLocator::Get<ICurrencyManager>(true);
}

void ShopButtonBooster::OnEnable() {
    ResolveServices();
    // Zero means not subscribed; the test keeps a second OnEnable from adding another handler, and
    // OnDisable sets it back to zero.
    if (ICurrencyManager* currencies = _currencyManager.Get(); currencies && _balanceSubscription == 0) {
        _balanceSubscription = currencies->BalanceChanged().Subscribe([this](CURRENCY currency, int) {
            if (currency == _booster) Refresh();
        });
    }
    if (_started) Refresh();
}

void ShopButtonBooster::OnDisable() {
    if (ICurrencyManager* currencies = _currencyManager.Get()) currencies->BalanceChanged().Unsubscribe(_balanceSubscription);
    _balanceSubscription = 0;
}

void ShopButtonBooster::Start() {
    UI::ButtonClickListener::Start();
    _started = true;
    const Booster::IBoosterController* controller = _boosterController.Get();
    _unLimitedBooster = controller && controller->UnlimitedBoosters();
    Refresh();
    // Only without a button of its own does this part listen to the booster button.
    if (!GetButton()) ListenToBoosterButton();
    // An id already set in the scene or through SetBooster wins over the parent's.
    if (_boosterID.empty()) {
        if (const auto* booster = GameObject().GetComponentInParent<Booster::GameFieldBoosterButton>()) {
            _boosterID = booster->Booster();
        }
    }
}

void ShopButtonBooster::ListenToBoosterButton() {
    const auto* booster = GameObject().GetComponentInParent<Booster::GameFieldBoosterButton>();
    _boosterButton = booster ? booster->GetComponent<Engine::UI::Button>() : nullptr;
    if (Engine::UI::Button* target = _boosterButton.Get()) {
        _boosterButtonClick = target->OnClick().AddListener([this] { OnButtonClick(); });
    }
}

void ShopButtonBooster::OnDestroy() {
    // The listener captures this but sits on another object's button, which can outlive this part,
    // so it has to be removed here.
    if (Engine::UI::Button* target = _boosterButton.Get(); target && _boosterButtonClick != 0) {
        target->OnClick().RemoveListener(_boosterButtonClick);
    }
    _boosterButtonClick = 0;
    UI::ButtonClickListener::OnDestroy();
}

void ShopButtonBooster::SetBooster(const std::string& boosterID, CURRENCY newBooster) {
    _boosterID = boosterID;
    _booster = newBooster;
    if (_started) Refresh();
}

void ShopButtonBooster::SetCountObject(Engine::SceneObject* count) {
    _countObject = count;
    if (_started) Refresh();
}

bool ShopButtonBooster::HasBoosters() const {
    const ICurrencyManager* currencies = _currencyManager.Get();
    return (currencies && currencies->GetCurrency(_booster) != 0) || _unLimitedBooster;
}

void ShopButtonBooster::Refresh() {
    const bool has = HasBoosters();
    // With a balance of 3 the count shows and the get-more mark hides; with 0 it is the other way
    // round; with unlimited boosters both hide.
    if (Engine::SceneObject* count = _countObject.Get()) count->SetActive(!_unLimitedBooster && has);
    if (Engine::SceneObject* more = _getMoreObject.Get()) more->SetActive(!_unLimitedBooster && !has);
}

void ShopButtonBooster::OnButtonClick() {
    // The controller is asked last, only when there is no booster and the shop may open. If it
    // allows the use, the click goes on to BoosterUse even at a zero balance.
    if (!HasBoosters() && OpenShopIfNeedBoosters && !CanBuyOne()) {
        CoinShopOpener::OpenPopup();
        return;
    }
    BoosterUse();
}

bool ShopButtonBooster::CanBuyOne() {
    Booster::IBoosterController* controller = _boosterController.Get();
    return !_boosterID.empty() && controller && controller->CanUseBooster(_boosterID, false);
}

}  // namespace Tintora::Economy
