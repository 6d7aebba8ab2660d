/*
 * Gives the camera behaviours guarded access to the controller, its camera and the fingers now
 * down, with null, zero or an empty vector as the answer when there is no controller.
 */
#include "coloring/camera/BaseCameraBehavior.h"

#include "coloring/camera/CameraController.h"
#include "coloring/camera/TouchMap.h"
#include "engine/render/Camera.h"

namespace Tintora::Coloring {

void BaseCameraBehavior::Init(CameraController& cameraController, TouchMap& touches) {
    _cameraController = cameraController;
    _touches = &touches;
}

Engine::Camera* BaseCameraBehavior::TargetCamera() const {
    CameraController* controller = Controller();
    return controller ? controller->TargetCamera() : nullptr;
}

// The touch map is a member of the controller, so the raw pointer is followed only while the
// controller still exists.
size_t BaseCameraBehavior::TouchCount() const { return _touches && Controller() ? _touches->Count() : 0; }

Engine::Vector2 BaseCameraBehavior::ConvertToWorldPoint(Engine::Vector2 position) const {
    const Engine::Camera* camera = TargetCamera();
    if (!camera || camera->PixelHeight() <= 0) return {};
    // With size 5 and 1000 pixels the scale is 0.01, so a 100-pixel drag is 1 world unit.
    const float scale = 2.0f * camera->OrthographicSize() / static_cast<float>(camera->PixelHeight());
    return position * scale;
}

Engine::Vector2 BaseCameraBehavior::GetTouchPosition(size_t index) const {
    return _touches && Controller() ? _touches->PositionAt(index) : Engine::Vector2{};
}

}  // namespace Tintora::Coloring
