/*
 * Shows a reward chest, lets the player open it, and settles the reward through the collect and ad
 * buttons. ShowReward stores the data and starts the chest; from there the animator's states
 * decide which views are seen. While canCallectReward is false the reward is not granted yet:
 * collecting gives it up, and an ad, a token or the lack of an ad grants it through AddReward.
 * Flights and ads finish later, so callbacks that act on the popup hold a Ref to it and do nothing
 * when it is gone.
 */
#include "economy/rewardpopups/OpenRewardPopup.h"

#include <memory>

#include "core/contracts/AdsFreeWatchController.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/contracts/ILocalisationManager.h"
#include "core/contracts/IRewardGrant.h"
#include "core/services/ServiceLocator.h"
#include "economy/items/IItemsService.h"
#include "economy/rewardpopups/RewardView.h"
#include "economy/rewardpopups/RewardsContainer.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"
#include "engine/ui/UiSystem.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/OpenRewardChestFly.h"
#include "ui/iconsfly/OpenRewardCurrencyFly.h"
#include "ui/layout/RectPositions.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Economy {
namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) button->GameObject().SetActive(shown);
}

UI::IIconsFlyService* IconsFly() { return Core::ServiceLocator::Get<UI::IIconsFlyService>(true); }
Ads::IAdsManager* AdsManager() { return Core::ServiceLocator::Get<Ads::IAdsManager>(true); }

}  // namespace

void OpenRewardPopup::Awake() {
    UI::Popup::Awake();
    // A reward is given up only through its buttons, never by a tap beside the panel.
    CloseByBackgroundClick = false;
    Engine::Animator* chest = animator.Get();
    if (!chest) return;
    // Views follow the state the animator has really entered, so they change in step with the
    // animation and not with the tap that asked for it.
    chest->SetEnterHook(HiddenState, [this] { ShowStateViews(false, false); });
    chest->SetEnterHook(ClosedState, [this] {
        ShowStateViews(true, false);
        SetShown(openBtn, true);
    });
    // The open button isn't touched here: OnOpenBtnClick has hidden it already.
    chest->SetEnterHook(OpeningState, [this] { ShowStateViews(true, false); });
    chest->SetEnterHook(OpenedState, [this] { ShowStateViews(false, true); });
}

void OpenRewardPopup::ShowStateViews(bool chest, bool rewards) {
    SetShown(chestObject.Get(), chest);
    SetShown(rewardsObject.Get(), rewards);
    if (!chest) SetShown(openBtn, false);
    // The offer is decided before the rewards appear, so the button takes the remembered answer
    // here.
    if (rewards) SetShown(adsBtn, _adsOffered);
}

void OpenRewardPopup::SetAnimatorBool(const char* name, bool value) {
    if (Engine::Animator* chest = animator.Get()) chest->SetBool(name, value);
}

void OpenRewardPopup::Show(const std::any& data) {
    UI::Popup::Show(data);
    const auto* shown = UI::PopupArgAs<OpenRewardPopupData>(data, 0);
    if (!shown) {
        Engine::Log::Error("OpenRewardPopup: shown without its reward data; nothing to give", this);
        Close();
        return;
    }
    ShowReward(*shown);
}

void OpenRewardPopup::ShowReward(const OpenRewardPopupData& data) {
    if (data.SpawnType == OpenRewardPopupData::SpawnTypes::Flying) {
        FlyChest(data);
    } else {
        ShowChestInPlace();
    }
    showInterstitialOnClose = data.ShowInterstitialOnClose;
    adsMultiplier = data.AdsMultiplier;
    canCallectReward = data.CanCollectReward;
    if (UI::IconLoader* icon = iconLoader.Get(); icon && !data.IconPath.empty()) icon->LoadAsync(data.IconPath);
    const Ads::IAdsManager* ads = AdsManager();
    // An ungranted reward gets the ad button even with no ad ready, because OnAdsBtnClick then
    // gives the reward anyway; a granted one gets it only when an ad is ready. A multiplier of 0
    // offers none. The multiplier and the flag must be set before this line, and SetCaptions reads
    // them too.
    SetAdsOffered(adsMultiplier > 0 && (!canCallectReward || (ads && ads->IsAnyRewardedReady(AdsPlace()))));
    SetCaptions();
    if (UI::UniversalText* text = _rewardText.Get(); text && !data.IsShowRewardText) text->GameObject().SetActive(false);
    if (UI::UniversalText* title = titleLocText.Get()) {
        title->GameObject().SetActive(!data.TitleLocKey.empty());
        if (!data.TitleLocKey.empty()) title->SetText(Translate(data.TitleLocKey));
    }
    // AddReward grants from this copy, and the cells are kept for doubling and for the collect
    // flight.
    _currentReward = data.RewardsData;
    if (RewardsContainer* grid = rewardsContainer.Get()) _rewardViews = grid->Fill(data.RewardsData);
    if (data.OnPopupCloseAction) {
        // The action is copied into the handler, since the show data needn't live until the popup
        // closes.
        _closeActionSubscription =
            PopupClosedEvent().Subscribe([action = data.OnPopupCloseAction](UI::Popup& popup) { action(popup); });
    }
}

void OpenRewardPopup::ShowChestInPlace() {
    // Lets OnEnable set the same flags again if the popup is enabled after this call.
    playChestOpen = true;
    SetAnimatorBool(IsChestFlies, false);
    SetAnimatorBool(IsCanShow, true);
}

void OpenRewardPopup::FlyChest(const OpenRewardPopupData& data) {
    UI::IIconsFlyService* icons = IconsFly();
    Engine::SceneObject* start = data.StartRect.Get();
    // Without the flight service or a start object there is no landing to wait for, so the chest
    // appears in place.
    if (!icons || !start) {
        ShowChestInPlace();
        return;
    }
    const Engine::Vector2 point = icons->GetRealRectPosition(UI::RectWorldPosition(*start));
    const int halfHeight = static_cast<int>(OwnerLoop().Ui().Screen().size.y) / 2;
    // On a screen 1920 high the half is 960: a start at y 1200 flies to chestTargetRect, one at
    // 700 to the chest icon, or to chestTargetRect when there is no icon loader.
    const bool toTop = point.y > static_cast<float>(halfHeight);
    SetAnimatorBool(IsChestFlies, true);
    if (toTop) SetAnimatorBool(IsFullCodeAnimate, true);
    Engine::Ref<Engine::SceneObject> target = toTop ? chestTargetRect
                                                    : (iconLoader ? Engine::Ref<Engine::SceneObject>(&iconLoader->GameObject())
                                                                  : chestTargetRect);
    const Engine::Ref<OpenRewardPopup> self = this;
    icons->FlyIcon(std::make_shared<UI::OpenRewardChestFly>(data.IconPath, toTop, data.StartRect, target, nullptr,
                                                            [self, toTop] {
                                                                OpenRewardPopup* popup = self.Get();
                                                                if (!popup) return;
                                                                // The in-place path sets this flag at once; here it
                                                                // waits for the flight's callback.
                                                                popup->SetAnimatorBool(IsCanShow, true);
                                                                if (toTop) popup->SetAnimatorBool(IsCanLoop, true);
                                                            }));
}

void OpenRewardPopup::SetCaptions() {
    // The number follows the translation directly: "Get x" with 2 reads "Get x2".
    if (UI::UniversalText* ads = adsBtnText.Get()) ads->SetText(Translate(adsBtnTextKey) + std::to_string(adsMultiplier));
    if (UI::UniversalText* collect = collectBtnText.Get()) {
        collect->SetText(Translate(canCallectReward ? collectBtnTextKey : loseBtnTextKey));
    }
}

std::string OpenRewardPopup::Translate(const std::string& key) const {
    const auto* localisation = Core::ServiceLocator::Get<Localisation::ILocalisationManager>(true);
    return localisation ? localisation->GetTranslation(key) : key;
}

void OpenRewardPopup::SetAdsOffered(bool offered) {
    // True only records the offer, and ShowStateViews shows the button together with the rewards;
    // false hides it at once.
    _adsOffered = offered;
    if (!offered) SetShown(adsBtn, false);
}

void OpenRewardPopup::OnEnable() {
    auto bind = [](Engine::UI::Button* button, Engine::UI::ListenerId& listener, std::function<void()> handler) {
        if (button) listener = button->OnClick().AddListener(std::move(handler));
    };
    bind(openBtn.Get(), _openListener, [this] { OnOpenBtnClick(); });
    bind(collectBtn.Get(), _collectListener, [this] { OnCollectBtnClick(); });
    bind(adsBtn.Get(), _adsListener, [this] { OnAdsBtnClick(); });
    if (playChestOpen) {
        SetAnimatorBool(IsChestFlies, false);
        SetAnimatorBool(IsCanShow, true);
    }
}

void OpenRewardPopup::OnDisable() {
    auto unbind = [](Engine::UI::Button* button, Engine::UI::ListenerId& listener) {
        // Id 0 means no listener, so a second call, or a button absent at enable, removes nothing.
        if (button && listener != 0) button->OnClick().RemoveListener(listener);
        listener = 0;
    };
    unbind(openBtn.Get(), _openListener);
    unbind(collectBtn.Get(), _collectListener);
    unbind(adsBtn.Get(), _adsListener);
}

void OpenRewardPopup::OnOpenBtnClick() {
    SetAnimatorBool(IsCanOpen, true);
    // Hidden at the tap, without waiting for the animator, so a second tap can't raise the event
    // again.
    SetShown(openBtn, false);
    OnBoxOpenEvent.Raise();
}

void OpenRewardPopup::OnCollectBtnClick() {
    if (canCallectReward) {
        OnCollectBtnClickCollect();
    } else {
        // Not granted and not watched for: the reward is given up.
        Close();
    }
}

void OpenRewardPopup::OnCollectBtnClickCollect() {
    // Both buttons go first, so the player can't collect again or start an ad while the icons fly.
    SetShown(collectBtn, false);
    SetAdsOffered(false);
    UI::IIconsFlyService* icons = IconsFly();
    const Engine::Ref<OpenRewardPopup> self = this;
    auto closeSoon = [self] {
        if (OpenRewardPopup* popup = self.Get()) {
            popup->OwnerLoop().Timers().Schedule(*popup, CloseAfterFlightSeconds, Engine::TimeMode::Real,
                                                 [self] { if (OpenRewardPopup* shown = self.Get()) shown->Close(); });
        }
    };
    if (!icons) {
        closeSoon();
        return;
    }
    // Subscribed before the flight starts so that its end isn't missed, and only once however
    // often this runs.
    if (_iconsFinishedSubscription == 0) _iconsFinishedSubscription = icons->IconsFinishedFlyingEvent().Subscribe(closeSoon);
    std::vector<Engine::Ref<IRewardView>> views;
    for (const Engine::Ref<RewardView>& cell : _rewardViews) {
        if (RewardView* view = cell.Get()) views.emplace_back(static_cast<IRewardView*>(view));
    }
    // The callback gets its own list of Refs, so it doesn't depend on the popup still being there.
    const std::vector<Engine::Ref<RewardView>> cells = _rewardViews;
    icons->FlyIcon(std::make_shared<UI::OpenRewardCurrencyFly>(std::move(views), CollectFlyTime, std::string(),
                                                               icons->GetDefaultTargetPosition(), [cells] {
                                                                   for (const auto& cell : cells) {
                                                                       if (RewardView* view = cell.Get()) view->Hide();
                                                                   }
                                                               }));
}

void OpenRewardPopup::OnAdsBtnClick() {
    auto* ledger = Core::ServiceLocator::Get<ICurrencyManager>(true);
    // A token is spent before an ad is tried and counts as a watched ad; a subclass can rule it
    // out through UsesFreeWatch.
    if (UsesFreeWatch() && Ads::AdsFreeWatchController::EnableFreeWatch() && ledger &&
        ledger->GetCurrency(CURRENCY::FreeWatch) > 0) {
        ledger->RemoveCurrency(CURRENCY::FreeWatch, 1, REASON::Ads, FreeWatchItemId, PLACE::CoinsByAds);
        OnAdsSuccess();
        return;
    }
    Ads::IAdsManager* ads = AdsManager();
    if (ads && ads->IsAnyRewardedReady(AdsPlace())) {
        const Engine::Ref<OpenRewardPopup> self = this;
        ads->ShowRewarded(AdsPlace(), "", [self] { if (OpenRewardPopup* popup = self.Get()) popup->OnAdsSuccess(); },
                          [self] { if (OpenRewardPopup* popup = self.Get()) popup->OnAdsFailure(); });
        return;
    }
    // With neither token nor ad, a reward granted earlier stays collectable and just loses the ad
    // button, while an ungranted one is given once, unmultiplied, and collected.
    SetAdsOffered(false);
    if (!canCallectReward) {
        // No ad to watch: the reward is given all the same.
        AddReward(PLACE::OpenReward);
        canCallectReward = true;
        OnCollectBtnClickCollect();
    }
}

void OpenRewardPopup::OnAdsSuccess() {
    SetAdsOffered(false);
    // A player who took the ad offer isn't shown an interstitial on closing as well.
    showInterstitialOnClose = false;
    // With 20 coins and the doubling multiplier, an ungranted reward is granted here and again in
    // DoubleReward, 40 in all; one granted earlier gets just the second 20. Setting the flag
    // afterwards keeps the base amount from being granted twice.
    if (!canCallectReward) AddReward(PLACE::OpenReward);
    canCallectReward = true;
    if (adsMultiplier == DoublingMultiplier) {
        // The popup stays open with the doubled counts until the player collects.
        DoubleReward();
    } else {
        OnCollectBtnClickCollect();
    }
}

void OpenRewardPopup::OnAdsFailure() {
    const Ads::IAdsManager* ads = AdsManager();
    const bool ready = ads && ads->IsAnyRewardedReady(AdsPlace());
    // Nothing is granted on a failed ad. The button is set directly because SetAdsOffered can hide
    // it but not bring it back.
    _adsOffered = ready;
    SetShown(adsBtn, ready);
}

// Grants the stored reward once per call and keeps no record of it, so callers decide through
// canCallectReward whether the base amount is still due. A missing service skips just its own kind
// of line.
void OpenRewardPopup::AddReward(PLACE place) {
    if (auto* grants = Core::ServiceLocator::Get<IRewardGrant>(true)) {
        for (const CurrencyReward& line : _currentReward.CurrencyRewards) {
            grants->Grant(RewardGrantRequest({line}, REASON::Ads, place, line.currencyId));
        }
    }
    auto* items = Core::ServiceLocator::Get<IItemsService>(true);
    if (!items) return;
    for (const ItemReward& line : _currentReward.ItemRewards) {
        // A line of an unknown item is skipped.
        if (ItemModel* item = items->GetItem(line.ItemID, line.ItemGroup)) item->SetCount(item->Count() + line.Count);
    }
}

void OpenRewardPopup::DoubleReward() {
    // The caption may still be the one for giving the reward up, which is granted by now.
    if (UI::UniversalText* collect = collectBtnText.Get()) collect->SetText(Translate(collectBtnTextKey));
    AddReward(DoublePlace());
    for (const Engine::Ref<RewardView>& cell : _rewardViews) {
        if (RewardView* view = cell.Get()) view->DoubleCount();
    }
}

void OpenRewardPopup::Unsubscribe() {
    // Id 0 marks no subscription, so a popup that started no collect flight skips this.
    if (_iconsFinishedSubscription != 0) {
        if (UI::IIconsFlyService* icons = IconsFly()) icons->IconsFinishedFlyingEvent().Unsubscribe(_iconsFinishedSubscription);
        _iconsFinishedSubscription = 0;
    }
}

void OpenRewardPopup::OnDestroy() {
    Unsubscribe();
    UI::Popup::OnDestroy();
}

void OpenRewardPopup::DestroyPopup() {
    // Read and cleared before the base call, so the flag isn't read from a popup already torn down
    // and a second call asks for no second ad.
    const bool interstitial = showInterstitialOnClose;
    showInterstitialOnClose = false;
    UI::Popup::DestroyPopup();
    if (!interstitial) return;
    // The ads service decides by its rules (the rest after another ad among them) whether one shows.
    if (Ads::IAdsManager* ads = AdsManager()) ads->ShowInterstitial(InterstitialOnClosePlace, nullptr, nullptr);
}

}  // namespace Tintora::Economy
