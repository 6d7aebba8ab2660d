/*
 * When the handler wakes, it looks up each active booster in its data table and hands the entry to
 * the matching button. ChangeBoosterInButton passes the id, currency, icon and ad place on to the
 * button's parts, and SetRefreshType then removes the parts that the refresh type does not use.
 * The cost label caches price and currency in Setup; later balance changes only switch its body on
 * or off. References to parts may be null, and a null part is skipped.
 */
#include "coloring/boosters/BoosterButtonSetup.h"

#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/boosters/IBoosterController.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Booster {
namespace {

// Removes the component behind an interface from its object.
template <class T>
void RemovePart(Engine::Ref<T>& part) {
    // The part is known by its interface alone, so the cast crosses over to the component base. A
    // null part, or one that is not a component, is not destroyed.
    if (auto* component = dynamic_cast<Engine::Component*>(part.Get())) Engine::Destroy(*component);
    // Cleared in either case, so later null checks on this reference skip the part.
    part.Reset();
}

}  // namespace

// ---- BoosterCurrencyCostLabel ----

void BoosterCurrencyCostLabel::Start() {
    _started = true;
    // SetBooster may have run before this; Setup can be repeated, as it reads everything again.
    Setup();
}

void BoosterCurrencyCostLabel::SetBooster(const std::string& id) {
    _booster = id;
    Setup();
}

void BoosterCurrencyCostLabel::Setup() {
    if (_disabled) {
        if (Engine::SceneObject* body = _body.Get()) body->SetActive(false);
        return;
    }
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    IBoosterController* controller = _boosterController.Get();
    // Without a controller or a booster id the body keeps the state it has in the scene.
    if (!controller || _booster.empty()) return;
    _unlimitedBooster = controller->UnlimitedBoosters();
    _cost = controller->GetBoosterCurrencyCost(_booster);
    if (UI::UniversalText* label = _costLabel.Get()) label->SetText(std::to_string(_cost));
    _currency = controller->GetBoosterCurrency(_booster);
    const Economy::ICurrencyManager* currencies = _currencyManager.Get();
    // Without a currency manager the balance counts as 0, so a booster with a price still shows
    // its cost. Without a known currency UpdateView hides the body.
    UpdateView(currencies && _currency ? currencies->GetCurrency(_currency) : 0);
}

void BoosterCurrencyCostLabel::OnEnable() {
    if (_disabled) return;
    // Setup, which injects the services, may not have run yet when the label is enabled.
    if (!_currencyManager) _currencyManager = Core::ServiceLocator::Get<Economy::ICurrencyManager>();
    // Id 0 stands for "not subscribed", so a second enable adds no second handler.
    if (Economy::ICurrencyManager* currencies = _currencyManager.Get(); currencies && _balanceSubscription == 0) {
        _balanceSubscription = currencies->BalanceChanged().Subscribe([this](CURRENCY changed, int balance) {
            if (_currency && changed == *_currency) UpdateView(balance);
        });
    }
}

void BoosterCurrencyCostLabel::OnDisable() {
    if (Economy::ICurrencyManager* currencies = _currencyManager.Get()) {
        currencies->BalanceChanged().Unsubscribe(_balanceSubscription);
    }
    // Back to 0 so that the next OnEnable subscribes again.
    _balanceSubscription = 0;
}

void BoosterCurrencyCostLabel::UpdateView(int balance) {
    Engine::SceneObject* body = _body.Get();
    if (!body) return;
    // With a cost of 50 the body shows at balance 0 and hides at balance 1. A cost of 0, which the
    // controller also returns when it cannot read a price, keeps it hidden.
    body->SetActive(!_disabled && !_unlimitedBooster && _currency && balance == 0 && _cost > 0);
}

bool BoosterCurrencyCostLabel::IsShown() const {
    const Engine::SceneObject* body = _body.Get();
    return body && body->ActiveSelf();
}

// ---- BoosterButtonChangeBoosterScript ----

void BoosterButtonChangeBoosterScript::ChangeBoosterInButton(const std::string& id, CURRENCY currency,
                                                             std::shared_ptr<Engine::Sprite> icon, PLACE adsPlace) {
    GameFieldBoosterButton* button = _boosterButton.Get();
    // A button already on this booster leaves its parts untouched.
    if (button && button->Booster() == id) return;
    if (button) button->SetBooster(id);
    if (BoosterCurrencyCostLabel* cost = _boosterCurrencyCostLabel.Get()) cost->SetBooster(id);
    if (ICurrencyCountLabel* count = _boosterCurrencyCountLabel.Get()) count->SetCurrency(currency);
    if (IShopBoosterButton* shop = _shopButton.Get()) shop->SetBooster(id, currency);
    if (Engine::UI::Image* image = _boosterIcon.Get()) image->SetSprite(icon);
    if (Engine::UI::Image* image = _boosterLockImage.Get()) image->SetSprite(icon);
    if (ICurrencyFlyTargets* fly = _currencyFly.Get()) {
        // Reward flights of this currency now end at this button.
        fly->RemoveTargets(currency);
        // The currency's old targets went first, so this button is the only one left; of two
        // buttons sharing a currency, the one set up later gets the flights.
        fly->AddTarget(currency, GameObject());
    }
    if (IAdsBoosterButton* ads = _adsButtonBooster.Get()) ads->SetupButton(id, currency, adsPlace);
}

void BoosterButtonChangeBoosterScript::SetRefreshType(const std::string& type) {
    if (type == RefreshAds) {
        RemovePart(_shopButton);
        return;
    }
    if (type != RefreshCurrency && type != RefreshShop) return;
    // Must come before RemovePart, which clears the reference.
    if (IAdsBoosterButton* ads = _adsButtonBooster.Get()) ads->HideAsObject();
    RemovePart(_adsButtonBooster);
    if (type == RefreshShop) {
        if (IShopBoosterButton* shop = _shopButton.Get()) shop->SetOpenShopIfNeedBoosters(true);
    }
}

// ---- GameFieldBoosterButtonSetupHandler ----

void GameFieldBoosterButtonSetupHandler::Awake() {
    // With either list empty the buttons stay as the scene has them.
    if (_activeBoosters.empty() || _boosterButtons.empty()) return;
    // With 2 active boosters and 4 buttons, buttons 2 and 3 go off. With more boosters than
    // buttons this loop does nothing, and the extra boosters get no button.
    for (size_t i = _activeBoosters.size(); i < _boosterButtons.size(); ++i) {
        if (BoosterButtonChangeBoosterScript* surplus = _boosterButtons[i].Get()) surplus->GameObject().SetActive(false);
    }
    for (size_t i = 0; i < _activeBoosters.size() && i < _boosterButtons.size(); ++i) {
        BoosterButtonChangeBoosterScript* button = _boosterButtons[i].Get();
        if (!button) continue;
        BoosterData data;
        // The first entry with the name wins.
        for (const BoosterData& entry : _boostersData) {
            if (entry.Name == _activeBoosters[i]) {
                data = entry;
                break;
            }
        }
        button->ChangeBoosterInButton(data.Name, data.Currency, data.Icon, data.AdsPlace);
        // The refresh types are matched by index too; a button without one keeps both its shop and
        // its ad part.
        if (i < _boostersRefreshType.size()) {
            button->SetRefreshType(_boostersRefreshType[i]);
        } else {
            Engine::Log::Warning("GameFieldBoosterButtonSetupHandler: no refresh type for button " + std::to_string(i));
        }
    }
}

}  // namespace Tintora::Booster
