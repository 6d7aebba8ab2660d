#pragma once
// The currency icon flight: one icon appears at a start point and flies along the curved path
// into a target rect (see CurvedIconFlight.h). Coins granted for actions and the rewards of ad
// places fly this way to their counters (isFlyingTop), quest and daily-bonus units elsewhere.
// Build it with std::make_shared and hand it to IIconsFlyService::FlyIcon.

#include "ui/iconsfly/CurvedIconFlight.h"

namespace Tintora::UI {

class CurrencyFlyIcon final : public CurvedIconFlight {
public:
    // The container's size at the start.
    static constexpr Engine::Vector2 StartSize{116.0f, 106.0f};

    // startPos and targetPos are world points (kept with z 0); the callbacks and the condition
    // may be empty (no condition: WithoutWaiting).
    CurrencyFlyIcon(std::string iconPath, Engine::Vector2 startPos, bool isFlyingTop, Engine::Vector2 targetPos,
                    Engine::Ref<Engine::SceneObject> targetRect, FlightCallback callbackOnStart = {},
                    FlightCallback callbackOnFinish = {}, std::shared_ptr<TriggerConditionBase> triggerCondition = {});

protected:
    void PlaceContainer(IconContainer& container, Engine::Vector2 start) override;
    const char* FlightName() const override { return "CurrencyFlyIcon"; }
};

}  // namespace Tintora::UI
