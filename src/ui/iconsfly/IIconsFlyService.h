#pragma once
// The reward-icon flight service: it queues flights and starts them one after another, each
// next one once its trigger condition allows, in one shared icon layer above the screens and
// popups. A run raises IconsStartedFlyingEvent when it begins and IconsFinishedFlyingEvent once
// the queue is empty, every started flight is complete and the icon layer has been emptied;
// popups listen to the latter to close after their icons have flown.
//
// Positions: flights are given world positions; the UI's world positions are screen pixels, and
// a flight computes its own positions as points of the icon layer (GetRealRectPosition).

#include <memory>

#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Math.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {

class FlightControllerBase;

class IIconsFlyService {
    TINTORA_BINDABLE(Tintora::UI::IIconsFlyService)
public:
    virtual ~IIconsFlyService() = default;

    virtual Engine::EventSource<>& IconsStartedFlyingEvent() = 0;
    virtual Engine::EventSource<>& IconsFinishedFlyingEvent() = 0;
    // The world position of the default target, read now.
    virtual Engine::Vector3 GetDefaultTargetPosition() const = 0;
    // Queues the flight. With no run going, the run starts now: the started event and the
    // start of this flight happen before FlyIcon returns. A null flight is refused.
    virtual void FlyIcon(std::shared_ptr<FlightControllerBase> controller) = 0;
    // The world position as a point in the local space of parent (null: the icon layer).
    virtual Engine::Vector2 GetRealRectPosition(Engine::Vector3 worldPosition,
                                                const Engine::SceneObject* parent = nullptr) const = 0;
};

}  // namespace Tintora::UI
