/*
 * Runs the countdown and the press of a rewarded bubble. UpdateConfig stores the show time,
 * OnEnable rewinds to it and Update counts it down, while SetRing draws what is left. A press
 * tries the free-watch token first and falls back to an ad; both ways end in OnAdsShowSuccess, but
 * only the token way grants the reward here. Button clicks arrive once Start has attached the
 * listener, which OnDestroy takes off again.
 */
#include "ads/bubbles/AdsRewardBubble.h"

#include "ads/views/AdsViewServices.h"
#include "core/constants/ConstantsConvert.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/AdsFreeWatchController.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/contracts/ICurrencyManager.h"
#include "core/save/ISaveService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"

namespace Tintora::Ads {
namespace {

// Grants the place's rewards as a completed ad of the place would.
void GrantPlaceReward(Economy::ICurrencyManager& ledger, const IAdsManager* ads, PLACE place) {
    if (!ads) return;
    for (const Economy::CurrencyReward& reward : ads->GetAdsPlaceRewardCurrency(place)) {
        ledger.AddCurrency(ConstantsConvert::StringToCurrency(reward.currencyId), reward.count, REASON::Ads,
                           AdsRewardBubble::FreeWatchItemId, place);
    }
}

}  // namespace

// Without a ring nothing is stored, so the timer stays at zero and Update has nothing to count.
void AdsRewardBubble::UpdateConfig(const BubbleData& data) {
    if (!_timerImage) return;
    _showTime = data.BubbleShowTime;
    _timer = data.BubbleShowTime;
    SetRing(1.0f);
}

bool AdsRewardBubble::BubbleIsReady() {
    const IAdsManager* ads = Views::Ads();
    return ads && ads->IsAnyRewardedReady(Place);
}

void AdsRewardBubble::OnEnable() {
    if (_timerImage) {
        // A bubble shown again starts from a full ring, with the show time of its last config.
        _timer = _showTime;
        SetRing(1.0f);
    }
    // Its services are resolved when it first becomes active, after its first enable.
    if (_started) SendShowed();
}

void AdsRewardBubble::Start() {
    _started = true;
    _button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* button = _button.Get()) _clickListener = button->OnClick().AddListener([this] { OnPressBubble(); });
}

void AdsRewardBubble::OnDestroy() {
    // The listener captures this, so it must not outlive the bubble; id 0 means none was attached.
    if (Engine::UI::Button* button = _button.Get(); button && _clickListener != 0) button->OnClick().RemoveListener(_clickListener);
    _clickListener = 0;
}

void AdsRewardBubble::Update() {
    if (_timer <= 0.0f) return;
    _timer -= static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    // Clamped so the ring ends exactly empty: with a show time of 10, 9.5 left fills 0.95, and an
    // overshoot to -0.1 draws 0. The next Update then returns at once.
    if (_timer < 0.0f) _timer = 0.0f;
    SetRing(_showTime > 0.0f ? _timer / _showTime : 0.0f);
}

void AdsRewardBubble::SetRing(float percent) {
    _fillPercent = percent;
    if (Engine::UI::Image* ring = _timerImage.Get()) ring->SetFillAmount(percent);
}

void AdsRewardBubble::OnPressBubble() {
    // Comes before the network check, so a token also works offline.
    if (SpendFreeWatch()) {
        OnAdsShowSuccess();
        return;
    }
    if (!Views::NetworkReachable()) return;
    IAdsManager* ads = Views::Ads();
    if (!ads || !ads->IsAnyRewardedReady(Place)) {
        OnNoAds.Raise();
        Engine::Log::Warning(NoAdWarning, &GameObject());
        return;
    }
    // Sent only when an ad is about to play; a press paid by a token sends no click event.
    SendClick();
    // The ad can end after the bubble is gone, so the callback holds a Ref and does nothing once
    // it is empty.
    const Engine::Ref<AdsRewardBubble> self = this;
    ads->ShowRewarded(Place, "", [self] { if (AdsRewardBubble* bubble = self.Get()) bubble->OnAdsShowSuccess(); }, {});
}

void AdsRewardBubble::OnAdsShowSuccess() {
    HideBubble();
    OnSuccess.Raise();
}

// The token pays for the place's reward: the spend and the grant reach the save in one write.
bool AdsRewardBubble::SpendFreeWatch() {
    if (!AdsFreeWatchController::EnableFreeWatch() || Views::Balance(CURRENCY::FreeWatch) <= 0) return false;
    auto* ledger = Core::ServiceLocator::Get<Economy::ICurrencyManager>(true);
    if (!ledger) return false;
    auto* save = Core::ServiceLocator::Get<Core::ISaveService>(true);
    {
        const Core::SaveWriteHold hold(save);
        // The spend goes first: if it fails, the method returns before any reward is granted, and
        // the press goes on to the ad.
        if (!ledger->RemoveCurrency(CURRENCY::FreeWatch, 1, REASON::Ads, FreeWatchItemId, Place)) {
            Engine::Log::Warning("AdsRewardBubble: the free-watch token could not be spent", &GameObject());
            return false;
        }
        GrantPlaceReward(*ledger, Views::Ads(), Place);
        if (save) save->SaveNow();  // made at the hold's release, with every change above
    }
    return true;
}

void AdsRewardBubble::SendShowed() const {
    auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (!analytics || Engine::Log::IsEditorRun()) return;
    analytics->CustomEvent(ShowedEvent, 0, {{"pr_placement", EnumToString(Place)}});
}

void AdsRewardBubble::SendClick() const {
    auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    const IAdsManager* ads = Views::Ads();
    if (!analytics || !ads || Engine::Log::IsEditorRun()) return;
    analytics->CustomEvent(ClickEvent, 0, {{"pr_placement", EnumToString(Place)}, {"pr_ad_network", ads->AdsPlatformName()}});
}

}  // namespace Tintora::Ads
