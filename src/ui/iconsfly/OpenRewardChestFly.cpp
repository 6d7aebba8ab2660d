/*
 * Builds the chest's flight from two scene rects and sets up the container that flies. The
 * constructor turns both rects into positions at once and also keeps a reference to the start
 * rect, which PlaceContainer follows later to copy the size.
 */
#include "ui/iconsfly/OpenRewardChestFly.h"

#include "ui/iconsfly/IconContainer.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::UI {
namespace {

std::optional<Engine::Vector3> WorldPositionOf(const Engine::Ref<Engine::SceneObject>& rect) {
    const Engine::SceneObject* object = rect.Get();
    // A gone rect gives no value rather than a zero vector, so it can't be mistaken for a rect
    // that really sits at the world origin.
    if (!object) return std::nullopt;
    return RectWorldPosition(*object);
}

}  // namespace

OpenRewardChestFly::OpenRewardChestFly(std::string iconPath, bool isFlyingTop, Engine::Ref<Engine::SceneObject> startRect,
                                       Engine::Ref<Engine::SceneObject> targetRect, FlightCallback callbackOnStart,
                                       FlightCallback callbackOnFinish,
                                       std::shared_ptr<TriggerConditionBase> triggerCondition)
    : CurvedIconFlight(targetRect, isFlyingTop, std::move(triggerCondition)), _startRect(startRect) {
    IconPath = std::move(iconPath);
    // A missing rect leaves its position unset: the flight then ends at once when it plays.
    StartPosition = WorldPositionOf(startRect);
    TargetPosition = WorldPositionOf(targetRect);
    CallbackOnStart = std::move(callbackOnStart);
    CallbackOnFinish = std::move(callbackOnFinish);
}

void OpenRewardChestFly::PlaceContainer(IconContainer& container, Engine::Vector2 start) {
    Engine::SceneObject& rect = *container.ContainerRectTransform();
    rect.GetTransform().position = Engine::Vector3::Zero();
    rect.GetRectTransform().anchoredPosition = start;
    container.EnableAll();
    // The start rect may have been destroyed since the constructor ran. The container then keeps
    // the size it has, and the start position passed in still applies.
    if (const Engine::SceneObject* startRect = _startRect.Get()) {
        rect.GetRectTransform().sizeDelta = startRect->GetRectTransform().sizeDelta;
    }
}

}  // namespace Tintora::UI
