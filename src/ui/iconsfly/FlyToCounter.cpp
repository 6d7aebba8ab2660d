/*
 * Runs one flight as a single coroutine: Play puts the containers at the start point, waits for
 * the icon instances, then launches a tween per icon from a timed loop. Landings come back through
 * OnIconLanded, which the tweens call, not the loop. OnIconLanded and ReleaseOnEarlyEnd share
 * _recordStarted, so the counter's waiting record is either started or cancelled, not both.
 */
#include "ui/iconsfly/FlyToCounter.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/tasks/TaskWaits.h"
#include "ui/iconsfly/CurvedPath.h"
#include "ui/iconsfly/FlightSupport.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/IconContainer.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {
namespace {

constexpr const char* FlightName = "FlyToCounter";

}  // namespace

// The count is capped only from above: 25 becomes 10, while 0 or -3 is kept and makes Play end the
// flight at once.
FlyToCounter::FlyToCounter(std::shared_ptr<Economy::ICurrencyCounterWaitingData> firstIconTargetCallback, float delay,
                           std::string iconPath, int count, Engine::Ref<Engine::SceneObject> startRect,
                           Engine::Ref<Engine::SceneObject> targetRect, FlightCallback callbackOnStart,
                           FlightCallback callbackOnFinish, FlightCallback callbackOnStep,
                           std::shared_ptr<TriggerConditionBase> triggerCondition)
    : FlightControllerBase(std::move(triggerCondition)),
      _delay(delay),
      _iconPath(std::move(iconPath)),
      _count(std::min(count, MAX_COUNT)),
      _startRectTransform(startRect),
      _targetRectTransform(targetRect),
      _firstIconTargetCallback(std::move(firstIconTargetCallback)) {
    CallbackOnStart = std::move(callbackOnStart);
    CallbackOnFinish = std::move(callbackOnFinish);
    CallbackOnStep = std::move(callbackOnStep);
}

// Sums the waits Play makes once the icons exist: a delay of 0.5 s and 4 icons give 0.5 + 0.8 +
// 0.4 = 1.7 s. Loading time is not included.
float FlyToCounter::GetFlyTime() const {
    return static_cast<float>((_delay + ICON_FLY_TIME) + _count * NEXT_ICON_FLY_DELAY);
}

// Updates lastKnown only while both the service and the rect are alive, since the service converts
// to layer space; otherwise the old point comes back unchanged.
Engine::Vector2 FlyToCounter::LayerPointOf(const Engine::Ref<IIconsFlyService>& service,
                                           const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2& lastKnown) {
    const IIconsFlyService* flyService = service.Get();
    const Engine::SceneObject* object = rect.Get();
    if (flyService && object) lastKnown = flyService->GetRealRectPosition(RectWorldPosition(*object));
    return lastKnown;
}

Engine::Vector2 FlyToCounter::SizeOf(const Engine::Ref<Engine::SceneObject>& rect, Engine::Vector2& lastKnown) {
    if (const Engine::SceneObject* object = rect.Get()) lastKnown = object->GetRectTransform().sizeDelta;
    return lastKnown;
}

Engine::Task<void> FlyToCounter::Play(IconContainerFactory getContainer) {
    // Must come before the containers are made: rects.back() below needs at least one entry.
    if (_count < 1) {
        Engine::Log::Warning("FlyToCounter: no icon to fly (count " + std::to_string(_count) + "); the flight ends at once");
        EndAtOnce();
        co_return;
    }
    const Engine::Ref<IIconsFlyService> service = &RequireFlyService(FlightName);
    Engine::Vector2 start, target, startSize, targetSize;
    // Sampled before the load, so a rect destroyed during a later wait still has a last known
    // point.
    LayerPointOf(service, _startRectTransform, start);
    LayerPointOf(service, _targetRectTransform, target);
    SizeOf(_startRectTransform, startSize);
    SizeOf(_targetRectTransform, targetSize);

    std::vector<Engine::Ref<IconContainer>> containers;
    std::vector<Engine::Ref<Engine::SceneObject>> rects;
    std::vector<Engine::InstantiateOperation> icons;
    for (int i = 0; i < _count; ++i) {
        IconContainer& container = getContainer();
        Engine::SceneObject& rect = *container.ContainerRectTransform();
        rect.GetRectTransform().anchoredPosition = start;
        rect.GetRectTransform().sizeDelta = startSize;
        containers.emplace_back(container);
        rects.emplace_back(rect);
        icons.push_back(CreateInIconSlot(container, _iconPath));
    }
    Engine::Task<bool> loading = AwaitInstances(icons, FlightName);
    if (!co_await loading) {
        ReleaseInstances(icons);
        EndAtOnce();
        co_return;
    }

    // Start callback and timer wait for the load, so the time left reported to the counter does
    // not include it.
    InvokeStart();
    StartTimer().Forget();

    // The top icon pops in; it leaves last.
    const Engine::Ref<Engine::SceneObject>& top = rects.back();
    // Zero scale comes before EnableAll, so the icon isn't shown at full size ahead of its pop-in.
    if (Engine::SceneObject* popping = top.Get()) popping->GetTransform().scale = Engine::Vector3::Zero();
    if (IconContainer* container = containers.back().Get()) container->EnableAll();
    ScaleRect(top, Engine::Vector3::One(), _delay, Engine::Ease::OutBack);
    co_await Engine::Tasks::DelayRealSeconds(_delay);

    // Held weakly because a tween may complete after the flight is gone; that landing is then
    // ignored.
    const std::weak_ptr<FlightControllerBase> weakSelf = weak_from_this();
    for (int i = 0; i < _count; ++i) {
        start = LayerPointOf(service, _startRectTransform, start);
        target = LayerPointOf(service, _targetRectTransform, target);
        Engine::SceneObject* rect = rects[static_cast<size_t>(i)].Get();
        if (rect) {
            if (IconContainer* container = containers[static_cast<size_t>(i)].Get()) container->EnableAll();
            Engine::Sequence path = CurvedPath::Build(*rect, start, target);
            const bool first = i == 0;
            path.SetEase(Engine::Ease::InOutQuad).OnComplete([weakSelf, first] {
                if (auto self = weakSelf.lock()) static_cast<FlyToCounter&>(*self).OnIconLanded(first);
            });
            path.Play();
            SizeRect(rects[static_cast<size_t>(i)], SizeOf(_targetRectTransform, targetSize), SizeSeconds,
                     Engine::Ease::Linear);
        }
        // Waited even when the container is gone, so the icons behind it keep their departure
        // times.
        co_await Engine::Tasks::DelayRealSeconds(NEXT_ICON_FLY_DELAY);
    }
    // The last icon left 0.1 s ago, so this wait ends about 0.1 s after it lands.
    co_await Engine::Tasks::DelayRealSeconds(ICON_FLY_TIME);

    // The containers stay in the icon layer until the run empties it.
    ReleaseInstances(icons);
    // A path cut short (its container destroyed) never landed: the counter must not wait on.
    ReleaseOnEarlyEnd();
    SetIsComplete(true);
    InvokeFinish();
}

// Only icon 0 can start the record, and not once the record was cancelled. With ten icons it lands
// when about 10 x 0.1 = 1 s of GetFlyTime remains.
void FlyToCounter::OnIconLanded(bool first) {
    if (CallbackOnStep) CallbackOnStep();
    if (!_firstIconTargetCallback) return;
    if (first && !_recordStarted) {
        _recordStarted = true;
        _firstIconTargetCallback->StartTriggerCallback(GetTimeLeft());
    }
    _firstIconTargetCallback->StepArrivedTriggerCallback();
}

// Play calls this on its normal path too, where it does nothing once icon 0 has landed. The flag
// is set before Cancel, so a nested call cannot cancel twice.
void FlyToCounter::ReleaseOnEarlyEnd() {
    if (_firstIconTargetCallback && !_recordStarted) {
        _recordStarted = true;
        _firstIconTargetCallback->Cancel();
    }
}

}  // namespace Tintora::UI
