#pragma once
// Tween shortcuts for cameras: the orthographic size (zoom), targeting the camera, and the
// position, targeting the camera's object; each dies with its target.

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenShortcuts.h"

namespace Engine::Tweens {

inline Tween CameraSize(Camera& camera, float size, double seconds) {
    return Property(camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, size, seconds);
}

inline Tween CameraMove(Camera& camera, Vector3 position, double seconds) {
    return Move(camera.GameObject(), position, seconds);
}

}  // namespace Engine::Tweens
