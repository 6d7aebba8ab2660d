/*
 * Draws a slider with a gift per reward stage and keeps it in step with the progress-reward
 * service. An opened picture clears the old bar, makes points, markers and gifts, places them and
 * then sets the fill; later progress events move only the fill and the percent text. When a stage
 * opens, its gift plays or hides, and the service gets the gift object and, if it plays, the
 * animation's length. Points, markers and gifts are all indexed by stage number. An empty point
 * list means no bar is built, and progress and resize events are then ignored.
 */
#include "economy/progressrewards/ContentProgressRewardUI.h"

#include <algorithm>

#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/TimedCalls.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::Economy {

// ---- life ----

void ContentProgressRewardUI::ResolveService() {
    // A service already set on the field is kept; the locator is asked only when there is none.
    if (!_progressService) _progressService = Core::ServiceLocator::Get<IContentProgressRewardService>(true);
}

void ContentProgressRewardUI::Awake() {
    ResolveService();
    if (IContentProgressRewardService* service = _progressService.Get()) {
        // Subscribed before Start, so a picture opened between the two still builds the bar.
        _openedSubscription = service->OnPlayScreenOpened().Subscribe(
            [this](int stageCount, float progress, bool hasFinalReward) {
                HandleOnPlayScreenOpened(stageCount, progress, hasFinalReward);
            });
    }
}

void ContentProgressRewardUI::Start() {
    IContentProgressRewardService* service = _progressService.Get();
    const bool enabled = service && service->EnableContentProgress();
    SetVisible(enabled);
    // Leaving here keeps _eventsBinded false, so OnDestroy drops only the subscription made in
    // Awake.
    if (!enabled) return;
    _lastPercent = -1;
    _progressSubscription = service->OnProgressChanged().Subscribe([this](float progress) { HandleOnProgressChanged(progress); });
    _openRewardSubscription = service->OnOpenReward().Subscribe([this](int gift) { OnOpenReward(gift); });
    _enableSubscription =
        service->OnEnableContentProgressChange().Subscribe([this](bool on) { OnServiceEnableStateChange(on); });
    _eventsBinded = true;
    // The picture may have opened before the bar was made.
    if (const std::optional<ProgressRewardOpening> opened = service->OpenedPicture()) {
        // The handler clears the bar first, so one already built through the event is replaced,
        // not doubled.
        HandleOnPlayScreenOpened(opened->stageCount, opened->progress, opened->hasFinalReward);
    } else {
        SetVisible(false);
    }
}

void ContentProgressRewardUI::OnEnable() {
    // Id 0 stands for no subscription, so a second call while subscribed adds nothing.
    if (_screenSubscription != 0 || !Core::ScreenUtility::Instance()) return;
    _screenSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([this] { OnScreenSizeChanged(); });
}

void ContentProgressRewardUI::OnDisable() {
    if (_screenSubscription == 0) return;
    // The utility may be gone by now; the id is reset either way, so the next OnEnable can
    // subscribe again.
    if (Core::ScreenUtility::Instance()) Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenSubscription);
    _screenSubscription = 0;
}

void ContentProgressRewardUI::OnDestroy() {
    IContentProgressRewardService* service = _progressService.Get();
    if (!service) return;
    service->OnPlayScreenOpened().Unsubscribe(_openedSubscription);
    if (!_eventsBinded) return;
    service->OnProgressChanged().Unsubscribe(_progressSubscription);
    service->OnOpenReward().Unsubscribe(_openRewardSubscription);
    service->OnEnableContentProgressChange().Unsubscribe(_enableSubscription);
    _eventsBinded = false;
}

void ContentProgressRewardUI::SetVisible(bool state) {
    if (Engine::Animator* anim = _anim.Get()) anim->SetBool(HideParameter, !state);
    if (Engine::SceneObject* body = _body.Get()) body->SetActive(state);
}

bool ContentProgressRewardUI::Shown() const {
    const Engine::SceneObject* body = _body.Get();
    return body && body->ActiveSelf();
}

// Enabling alone does not bring the bar back: without points, as for a finished picture, it stays
// hidden.
void ContentProgressRewardUI::OnServiceEnableStateChange(bool enabled) { SetVisible(enabled && !_boxPoints.empty()); }

// ---- building the bar for a picture ----

void ContentProgressRewardUI::HandleOnPlayScreenOpened(int stageCount, float progress, bool hasFinalReward) {
    const IContentProgressRewardService* service = _progressService.Get();
    if (!service || !service->EnableContentProgress()) return;
    // Cleared before the finished check, so a finished picture also drops the points of the one
    // before it.
    ClearBar();
    if (progress >= 1.0f || (stageCount <= 0 && !hasFinalReward)) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    _stageCount = stageCount;
    std::vector<float> percents;
    for (int i = 0; i < stageCount; ++i) percents.push_back(service->GetStagePercent(i));
    // Holds one point more than there are stages: three stages give four points, the last closing
    // the bar at 1.
    _boxPoints = MakeBoxPoints(percents);
    for (int i = 0; i < stageCount; ++i) {
        MakePoint(_boxPoints[static_cast<size_t>(i)]);
        // A stage below CurrentStage counts as passed even if the progress is short of it. With
        // thresholds 0.2, 0.5 and 0.8, progress 0.3 and CurrentStage 2, gifts 0 and 1 are hidden
        // and _nextGift ends at 2.
        if (progress >= _boxPoints[static_cast<size_t>(i)].Percent || i < service->CurrentStage()) {
            HideGift(i);
            ++_nextGift;
        }
    }
    // Placing comes before SetSliderValue, which reads the points' positions, and before the
    // label, which is centred by a gift's place. The final gift is added after the stage gifts, so
    // its index is the stage count.
    PlacePoints();
    if (hasFinalReward) MakeFinalGift();
    if (Engine::UI::Slider* slider = _slider.Get()) slider->SetMaxValue(1.0f);
    SetSliderValue(progress);
    ChangePercent(progress);
    UpdatePercentLabelPosition(_nextGift);
}

void ContentProgressRewardUI::ClearBar() {
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    for (const auto& marker : _markers) {
        if (Engine::SceneObject* object = marker.Get()) prefabs.ReleaseInstance(*object);
    }
    for (const auto& gift : _gifts) {
        if (Engine::SceneObject* object = gift.Get()) prefabs.ReleaseInstance(*object);
    }
    _markers.clear();
    _gifts.clear();
    _boxPoints.clear();
    _nextGift = 0;
    _stageCount = 0;
    // No percent equals -1, so the next ChangePercent is sure to write the label.
    _lastPercent = -1;
}

std::string ContentProgressRewardUI::GiftTemplate(int index) const {
    if (_pointReward.empty()) return {};
    // The last template is kept for the final gift. With four templates, stages 0 to 2 use their
    // own and stage 5 uses template 2; a single template serves the stages and the final gift
    // alike.
    const int lastStage = std::max(0, static_cast<int>(_pointReward.size()) - 2);
    return _pointReward[static_cast<size_t>(std::min(index, lastStage))];
}

Engine::SceneObject* ContentProgressRewardUI::MakeGift(const std::string& address, Engine::SceneObject& parent) {
    if (address.empty()) return nullptr;
    Engine::SceneObject* gift = OwnerLoop().PrefabRegistry().Instantiate(address, &parent).Get();
    if (!gift) return nullptr;
    gift->GetTransform().scale = Engine::Vector3::One();
    gift->GetRectTransform().anchoredPosition = {_giftPositionDelta.x, _giftPositionDelta.y};
    // Still until its stage opens.
    if (Engine::Animator* anim = gift->GetComponent<Engine::Animator>()) anim->SetEnabled(false);
    return gift;
}

void ContentProgressRewardUI::MakePoint(BoxPoint& point) {
    Engine::SceneObject* start = _barStartPoint.Get();
    Engine::SceneObject* marker = start ? OwnerLoop().PrefabRegistry().Instantiate(_sliderDivider, start).Get() : nullptr;
    // A marker or gift that could not be made still takes its slot as an empty Ref; skipping it
    // would shift the later stages to wrong indices.
    _markers.emplace_back(marker);
    Engine::SceneObject* gift = nullptr;
    if (marker) {
        marker->GetTransform().scale = Engine::Vector3::One();
        marker->GetRectTransform().anchoredPosition = {0.0f, 0.0f};
        gift = MakeGift(GiftTemplate(point.Index), *marker);
    }
    _gifts.emplace_back(gift);
}

void ContentProgressRewardUI::MakeFinalGift() {
    Engine::SceneObject* parent = _finalRewardPosition.Get();
    Engine::SceneObject* gift = parent && !_pointReward.empty() ? MakeGift(_pointReward.back(), *parent) : nullptr;
    _gifts.emplace_back(gift);
}

void ContentProgressRewardUI::PlacePoints() {
    const Engine::SceneObject* start = _barStartPoint.Get();
    const Engine::SceneObject* end = _barEndPoint.Get();
    if (!start || !end) return;
    // Markers are children of the start point, so a PosX measured from the start serves directly
    // as their anchored x.
    const BarSpacing spacing{end->GetRectTransform().anchoredPosition.x - start->GetRectTransform().anchoredPosition.x,
                             _sideSpace, _spaceBetweenBox};
    PlaceBoxPoints(_boxPoints, spacing);
    // The closing point has no marker, so the loop stops one short of it.
    for (size_t i = 0; i + 1 < _boxPoints.size() && i < _markers.size(); ++i) ShowMarker(_boxPoints[i], i);
}

void ContentProgressRewardUI::ShowMarker(const BoxPoint& point, size_t index) {
    if (Engine::SceneObject* marker = _markers[index].Get()) marker->GetRectTransform().anchoredPosition = {point.PosX, 0.0f};
}

void ContentProgressRewardUI::OnScreenSizeChanged() {
    if (_boxPoints.empty()) return;
    PlacePoints();
    // New spacing can change each point's share of the width, so the fill is worked out again for
    // the same progress.
    SetSliderValue(_progress);
}

// ---- following the progress ----

void ContentProgressRewardUI::SetSliderValue(float progress) {
    _progress = progress;
    if (Engine::UI::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(CountSliderValue(_boxPoints, progress));
}

void ContentProgressRewardUI::ChangePercent(float progress) {
    _currentPercent = WholePercent(progress);
    // Progress can change many times within one percent; 0.256 and 0.259 both give 25, and the
    // text is set once.
    if (_currentPercent == _lastPercent) return;
    if (UI::UniversalText* label = _percentLabel.Get()) label->SetText(std::to_string(_currentPercent) + "%");
    _lastPercent = _currentPercent;
}

void ContentProgressRewardUI::UpdatePercentLabelPosition(int next) {
    if (_lockPercentPosition || _gifts.empty() || !_isMovePercentLabel) return;
    UI::UniversalText* label = _percentLabel.Get();
    const Engine::SceneObject* start = _barStartPoint.Get();
    // Past the last gift the index is held at the last one, so the label stays there once every
    // gift is opened.
    const Engine::SceneObject* gift = _gifts[static_cast<size_t>(std::min<int>(next, static_cast<int>(_gifts.size()) - 1))].Get();
    if (!label || !start || !gift) return;
    const Engine::Vector3 from = UI::RectWorldPosition(*start);
    const Engine::Vector3 to = UI::RectWorldPosition(*gift);
    Engine::SceneObject& object = label->GameObject();
    Engine::Vector3 position = UI::RectWorldPosition(object);
    // Halfway between the bar's start, not the previous gift, and the next gift: start 100 and
    // gift 300 put the label at 200. Only x changes.
    position.x = from.x + (to.x - from.x) * 0.5f;
    UI::SetRectWorldPosition(object, position);
}

void ContentProgressRewardUI::HandleOnProgressChanged(float progress) {
    if (_boxPoints.empty()) return;
    ChangePercent(progress);
    SetSliderValue(progress);
}

// ---- a stage opened ----

void ContentProgressRewardUI::HideGift(int gift) {
    if (gift < 0 || gift >= static_cast<int>(_gifts.size())) return;
    if (Engine::SceneObject* object = _gifts[static_cast<size_t>(gift)].Get()) object->SetActive(false);
}

void ContentProgressRewardUI::OnOpenReward(int gift) {
    if (gift < 0 || gift >= static_cast<int>(_gifts.size())) return;
    Engine::SceneObject* object = _gifts[static_cast<size_t>(gift)].Get();
    // Without a gift object the service is told neither a delay nor a fly position.
    if (!object) return;
    if (Engine::Animator* bar = _anim.Get()) bar->SetBool(HideParameter, false);
    IContentProgressRewardService* service = _progressService.Get();
    Engine::Animator* anim = object->GetComponent<Engine::Animator>();
    // A gift without an animator, or an animation time of 0, is hidden at once and no delay is
    // sent.
    if (anim && _defaultAnimTime != 0.0f) {
        anim->SetEnabled(true);
        anim->Play(GiftActivateState);
        if (service) service->SetDelayPopupShowTime(_defaultAnimTime);
        // The callback looks the bar up through a Ref when it fires, so a bar destroyed in the
        // meantime is skipped.
        const Engine::Ref<ContentProgressRewardUI> self(*this);
        OwnerLoop().Timers().Schedule(*this, _defaultAnimTime, Engine::TimeMode::Real, [self, gift] {
            if (ContentProgressRewardUI* bar = self.Get()) {
                bar->HideGift(gift);
                bar->UpdatePercentLabelPosition(gift + 1);
            }
        });
    } else {
        HideGift(gift);
        UpdatePercentLabelPosition(gift + 1);
    }
    // Hiding only deactivates the gift, so the Ref handed over still leads to its object after the
    // animation.
    if (service) service->SetNextRewardFlyPosition(Engine::Ref<Engine::SceneObject>(object));
}

}  // namespace Tintora::Economy
