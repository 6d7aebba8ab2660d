/*
 * Plays one icon's flight as a single coroutine: run the start callback, place a container, wait
 * for the icon, start the tweens together, then sleep beside them until the landing. The tweens
 * aren't awaited; delays matching their lengths keep the steps in order. A failed load leaves
 * through EndAtOnce, while a normal run calls the finish callback, lets the icon go and marks the
 * flight complete last.
 */
#include "ui/iconsfly/CurvedIconFlight.h"

#include "engine/tasks/TaskWaits.h"
#include "engine/tween/TweenShortcuts.h"
#include "ui/iconsfly/CurvedPath.h"
#include "ui/iconsfly/FlightSupport.h"
#include "ui/iconsfly/IIconsFlyService.h"
#include "ui/iconsfly/IconContainer.h"

namespace Tintora::UI {
namespace {

struct SquashStep {
    Engine::Vector3 scale;
    double seconds;
};

// The landing of a flight to the top.
constexpr SquashStep LandingSquash[] = {
    {{1.05f, 0.95f, 1.0f}, 0.15},
    {{1.1f, 0.9f, 1.0f}, 0.1},
    {{0.95f, 1.05f, 1.0f}, 0.2},
    {{1.0f, 1.0f, 1.0f}, 0.1},
};

}  // namespace

CurvedIconFlight::CurvedIconFlight(Engine::Ref<Engine::SceneObject> targetRect, bool isFlyingTop,
                                   std::shared_ptr<TriggerConditionBase> triggerCondition)
    : FlightControllerBase(std::move(triggerCondition)), _targetRect(targetRect), _isFlyingTop(isFlyingTop) {
    // Sets the length GetFlyTime gives the timer; the waits in Play use their own constants.
    FlyTime = isFlyingTop ? TopFlyTime : FlyTimeOther;
}

Engine::Task<void> CurvedIconFlight::Play(IconContainerFactory getContainer) {
    InvokeStart();
    // Runs beside the flight from here on, so time spent loading the icon counts towards progress.
    StartTimer().Forget();
    IconContainer& container = getContainer();
    const IIconsFlyService& service = RequireFlyService(FlightName());
    const Engine::Vector2 start = service.GetRealRectPosition(StartPosition.value());
    const Engine::Vector2 target = service.GetRealRectPosition(TargetPosition.value());
    // Objects can be destroyed during the waits below, so they are kept as Refs that can be
    // checked again.
    const Engine::Ref<IconContainer> holder = container;
    const Engine::Ref<Engine::SceneObject> rect = container.ContainerRectTransform();
    PlaceContainer(container, start);

    // Nothing moves before the icon exists.
    const Engine::InstantiateOperation icon = CreateInIconSlot(container, IconPath);
    Engine::Task<bool> loading = AwaitInstances({icon}, FlightName());
    if (!co_await loading) {
        EndAtOnce();
        co_return;
    }

    if (Engine::SceneObject* moving = rect.Get()) {
        const Engine::SceneObject* targetRect = _targetRect.Get();
        // Without a target the container's own pivot and size are the goal, so those tweens change
        // nothing.
        const Engine::RectTransform& end = targetRect ? targetRect->GetRectTransform() : moving->GetRectTransform();
        Engine::Sequence path = CurvedPath::Build(*moving, start, target);
        // Eases the path as a whole, not step by step: halfway through the time only an eighth of
        // the length is covered (0.5 cubed).
        path.SetEase(Engine::Ease::InCubic);
        path.Play();
        PivotRect(rect, end.pivot, path.Duration());
        if (_isFlyingTop) ScaleRect(rect, TopFlightScale, CurvedPath::Duration);
        SizeRect(rect, end.sizeDelta, CurvedPath::Duration, Engine::Ease::InCubic);
    }
    co_await Engine::Tasks::DelayRealSeconds(HalfPathSeconds);
    if (!_isFlyingTop) ScaleRect(rect, ArrivalStretch, HalfPathSeconds);
    co_await Engine::Tasks::DelayRealSeconds(HalfPathSeconds);
    if (_isFlyingTop) {
        // Each wait begins with its tween.
        for (const SquashStep& step : LandingSquash) {
            ScaleRect(rect, step.scale, step.seconds);
            co_await Engine::Tasks::DelayRealSeconds(step.seconds);
        }
    }

    InvokeFinish();
    ReleaseInstances({icon});
    // The emptied container stays in its layer until the run empties it.
    if (IconContainer* component = holder.Get()) Engine::Destroy(*component);
    // A flight waiting on PreviousMustFinish may start from here on, so this follows the callback
    // and the clean-up.
    SetIsComplete(true);
}

}  // namespace Tintora::UI
