/*
 * Moves the camera by the difference between two world points under the finger, or to a position
 * asked for by other code. Both paths end in ToPosition, which either sets the position at once or
 * starts a tween, and reports the result through the move callback. TouchBegan must record the
 * finger's world point before TouchMoved can measure against it.
 */
#include "coloring/camera/CameraMoveBehavior.h"

#include "coloring/camera/CameraController.h"
#include "engine/LoopServices.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"

namespace Tintora::Coloring {

bool CameraMoveBehavior::IsAvailable() const { return TouchCount() == 1; }

void CameraMoveBehavior::TouchBegan(bool controlDisabled) {
    if (controlDisabled) return;
    _prevPosition = ConvertToWorldPoint(GetTouchPosition(0));
}

void CameraMoveBehavior::TouchMoved(bool controlDisabled) {
    if (controlDisabled || IsTouchMoveBlock) return;
    const Engine::Camera* camera = TargetCamera();
    if (!camera) return;
    const Engine::Vector2 position = ConvertToWorldPoint(GetTouchPosition(0));
    const Engine::Vector3& current = camera->GameObject().GetTransform().position;
    // The camera goes against the finger: a finger moving from world x 2 to 3 shifts the camera by
    // -1, which makes the picture move right.
    ToPosition(Engine::Vector2{current.x, current.y} + _prevPosition - position, false);
    _prevPosition = position;
}

void CameraMoveBehavior::ToPosition(Engine::Vector2 position, bool animated) {
    if (IsMoveBlock) return;
    Engine::Camera* camera = TargetCamera();
    CameraController* controller = Controller();
    if (!camera || !controller) return;
    Engine::SceneObject& cameraObject = camera->GameObject();
    const Engine::Vector3 target{position.x, position.y, cameraObject.GetTransform().position.z};
    if (!animated) {
        cameraObject.GetTransform().position = target;
        ReportPosition();
        return;
    }
    // The previous tween has to end first, or two tweens would write the same position with
    // different targets.
    StopMoveAnimation();
    // The update callback holds a Ref and tests it, so a step that comes after this behaviour is
    // gone reports nothing.
    Engine::Ref<CameraMoveBehavior> self(*this);
    _moveTweener = Engine::Tweens::MoveLocal(cameraObject, target, controller->MoveAnimationDuration());
    _moveTweener.OnUpdate([self] {
        if (self) self->ReportPosition();
    });
}

void CameraMoveBehavior::StopMoveAnimation() {
    if (_moveTweener.IsActive()) _moveTweener.Kill();
    _moveTweener = {};
}

void CameraMoveBehavior::ReportPosition() const {
    const Engine::Camera* camera = TargetCamera();
    if (!camera || !_moveCallback) return;
    const Engine::Vector3& position = camera->GameObject().GetTransform().position;
    _moveCallback({position.x, position.y});
}

}  // namespace Tintora::Coloring
