#pragma once
// RewardAdButton: the button of one rewarded place. It shows what the place grants, hides itself
// while no ad is ready when so set, shows the place's cool-down as a running clock (re-read once
// per real second), can blink on and off on a real-time cycle, reports that it was shown and
// clicked, plays the ad, and flies the place's first reward to its anchor when an ad of its place
// completes. The reward itself is granted by the ads service, never here.

#include <string>

#include "ads/views/RewardedAdEvents.h"
#include "core/constants/Constants.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/time/TimeSpan.h"
#include "ui/ButtonClickListener.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Ads {

class RewardAdButton : public UI::ButtonClickListener {
public:
    static constexpr const char* NoAdWarning =
        "RewardAdButton: The reward button was clicked but there is no ad loaded to show.";
    static constexpr const char* ShowedEvent = "tn_ads_rewarded_button_showed";
    static constexpr const char* ClickEvent = "tn_ads_rewarded_button_click";
    static constexpr float RewardFlySeconds = 2.0f;
    static constexpr float ClockStepSeconds = 1.0f;

    // ---- scene values ----
    PLACE Place = PLACE::Loading;
    bool HideButtonWithoutAds = false;
    float _activeDelaySecondsHide = 0.0f;
    float _activeOnlySecondsShow = 0.0f;
    float _activeOnlySecondsHide = 0.0f;
    Engine::Ref<UI::UniversalText> RewardTextField;
    Engine::Ref<UI::UniversalText> TimerTextField;
    Engine::Ref<Engine::SceneObject> TimerObject;
    bool RewardCountFromConfig = true;
    bool RewardNameFromConfig = false;
    std::string RewardCustomText;
    Engine::Ref<Engine::SceneObject> _currencyFlyAnchor;
    Engine::EventSource<> OnNoAds;
    Engine::EventSource<> OnSuccess;

    // The cool-down as hours (the hours part only), minutes and seconds: 02:05:09.
    static std::string FormatClock(Engine::TimeSpan left);

    void SetPlace(PLACE newPlace);
    PLACE GetPlace() const { return Place; }
    void UpdateView();
    void UpdateRewardText(const std::string& newText);
    void UpdateTimerText(const std::string& newText);
    void OnButtonClick() override;
    bool ClockRunning() const { return _timerNeedBeUpdated; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static Engine::Task<void> UpdateActiveCycle(Engine::Ref<RewardAdButton> self);
    std::string RewardText() const;
    void OnRewardCompleted(PLACE adsPlace);
    void SendShowed() const;
    void FlyReward();

    RewardedAdEvents _events;
    bool _timerNeedBeUpdated = false;
    float _timer = 0.0f;
};

}  // namespace Tintora::Ads
