#pragma once
// AdsRewardBubble: a pressable reward bubble with a countdown ring. A press spends a free-watch
// token when the switch is on and one is left (the token buys the place's reward, granted and
// saved together with the spend), else plays the rewarded ad of its place, whose reward the ads
// service grants when the ad is watched to its end; either way the bubble hides and raises
// OnSuccess, which the scene wires to the reward's flight. A press without an ad raises OnNoAds.
// The ring only runs down; the bubble service hides the bubble after its show time.

#include "ads/bubbles/RewardBubble.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace Tintora::Ads {

class AdsRewardBubble final : public RewardBubble {
public:
    static constexpr const char* NoAdWarning =
        "RewardAdButton: The reward button was clicked but there is no ad loaded to show.";
    static constexpr const char* ShowedEvent = "tn_ads_rewarded_button_showed";
    static constexpr const char* ClickEvent = "tn_ads_rewarded_button_click";
    static constexpr const char* FreeWatchItemId = "FreeWatch";

    // ---- scene values ----
    Engine::EventSource<> OnNoAds;
    Engine::EventSource<> OnSuccess;
    // Never raised: a failed or closed ad leaves the bubble as it was.
    Engine::EventSource<> OnFail;
    Engine::Ref<Engine::UI::Image> _timerImage;

    void UpdateConfig(const BubbleData& data) override;
    bool BubbleIsReady() override;
    void OnPressBubble();
    void OnAdsShowSuccess();

    float TimeLeft() const { return _timer; }
    float FillPercent() const { return _fillPercent; }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool SpendFreeWatch();
    void SendShowed() const;
    void SendClick() const;
    void SetRing(float percent);

    float _showTime = 0.0f;
    float _timer = 0.0f;
    float _fillPercent = 0.0f;
    bool _started = false;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace Tintora::Ads
