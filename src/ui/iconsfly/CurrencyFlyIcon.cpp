/*
 * Turns a currency icon into a curved flight by filling in the inherited path, positions and
 * callbacks, which CurvedIconFlight::Play then uses. Play calls PlaceContainer before the icon is
 * created, so the icon appears in a container already shown and sized.
 */
#include "ui/iconsfly/CurrencyFlyIcon.h"

#include "ui/iconsfly/IconContainer.h"

namespace Tintora::UI {

CurrencyFlyIcon::CurrencyFlyIcon(std::string iconPath, Engine::Vector2 startPos, bool isFlyingTop,
                                 Engine::Vector2 targetPos, Engine::Ref<Engine::SceneObject> targetRect,
                                 FlightCallback callbackOnStart, FlightCallback callbackOnFinish,
                                 std::shared_ptr<TriggerConditionBase> triggerCondition)
    : CurvedIconFlight(targetRect, isFlyingTop, std::move(triggerCondition)) {
    IconPath = std::move(iconPath);
    StartPosition = Engine::Vector3{startPos.x, startPos.y, 0.0f};
    TargetPosition = Engine::Vector3{targetPos.x, targetPos.y, 0.0f};
    CallbackOnStart = std::move(callbackOnStart);
    CallbackOnFinish = std::move(callbackOnFinish);
}

void CurrencyFlyIcon::PlaceContainer(IconContainer& container, Engine::Vector2 start) {
    Engine::SceneObject& rect = *container.ContainerRectTransform();
    rect.GetTransform().position = {start.x, start.y, 0.0f};
    // The path tweens move anchoredPosition, so it must begin at the same start point or the icon
    // would jump.
    rect.GetRectTransform().anchoredPosition = start;
    container.EnableAll();
    rect.GetRectTransform().sizeDelta = StartSize;
}

}  // namespace Tintora::UI
