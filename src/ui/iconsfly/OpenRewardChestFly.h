#pragma once
// The reward chest's flight into the chest slot of the reward chest popup: the curved icon
// flight (CurvedIconFlight.h) from a start rect to a target rect, the flying copy starting as
// large as the start rect. Both rects' world positions are read when the flight is built; the
// start rect's size and the target's pivot and size when it plays.

#include "ui/iconsfly/CurvedIconFlight.h"

namespace Tintora::UI {

class OpenRewardChestFly final : public CurvedIconFlight {
public:
    OpenRewardChestFly(std::string iconPath, bool isFlyingTop, Engine::Ref<Engine::SceneObject> startRect,
                       Engine::Ref<Engine::SceneObject> targetRect, FlightCallback callbackOnStart = {},
                       FlightCallback callbackOnFinish = {}, std::shared_ptr<TriggerConditionBase> triggerCondition = {});

protected:
    void PlaceContainer(IconContainer& container, Engine::Vector2 start) override;
    const char* FlightName() const override { return "OpenRewardChestFly"; }

private:
    Engine::Ref<Engine::SceneObject> _startRect;
};

}  // namespace Tintora::UI
