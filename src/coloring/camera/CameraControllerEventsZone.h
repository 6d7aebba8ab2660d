#pragma once
// A UI surface behind the play screen's controls (a raycast target) that hands its pointer
// presses, drags and releases unchanged to the camera controller. Pointer events that land on a
// control never reach it.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Tintora::Coloring {

class CameraController;

class CameraControllerEventsZone : public Engine::Component,
                                   public Engine::UI::IPointerDownHandler,
                                   public Engine::UI::IDragHandler,
                                   public Engine::UI::IPointerUpHandler,
                                   public Engine::UI::IInitializePotentialDragHandler {
public:
    Engine::Ref<CameraController> _cameraController;

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) override;
};

}  // namespace Tintora::Coloring
