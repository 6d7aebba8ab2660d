/*
 * Selection and use are separate paths here. ChangeActiveBoosterState toggles the selected booster
 * and switches the play field's fade, palette, hint and reward bubbles to match, while a tap on
 * the field goes to the selected booster. UseBooster checks count and coins before it calls the
 * booster, and UseBoosterOnField does the actual charging and reporting. The list of boosters is
 * built in Start from the child objects, and the lookups by id return nothing before that. Most
 * services may be null, and the code then skips that step or refuses the use.
 */
#include "coloring/boosters/BoosterController.h"

#include "coloring/boosters/BoosterType.h"
#include "coloring/boosters/BoosterUnlockerHandler.h"
#include "coloring/camera/CameraController.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AnalyticsNames.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace Tintora::Booster {

// ---- set-up ----

void BoosterController::Awake() {
    // Bound at creation, ahead of Start, so that other components can find the controller when
    // they resolve their services.
    Core::ServiceLocator::Bind<IBoosterController>(this);
    Core::ServiceLocator::Bind<Coloring::IBoosterSelectionSource>(this);
}

void BoosterController::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    if (Coloring::CameraController* camera = _cameraController.Get()) {
        // Together these three tell a tap from a drag: a touch starts as a tap, and one move event
        // makes it a drag until the next touch starts.
        _touchStart = camera->TouchStartEvent().Subscribe([this](Engine::Vector2) { _isMove = false; });
        _touchMoved = camera->TouchMovedEvent().Subscribe([this](Engine::Vector2) { _isMove = true; });
        _touchEnd = camera->TouchEndEvent().Subscribe([this](Engine::Vector2 position) { OnTouchEnd(position); });
    }
    if (Economy::ICurrencyManager* currency = _currencyManager.Get()) {
        _balanceChanged = currency->BalanceChanged().Subscribe(
            [this](CURRENCY changed, int balance) { OnBalanceChanged(changed, balance); });
    }
    // The child's object name becomes the booster's id, so renaming a child in the scene changes
    // the id that the buttons must use.
    _boosters.clear();
    Engine::SceneObject& object = GameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject& child = *object.Child(i);
        auto* booster = child.GetComponent<BoosterType>();
        if (!booster) {
            Engine::Log::Warning("BoosterController: child " + child.Name() + " has no booster");
            // A child without a booster is neither listed nor activated.
            continue;
        }
        _boosters.emplace_back(child.Name(), booster);
        child.SetActive(true);
    }
    // Has to follow the loop above, because the flag is copied into the boosters listed at that
    // moment.
    SetUnlimitedBoosters(Balance(CURRENCY::UnlimitedBoost) > 0);
    if (BoosterUnlockerHandler* unlocker = _boosterUnlocker.Get()) {
        _unlockSubscription = unlocker->UnlockBoosterEvent().Subscribe([this](const std::string& id) { UnlockBooster(id); });
    }
    _noCoinsPopupID = POPUP::PopupNeedCoins;
    if (!_noCoinsPopup.empty()) {
        const POPUP named = ConstantsConvert::StringToPopup(_noCoinsPopup);
        // A name that converts to the zero value counts as unknown and leaves the default in
        // place.
        if (named != POPUP{}) _noCoinsPopupID = named;
    }
}

void BoosterController::OnDestroy() {
    // The handlers hold a plain pointer to this controller, so they must be gone before it is.
    if (Coloring::CameraController* camera = _cameraController.Get()) {
        camera->TouchStartEvent().Unsubscribe(_touchStart);
        camera->TouchMovedEvent().Unsubscribe(_touchMoved);
        camera->TouchEndEvent().Unsubscribe(_touchEnd);
    }
    if (Economy::ICurrencyManager* currency = _currencyManager.Get()) currency->BalanceChanged().Unsubscribe(_balanceChanged);
    if (BoosterUnlockerHandler* unlocker = _boosterUnlocker.Get()) unlocker->UnlockBoosterEvent().Unsubscribe(_unlockSubscription);
    _touchStart = _touchMoved = _touchEnd = _balanceChanged = _unlockSubscription = 0;
}

// ---- lookups ----

BoosterType* BoosterController::Find(const std::string& id) const {
    // With two children of the same name the first one is found.
    for (const auto& [name, booster] : _boosters) {
        if (name == id) return booster.Get();
    }
    return nullptr;
}

void BoosterController::LogMissingBooster(const std::string& id) const {
    Engine::Log::Error("BoosterController: Can't find booster with id :" + id);
}

int BoosterController::Balance(CURRENCY currency) const {
    const Economy::ICurrencyManager* manager = _currencyManager.Get();
    // Without a currency manager every balance reads as 0, so no booster counts as owned.
    return manager ? manager->GetCurrency(currency) : 0;
}

Economy::ICoinsService* BoosterController::Coins() {
    // Looked up again at each call until it is found, then kept.
    if (!_coinService) _coinService = Core::ServiceLocator::Get<Economy::ICoinsService>();
    return _coinService.Get();
}

Coloring::GameFieldUIController* BoosterController::UIController() {
    // It binds itself at its first frame, which may come after this controller's start.
    if (!_uiController) _uiController = Core::ServiceLocator::Get<Coloring::GameFieldUIController>(true);
    return _uiController.Get();
}

BoosterType* BoosterController::CurrentBooster() const { return _currentBooster.Get(); }

// ---- unlimited boosters ----

void BoosterController::OnBalanceChanged(CURRENCY currency, int balance) {
    if (currency == CURRENCY::UnlimitedBoost) SetUnlimitedBoosters(balance > 0);
}

void BoosterController::SetUnlimitedBoosters(bool unlimited) {
    // Balance events that do not change the flag end here, for example a balance going from 2 to
    // 1.
    if (unlimited == _unlimitedBoosters) return;
    _unlimitedBoosters = unlimited;
    for (const auto& entry : _boosters) {
        if (BoosterType* booster = entry.second.Get()) booster->UnlimitedBooster = unlimited;
    }
}

// ---- selection ----

void BoosterController::SetCurrentBooster(BoosterType* booster) {
    // Selecting the same booster again raises no event.
    if (booster == _currentBooster.Get()) return;
    _currentBooster = booster;
    _state = booster ? booster->GetState() : std::string();
    // Raised last, so listeners that ask for State() already get the new value. An empty state
    // means that nothing is selected.
    _onChangeSelectedBooster.Raise(_state);
}

void BoosterController::ChangeActiveBoosterState(BoosterType& booster) {
    // A second call for the selected booster switches it off.
    if (&booster == CurrentBooster()) {
        FieldOff();
        SetCurrentBooster(nullptr);
        return;
    }
    // The previous booster is disabled while it is still the current one; FieldOn needs the new
    // one in place, since the fade step takes CurrentBooster() as the booster to leave
    // interactable.
    if (BoosterType* previous = CurrentBooster()) previous->DisableBooster();
    SetCurrentBooster(&booster);
    FieldOn(booster);
}

void BoosterController::NotifyOthersNotInteractable(const BoosterType* selected) {
    for (const auto& [name, booster] : _boosters) {
        // Raised once per booster other than the selected one; with null every listed booster is
        // reported.
        if (booster.Get() != selected) _onChangeInteractableBooster.Raise(name);
    }
}

void BoosterController::FieldOn(BoosterType& booster) {
    ActivateFadeBehindPattern(booster.ShowBlackFade);
    Engine::Log::Info("BoosterController: Select Booster - " + booster.GetState());
    Coloring::GameFieldUIController* ui = UIController();
    if (booster.HidePallet) {
        if (Coloring::GameFieldUIElement* pallet = ui ? ui->UIElement(Coloring::BaseElement::Pallet) : nullptr) {
            pallet->Hide();
        }
    } else {
        NotifyOthersNotInteractable(&booster);
    }
    if (ui) {
        // Clears the hint of the previous booster, which would otherwise stay when the new one has
        // no message or is an InstaBooster.
        ui->HideHint();
        if (!booster.HintMessageKey().empty() && !booster.InstaBooster) {
            ui->ShowHint(booster.HintMessageKey(), booster.IconPath(), booster.GetPointerPosition());
        }
    }
    // Paused for as long as a booster is selected; FieldOff starts the cycle again.
    if (Ads::IRewardBubbleService* bubbles = _rewardAdButtonController.Get()) bubbles->PauseCycle();
}

void BoosterController::FieldOff() {
    if (Engine::SceneObject* fade = _fadeBehindPattern.Get()) fade->SetActive(false);
    if (Coloring::GameFieldUIController* ui = UIController()) {
        if (Coloring::GameFieldUIElement* pallet = ui->UIElement(Coloring::BaseElement::Pallet)) pallet->Show(false);
        ui->HideHint();
    }
    if (Ads::IRewardBubbleService* bubbles = _rewardAdButtonController.Get()) bubbles->PlayCycle();
}

void BoosterController::ActivateFadeBehindPattern(bool active) {
    Engine::SceneObject* fade = _fadeBehindPattern.Get();
    // Without a fade object the other boosters are not notified from here either.
    if (!fade) return;
    fade->SetActive(active);
    if (active) NotifyOthersNotInteractable(CurrentBooster());
}

void BoosterController::HideAllGUI(bool hide) {
    Coloring::GameFieldUIController* ui = UIController();
    if (!ui) return;
    if (hide) {
        ui->HideUIPanels();
    } else {
        ui->ShowUIPanels();
    }
}

void BoosterController::NoAds() {
    if (Coloring::GameFieldUIController* ui = UIController()) ui->ShowHint(KEY_NO_ADS, "");
}

// ---- use ----

void BoosterController::UseBooster(const std::string& id) {
    // Raised before any check, so listeners also hear of empty and unknown ids and of uses that
    // are then refused.
    _onUseBoosterEvent.Raise(id);
    if (id.empty()) {
        // An empty id means the selected booster, which is used without the count and coin check
        // below.
        if (BoosterType* current = CurrentBooster()) current->UseBooster();
        return;
    }
    BoosterType* booster = Find(id);
    if (!booster) {
        LogMissingBooster(id);
        return;
    }
    if (CanUseBooster(*booster, true)) booster->UseBooster();
}

bool BoosterController::CanUseBooster(const std::string& id, bool showPopup) {
    BoosterType* booster = Find(id);
    if (!booster) {
        LogMissingBooster(id);
        return false;
    }
    return CanUseBooster(*booster, showPopup);
}

bool BoosterController::CanUseBooster(BoosterType& booster, bool showPopup) {
    // A booster without a cost key is free to use; neither its count nor the coin service matters.
    if (booster.CurrencyCostID().empty()) return true;
    Economy::ICoinsService* coins = Coins();
    // Comes before the count, so a disabled coin service refuses even a booster the player owns.
    if (!coins || !coins->ServiceEnable()) return false;
    if (Balance(booster.Currency()) > 0 || _unlimitedBoosters) return true;
    // With none owned and a price of 50, the answer depends on whether the coins cover it, and the
    // popup for missing coins appears if they do not. A price of 0 means it cannot be bought for
    // coins, so the shop opens instead.
    if (coins->GetCountCoins(booster.CurrencyCostID()) > 0) {
        const bool enough = coins->IsEnoughCoins(booster.CurrencyCostID());
        if (!enough && showPopup) ShowPopupWithCurrency(_noCoinsPopupID, booster.Currency());
        return enough;
    }
    if (showPopup) ShowPopupWithCurrency(POPUP::PopupShop, booster.Currency());
    return false;
}

void BoosterController::ShowPopupWithCurrency(POPUP popup, CURRENCY currency) {
    if (!_popupsManager) _popupsManager = Core::ServiceLocator::Get<UI::IPopupsManager>();
    if (UI::IPopupsManager* popups = _popupsManager.Get()) {
        // The currency's name goes along as the popup's argument. The result is not awaited, so
        // the caller continues while the popup opens.
        popups->ShowPopupAsync(popup, UI::PopupShow::STACK, EnumToString(currency)).Forget();
    }
}

void BoosterController::UseBoosterOnField(BoosterType& booster) {
    const CURRENCY currency = booster.Currency();
    const std::string currencyName = EnumToString(currency);
    Economy::ICurrencyManager* manager = _currencyManager.Get();
    // Unlimited boosters skip both purchase and charge, but the use is still reported below.
    if (!_unlimitedBoosters && manager) {
        Economy::ICoinsService* coins = Coins();
        // Buys only when none is left. From a balance of 3 the use simply leaves 2; from 0 a
        // successful purchase adds 1 and the removal below takes it away again, so the balance
        // ends at 0 and the coins are spent.
        if (!booster.CurrencyCostID().empty() && coins && coins->ServiceEnable() && Balance(currency) <= 0) {
            // The booster is granted inside the purchase, so the coins and the booster are saved together.
            coins->BuyForCoins(booster.CurrencyCostID(), REASON::BuyBoosterByCoins, PLACE::Project, [&] {
                manager->AddCurrency(currency, 1, REASON::BuyBoosterByCoins, currencyName, PLACE::Project);
            });
        }
        // Refused by the ledger when the balance does not cover it.
        manager->RemoveCurrency(currency, 1, REASON::UseBooster, currencyName, PLACE::Project);
    }
    if (Analytics::IAnalyticsManager* analytics = _analyticsManager.Get()) {
        // The balance is read after the charge, so the event carries what remains.
        analytics->CustomEvent(UseBoosterEventName, Balance(currency),
                               {{Analytics::Properties::Booster, currencyName}, {Analytics::Properties::Currency, currencyName}});
    }
}

void BoosterController::OnTouchEnd(Engine::Vector2 position) {
    BoosterType* current = CurrentBooster();
    // A drag moves the picture and must not spend a booster. The state comparison also ignores the
    // tap if the booster's state has changed since it was selected.
    if (!_isMove && current && _state == current->GetState()) current->UseBoosterOnPlace(position);
}

// ---- prices, currencies and locks ----

bool BoosterController::IsBoosterForCurrency(const std::string& id) const {
    const BoosterType* booster = Find(id);
    return booster && !booster->CurrencyCostID().empty();
}

int BoosterController::GetBoosterCurrencyCost(const std::string& id) {
    Economy::ICoinsService* coins = Coins();
    // Each failure in this method returns 0, which the cost label treats as "no price to show".
    if (!coins || !coins->ServiceEnable()) {
        Engine::Log::Error("BoosterController: CoinService disabled");
        return 0;
    }
    const BoosterType* booster = Find(id);
    if (!booster) {
        LogMissingBooster(id);
        return 0;
    }
    if (booster->CurrencyCostID().empty()) {
        Engine::Log::Error("BoosterController: Booster " + id + " don't have Currency Cost Key");
        return 0;
    }
    return coins->GetCountCoins(booster->CurrencyCostID());
}

std::optional<CURRENCY> BoosterController::GetBoosterCurrency(const std::string& id) const {
    const BoosterType* booster = Find(id);
    // An empty result, unlike a default currency, lets the caller tell an unknown id apart.
    return booster ? std::optional<CURRENCY>(booster->Currency()) : std::nullopt;
}

bool BoosterController::IsBoosterLocked(const std::string& id) {
    BoosterUnlockerHandler* unlocker = _boosterUnlocker.Get();
    // Without an unlocker no booster is locked.
    return unlocker && unlocker->IsBoosterLocked(id, 0.0f);
}

void BoosterController::UnlockBooster(const std::string& id) {
    // The unlocker may name a booster that this screen does not have; it is logged, and listeners
    // hear only of ids in the list.
    if (!Find(id)) {
        LogMissingBooster(id);
        return;
    }
    _onUnlockBooster.Raise(id);
}

void BoosterController::PlayAnimation(ContentApp::ContentAppConstants::AnimBoosters anim, Engine::Animator* animator) {
    // A null animator is accepted and ignored.
    if (!animator || !animator->GameObject().ActiveInHierarchy() || !animator->Enabled()) return;
    animator->Play(EnumToString(anim));
}

}  // namespace Tintora::Booster
