/*
 * Limits the camera's centre by computing an allowed point and handing it to the controller's
 * ToPosition, so the move behaviour does the moving.
 */
#include "coloring/camera/CameraBorderBehavior.h"

#include <algorithm>

#include "coloring/camera/CameraController.h"
#include "engine/render/Camera.h"

namespace Tintora::Coloring {

void CameraBorderBehavior::Init(CameraController& cameraController, TouchMap& touches) {
    // Init runs again after a screen change; without this the old subscription would stay and
    // clamp a second time.
    Clear();
    BaseCameraBehavior::Init(cameraController, touches);
    _zoomSubscription = cameraController.ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
}

void CameraBorderBehavior::Clear() {
    if (CameraController* controller = Controller(); controller && _zoomSubscription != 0) {
        controller->ZoomEvent().Unsubscribe(_zoomSubscription);
    }
    _zoomSubscription = 0;
}

void CameraBorderBehavior::TouchBegan(bool) {
    // The controller sends TouchBegan after a lift too; with no finger left it must not stop the
    // glide TouchEnded has just started.
    if (TouchCount() == 0) return;
    if (CameraController* controller = Controller()) controller->StopCameraMoveAnimations();
}

void CameraBorderBehavior::TouchEnded(bool) { Clamp(true); }

void CameraBorderBehavior::OnZoom(float) {
    if (TouchCount() == 0) Clamp(false);
}

void CameraBorderBehavior::Clamp(bool animated) {
    CameraController* controller = Controller();
    const Engine::Camera* camera = TargetCamera();
    if (!controller || !camera) return;
    const Engine::Vector3& position = camera->GameObject().GetTransform().position;
    const float start = controller->GetStartCameraOrthographicSize();
    // Start size 5, current size 2.5 and a start offset of (0, 1) give (0, 0.5), so y may run from
    // -3.5 to 4.5.
    const Engine::Vector2 offset = _startOffset * (start > 0.0f ? camera->OrthographicSize() / start : 1.0f);
    const Engine::Vector2 clamped{std::clamp(position.x, CameraRect.x + offset.x, CameraRect.XMax() + offset.x),
                                  std::clamp(position.y, CameraRect.y + offset.y, CameraRect.YMax() + offset.y)};
    controller->ToPosition(clamped, animated);
}

}  // namespace Tintora::Coloring
