#pragma once
// One icon flying along the curved path (CurvedPath.h) into a target rect, taking on the
// target's pivot and size on the way: the basic reward-icon animation, shared by the currency
// icon flight and the reward chest flight, which differ only in how the container is placed.
//
// Timing from the start of motion: the path takes 0.8 s. A flight to a counter at the top of
// the screen swells to (0.9, 1.1) on the way and, once there, lands with a 0.55 s squash, 1.35 s
// in all; any other flight stretches to (0.9, 1.2) over its last 0.4 s and ends at 0.8 s. Every
// tween and wait runs in real time. The finish callback runs before the flight is complete.

#include "ui/iconsfly/FlightControllerBase.h"

namespace Tintora::UI {

class CurvedIconFlight : public FlightControllerBase {
public:
    static constexpr float TopFlyTime = 1.2f;
    static constexpr float FlyTimeOther = 0.8f;
    static constexpr double HalfPathSeconds = 0.4;
    static constexpr Engine::Vector3 TopFlightScale{0.9f, 1.1f, 1.0f};
    static constexpr Engine::Vector3 ArrivalStretch{0.9f, 1.2f, 1.0f};

    float GetFlyTime() const override { return FlyTime; }
    Engine::Task<void> Play(IconContainerFactory getContainer) override;

    Engine::SceneObject* TargetRect() const { return _targetRect.Get(); }
    bool IsFlyingTop() const { return _isFlyingTop; }

protected:
    CurvedIconFlight(Engine::Ref<Engine::SceneObject> targetRect, bool isFlyingTop,
                     std::shared_ptr<TriggerConditionBase> triggerCondition);

    // Puts the new container at layer point start, shows it and gives it its starting size.
    virtual void PlaceContainer(IconContainer& container, Engine::Vector2 start) = 0;
    virtual const char* FlightName() const = 0;

private:
    Engine::Ref<Engine::SceneObject> _targetRect;
    bool _isFlyingTop = false;
};

}  // namespace Tintora::UI
