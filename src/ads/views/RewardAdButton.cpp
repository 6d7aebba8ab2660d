/*
 * Keeps a button in step with the ads service through two channels: events, followed between
 * OnEnable and OnDisable, and a clock polled in Update. Both end in UpdateView, which recomputes
 * visibility, reward text and cool-down from the service and so can be called at any time. A click
 * asks the service to show the ad, and the result returns separately as the success callback and
 * as the completed event. The optional blink cycle runs beside this from Awake on.
 */
#include "ads/views/RewardAdButton.h"

#include <cstdio>
#include <cstdlib>

#include "ads/views/AdsViewServices.h"
#include "core/constants/EnumNames.h"
#include "core/contracts/IAdsManager.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Time.h"

namespace Tintora::Ads {
namespace {

// An object not set in the scene is skipped.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

std::string RewardAdButton::FormatClock(Engine::TimeSpan left) {
    // Three ten-digit numbers, two colons and the terminator need 33 characters, so the text fits.
    // Each part drops its sign: parts 0, 0 and -5 give 00:00:05.
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::abs(left.Hours()), std::abs(left.Minutes()),
                  std::abs(left.Seconds()));
    return text;
}

void RewardAdButton::Awake() {
    // A show time of 0 means no blinking. The cycle is started once per button and nothing awaits
    // it.
    if (_activeOnlySecondsShow > 0.0f) UpdateActiveCycle(this).Forget();
}

void RewardAdButton::OnEnable() {
    if (IAdsManager* ads = Views::Ads()) {
        // The handlers capture this, so OnDisable has to stop them. Events raised while the button
        // was disabled were missed, hence the full refresh below.
        _events.Follow(*ads, {.loaded = [this] { UpdateView(); },
                              .completed = [this](PLACE place, const std::string&) { OnRewardCompleted(place); },
                              .canceled = [this](PLACE) { UpdateView(); },
                              .errorShowed = [this](PLACE) { UpdateView(); }});
    }
    UpdateView();
    SendShowed();
}

void RewardAdButton::OnDisable() { _events.Stop(); }

void RewardAdButton::SendShowed() const {
    auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (!analytics || !Views::MayReport(GameObject())) return;
    analytics->CustomEvent(ShowedEvent, 0, {{"pr_placement", EnumToString(Place)}});
}

void RewardAdButton::SetPlace(PLACE newPlace) {
    Place = newPlace;
    UpdateView();
}

void RewardAdButton::UpdateView() {
    IAdsManager* ads = Views::Ads();
    if (!ads) return;
    // In an editor run the button stays visible even with no ad ready.
    if (HideButtonWithoutAds) GameObject().SetActive(Engine::Log::IsEditorRun() || ads->IsAnyRewardedReady(Place));
    UpdateRewardText(RewardText());
    if (TimerObject) {
        // The flag is set only here, so without a TimerObject the clock does not run.
        _timerNeedBeUpdated = ads->GetTimeForRewardedReady(Place).Ticks() > 0;
        SetActive(TimerObject, _timerNeedBeUpdated);
    }
}

std::string RewardAdButton::RewardText() const {
    // Dereferenced unchecked: UpdateView, the caller, has already returned if the service is
    // absent.
    const IAdsManager& ads = *Views::Ads();
    // The place's reward string is the fallback when there is no first reward text, and only if
    // the count comes from the config. The custom text is appended to either.
    std::string text = Views::FirstRewardText(ads, Place, RewardCountFromConfig, RewardNameFromConfig)
                           .value_or(RewardCountFromConfig ? ads.GetAdsPlaceRewardString(Place) : std::string());
    if (!RewardCustomText.empty()) Views::AppendWord(text, Views::Translate(RewardCustomText));
    return text;
}

void RewardAdButton::UpdateRewardText(const std::string& newText) {
    if (UI::UniversalText* label = RewardTextField.Get()) label->SetText(newText);
}

void RewardAdButton::UpdateTimerText(const std::string& newText) {
    if (UI::UniversalText* label = TimerTextField.Get()) label->SetText(newText);
}

void RewardAdButton::Update() {
    if (!_timerNeedBeUpdated || !TimerTextField) return;
    // Unscaled time keeps the clock going when game time is slowed or paused. The timer starts at
    // 0, so the text is written on the first running frame; after that, frames of 0.4 s refresh it
    // on every third one (0.6, 0.2, -0.2).
    _timer -= static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    if (_timer > 0.0f) return;
    _timer = ClockStepSeconds;
    const IAdsManager* ads = Views::Ads();
    if (!ads) return;
    const Engine::TimeSpan left = ads->GetTimeForRewardedReady(Place);
    UpdateTimerText(FormatClock(left));
    // The cool-down has run out: the refresh hides the timer and stops this polling.
    if (left.Ticks() <= 0) UpdateView();
}

void RewardAdButton::OnButtonClick() {
    if (!Views::NetworkReachable()) return;
    IAdsManager* ads = Views::Ads();
    // Readiness is asked again at the click, because the ad may have gone since the last refresh.
    if (!ads || !ads->IsAnyRewardedReady(Place)) {
        UpdateView();
        OnNoAds.Raise();
        Engine::Log::Warning(NoAdWarning, &GameObject());
        return;
    }
    auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
    if (analytics && Views::MayReport(GameObject())) {
        analytics->CustomEvent(ClickEvent, 0, {{"pr_placement", EnumToString(Place)}, {"pr_ad_network", ads->AdsPlatformName()}});
    }
    // The ad can outlast the button, so the callback holds a reference that is checked instead of
    // a bare this.
    const Engine::Ref<RewardAdButton> self = this;
    ads->ShowRewarded(Place, "", [self] { if (RewardAdButton* button = self.Get()) button->OnSuccess.Raise(); }, {});
}

void RewardAdButton::OnRewardCompleted(PLACE adsPlace) {
    // An ad completed for another place can change readiness here too, so the view is refreshed
    // for each completion, while the reward flies only for this place.
    UpdateView();
    if (adsPlace == Place) FlyReward();
}

void RewardAdButton::FlyReward() {
    const Engine::SceneObject* anchor = _currencyFlyAnchor.Get();
    const IAdsManager* ads = Views::Ads();
    if (anchor && ads) Views::FlyFirstReward(*ads, Place, GameObject(), *anchor, RewardFlySeconds);
}

// Hidden for the first delay, then shown (while an ad is ready) and hidden in turn, in real time;
// it goes on while the button is hidden and ends once the button is gone.
Engine::Task<void> RewardAdButton::UpdateActiveCycle(Engine::Ref<RewardAdButton> self) {
    self->GameObject().SetActive(false);
    co_await Engine::Tasks::DelayRealSeconds(self->_activeDelaySecondsHide);
    // With a delay of 5, a show time of 3 and a hide time of 10 seconds, the button is hidden
    // until 5, shown until 8 and hidden until 18. Readiness is read once at the start of each
    // shown phase.
    while (RewardAdButton* button = self.Get()) {
        const IAdsManager* ads = Views::Ads();
        button->GameObject().SetActive(ads && ads->IsAnyRewardedReady(button->Place));
        co_await Engine::Tasks::DelayRealSeconds(button->_activeOnlySecondsShow);
        // The button may be destroyed during a wait, so the pointer is fetched anew after each
        // one.
        button = self.Get();
        if (!button) co_return;
        button->GameObject().SetActive(false);
        co_await Engine::Tasks::DelayRealSeconds(button->_activeOnlySecondsHide);
    }
}

}  // namespace Tintora::Ads
