/*
 * Two inputs drive the view while a button is enabled, the rewarded-ad events of the ads service
 * and the balance changes of the ledger, and both end in the virtual UpdateView. A press enters
 * through OnButtonClick of the concrete form, which either raises OnBoosterUse at once or reaches
 * it through ScheduleBoosterUse once a token or an ad has paid. The forms differ mainly in what
 * they count as owned, by overriding HaveBoosters, and in the extra badges they draw. BoosterUse
 * only raises the event: no booster is taken from the balance here.
 */
#include "ads/views/AdsBoosterButtons.h"

#include "ads/views/AdsViewServices.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "coloring/boosters/IBoosterController.h"
#include "core/constants/ConstantsConvert.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"
#include "ads/views/RewardAdButton.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {
namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(active);
}

bool RewardedReady(PLACE place) {
    const IAdsManager* ads = Views::Ads();
    return ads && ads->IsAnyRewardedReady(place);
}

bool UnlimitedBoostOn() { return Views::Balance(CURRENCY::UnlimitedBoost) > 0; }

Booster::IBoosterController* BoosterController() {
    return Core::ServiceLocator::Get<Booster::IBoosterController>(true);
}

}  // namespace

// ---- BoosterAdButtonBase ----

void BoosterAdButtonBase::OnEnable() {
    // The callback captures a bare this, so OnDisable has to end both the ad events and the
    // balance subscription.
    const auto refresh = [this] { UpdateView(); };
    if (IAdsManager* ads = Views::Ads()) {
        _events.Follow(*ads, {.loaded = refresh,
                              .completed = [refresh](PLACE, const std::string&) { refresh(); },
                              .canceled = [refresh](PLACE) { refresh(); },
                              .errorShowed = [refresh](PLACE) { refresh(); }});
    }
    if (auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true)) {
        // Every balance change refreshes, whatever its currency, because the forms also read
        // currencies other than _booster, such as UnlimitedBoost.
        _balanceSubscription = ledger->BalanceChanged().Subscribe([refresh](CURRENCY, int) { refresh(); });
    }
    // Drawn once by hand, since changes made while the button was disabled raised nothing here.
    UpdateView();
}

void BoosterAdButtonBase::OnDisable() {
    _events.Stop();
    if (auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true)) {
        ledger->BalanceChanged().Unsubscribe(_balanceSubscription);
    }
    _balanceSubscription = 0;
}

bool BoosterAdButtonBase::HaveBoosters() const { return Views::Balance(_booster) > 0; }

void BoosterAdButtonBase::UpdateView() { ShowAdBadge(); }

// HaveBoosters is virtual, so the badge obeys the rule of each form. With a balance of 2 the badge
// hides and the ads service is not asked; with 0 the readiness of the place decides.
void BoosterAdButtonBase::ShowAdBadge() const { SetActive(_adsObject, !HaveBoosters() && RewardedReady(_place)); }

void BoosterAdButtonBase::ScheduleBoosterUse() {
    // Both paid ways, token and ad, meet here, and the timer is scheduled with this button as its
    // owner.
    OwnerLoop().Timers().Schedule(*this, BoosterUseDelaySeconds, Engine::TimeMode::Scaled, [this] { BoosterUse(); });
}

void BoosterAdButtonBase::ShowAdForBooster() {
    // Comes before the readiness question, so a press without network raises no OnNoadsClick and
    // logs no warning.
    if (!Views::NetworkReachable()) return;
    IAdsManager* ads = Views::Ads();
    if (!ads || !ads->IsAnyRewardedReady(_place)) {
        // The badge is brought up to date before OnNoadsClick is raised, so listeners find the
        // current view.
        UpdateView();
        OnNoadsClick.Raise();
        Engine::Log::Warning(RewardAdButton::NoAdWarning, &GameObject());
        return;
    }
    // The ad may end after the button is gone, so the callback holds a Ref and checks it rather
    // than capturing this.
    const Engine::Ref<BoosterAdButtonBase> self = this;
    ads->ShowRewarded(_place, "", [self] { if (BoosterAdButtonBase* button = self.Get()) button->ScheduleBoosterUse(); }, {});
}

// ---- AdsButtonBooster ----

void AdsButtonBooster::Start() {
    BoosterAdButtonBase::Start();
    if (_boosterID.empty()) {
        // Only an empty id is filled from the parent button; one from the scene or from
        // SetupButton wins.
        if (const auto* booster = GameObject().GetComponentInParent<Booster::GameFieldBoosterButton>()) _boosterID = booster->Booster();
    }
    if (const Booster::IBoosterController* controller = BoosterController()) {
        // Read once at start and kept. The redraw below is needed because an earlier UpdateView
        // still saw the flag as false.
        _unLimitedBooster = controller->UnlimitedBoosters();
        if (_unLimitedBooster) UpdateView();
    }
}

// Sets values only; the badge and the count follow at the next UpdateView.
void AdsButtonBooster::SetupButton(const std::string& boosterID, CURRENCY booster, PLACE adsPlace) {
    _boosterID = boosterID;
    _booster = booster;
    _place = adsPlace;
}

void AdsButtonBooster::HideAsObject() { SetActive(_adsObject, false); }

bool AdsButtonBooster::HaveBoosters() const { return _unLimitedBooster || BoosterAdButtonBase::HaveBoosters(); }

void AdsButtonBooster::UpdateView() {
    // Unlimited boosters need neither an ad badge nor a count, so both objects hide whatever the
    // balance says.
    if (_unLimitedBooster) {
        SetActive(_adsObject, false);
        SetActive(_countObject, false);
        return;
    }
    ShowAdBadge();
    SetActive(_countObject, HaveBoosters());
}

// Owned or unlimited boosters are enough. Otherwise the controller must both know the id as a
// booster for currency and allow its use; an empty id never reaches it.
bool AdsButtonBooster::BoosterReadyToUse() const {
    if (HaveBoosters()) return true;
    Booster::IBoosterController* controller = BoosterController();
    return !_boosterID.empty() && controller && controller->IsBoosterForCurrency(_boosterID) &&
           controller->CanUseBooster(_boosterID, false);
}

// A token pays for the booster only when the ledger took it.
bool AdsButtonBooster::SpendFreeWatch() {
    if (!AdsFreeWatchController::EnableFreeWatch() || Views::Balance(CURRENCY::FreeWatch) <= 0) return false;
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    return ledger && ledger->RemoveCurrency(CURRENCY::FreeWatch, 1, REASON::Ads, FreeWatchItemId, _place);
}

// Ways to pay are tried in a fixed order. With 0 boosters and 1 token, a press that the controller
// does not allow spends the token and plays no ad; the next one finds 0 tokens and goes on to the
// ad.
void AdsButtonBooster::OnButtonClick() {
    if (BoosterReadyToUse()) {
        BoosterUse();
        return;
    }
    if (SpendFreeWatch()) {
        ScheduleBoosterUse();
        return;
    }
    // A place without a ready ad ends the press before the popup is considered, and a popup that
    // was opened takes the place of the ad.
    if (!RewardedReady(_place) || ShowNoAdsPopup()) return;
    ShowAdForBooster();
}

// Returns true only when a popup was requested, which tells OnButtonClick to stop. A name that
// converts to no popup, or a missing popup service, gives false and lets the ad play.
bool AdsButtonBooster::ShowNoAdsPopup() {
    if (!_useNoAdsPopup) return false;
    const POPUP popup = ConstantsConvert::StringToPopup(NoADsPopup);
    if (popup == POPUP{}) return false;
    // One positive balance is enough: with 0 of the first currency and 1 of the second, the second
    // pass opens the popup and returns, so at most one opens per press.
    for (const char* name : {NoADsCurrency, NoADsVipCurrency}) {
        const std::optional<CURRENCY> currency = ConstantsConvert::StringToCurrency(name);
        if (!currency || Views::Balance(*currency) <= 0) continue;
        auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
        if (!popups) return false;
        popups->ShowPopupAsync(popup, UI::PopupShow::STACK).Forget();
        return true;
    }
    return false;
}

// ---- the plain forms ----

void RewardAdButtonBooster::OnButtonClick() {
    if (HaveBoosters()) {
        BoosterUse();
    } else if (RewardedReady(_place)) {
        ShowAdForBooster();
    }
}

bool RewardAdButtonBoosterNew::HaveBoosters() const { return BoosterAdButtonBase::HaveBoosters() || UnlimitedBoostOn(); }

void RewardAdButtonBoosterNew::UpdateView() {
    SetActive(_unlimitedObject, UnlimitedBoostOn());
    ShowAdBadge();
}

void RewardAdButtonBoosterTmp::UpdateView() {
    ShowAdBadge();
    SetActive(_noadsObject, UnlimitedBoostOn());
}

// HaveBoosters keeps the base rule in this form, so the unlimited balance has to be tested before
// the inherited press.
void RewardAdButtonBoosterTmp::OnButtonClick() {
    if (UnlimitedBoostOn()) {
        BoosterUse();
        return;
    }
    RewardAdButtonBooster::OnButtonClick();
}

}  // namespace Tintora::Ads
