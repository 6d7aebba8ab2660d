#pragma once
// The progress-reward bar of the colouring screen: a slider that fills with the picture's
// progress, one marker with a gift per reward stage at the stage's threshold, the final gift at
// the bar's end, and a percent label that travels along the bar to the middle of the stretch
// before the next gift. It listens to the progress-reward service only, and tells it back how
// long its gift animation plays (the stage popup shows once it is over) and where the opened gift
// sits (the popup's chest flies from there).
//
// Markers and gifts are made from templates by address (_sliderDivider, _pointReward: one gift
// per stage and the final gift last; a set with more stages than templates uses the last stage
// template for the rest). A gift passed when the picture opens, or taken before, is hidden; an
// opened gift plays "gift_activate" and hides when it is over. A finished picture, or one without
// stages, hides the bar.

#include <string>
#include <vector>

#include "core/contracts/IContentProgressRewardService.h"
#include "economy/progressrewards/ProgressBarPoints.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"
#include "ui/text/UniversalText.h"

namespace Tintora::Economy {

class ContentProgressRewardUI : public Engine::Component {
public:
    static constexpr const char* HideParameter = "Hide";
    static constexpr const char* GiftActivateState = "gift_activate";
    static constexpr float DefaultAnimTime = 1.0f;

    // ---- scene values ----
    Engine::Ref<IContentProgressRewardService> _progressService;
    Engine::Ref<UI::UniversalText> _percentLabel;
    bool _lockPercentPosition = false;
    Engine::Ref<Engine::UI::Slider> _slider;
    std::string _sliderDivider;
    Engine::Ref<Engine::Animator> _anim;
    std::vector<std::string> _pointReward;
    Engine::Ref<Engine::SceneObject> _finalRewardPosition;
    Engine::Vector3 _giftPositionDelta;
    Engine::Ref<Engine::SceneObject> _barStartPoint;
    Engine::Ref<Engine::SceneObject> _barEndPoint;
    // What shows and hides with the bar.
    Engine::Ref<Engine::SceneObject> _body;
    float _sideSpace = 0.0f;
    float _spaceBetweenBox = 0.0f;
    float _defaultAnimTime = DefaultAnimTime;
    bool _isMovePercentLabel = true;

    void SetVisible(bool state);

    // ---- what it shows ----
    const std::vector<BoxPoint>& BoxPoints() const { return _boxPoints; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Gifts() const { return _gifts; }
    int NextGift() const { return _nextGift; }
    bool Shown() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleOnPlayScreenOpened(int stageCount, float progress, bool hasFinalReward);
    void HandleOnProgressChanged(float progress);
    void OnOpenReward(int gift);
    void OnServiceEnableStateChange(bool enabled);

private:
    void ResolveService();
    void ClearBar();
    void MakePoint(BoxPoint& point);
    void MakeFinalGift();
    Engine::SceneObject* MakeGift(const std::string& address, Engine::SceneObject& parent);
    std::string GiftTemplate(int index) const;
    void PlacePoints();
    void ShowMarker(const BoxPoint& point, size_t index);
    void SetSliderValue(float progress);
    void ChangePercent(float progress);
    void UpdatePercentLabelPosition(int next);
    void HideGift(int gift);
    void OnScreenSizeChanged();

    std::vector<BoxPoint> _boxPoints;
    std::vector<Engine::Ref<Engine::SceneObject>> _markers;
    std::vector<Engine::Ref<Engine::SceneObject>> _gifts;
    int _lastPercent = -1;
    int _currentPercent = 0;
    int _nextGift = 0;
    int _stageCount = 0;
    float _progress = 0.0f;
    bool _eventsBinded = false;
    Engine::SubscriptionId _openedSubscription = 0;
    Engine::SubscriptionId _progressSubscription = 0;
    Engine::SubscriptionId _openRewardSubscription = 0;
    Engine::SubscriptionId _enableSubscription = 0;
    Engine::SubscriptionId _screenSubscription = 0;
};

}  // namespace Tintora::Economy
