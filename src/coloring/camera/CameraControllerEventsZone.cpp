/*
 * Passes the four pointer callbacks a UI surface receives straight on to the camera controller,
 * with the same event data object, so whatever the controller writes into it acts on the original
 * event. The reference is looked up on every call, and without a controller the event is dropped.
 */
#include "coloring/camera/CameraControllerEventsZone.h"

#include "coloring/camera/CameraController.h"

namespace Tintora::Coloring {

void CameraControllerEventsZone::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (CameraController* controller = _cameraController.Get()) controller->OnPointerDown(eventData);
}

void CameraControllerEventsZone::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (CameraController* controller = _cameraController.Get()) controller->OnDrag(eventData);
}

void CameraControllerEventsZone::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    if (CameraController* controller = _cameraController.Get()) controller->OnPointerUp(eventData);
}

void CameraControllerEventsZone::OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) {
    if (CameraController* controller = _cameraController.Get()) controller->OnInitializePotentialDrag(eventData);
}

}  // namespace Tintora::Coloring
