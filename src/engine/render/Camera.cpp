#include "engine/render/Camera.h"

#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/tween/TransformSpace.h"

namespace Engine {

Camera* Camera::Main() {
    RenderService* render = CurrentRenderService();
    if (!render) return nullptr;
    for (Camera* camera : render->Cameras()) {
        if (camera->GameObject().Tag() == MainCameraTag) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { OwnerLoop().Render().AddCamera(*this); }

void Camera::OnDisable() { OwnerLoop().Render().RemoveCamera(*this); }

TargetSize Camera::TargetPixels() const {
    if (_targetTexture) return {_targetTexture->Width(), _targetTexture->Height()};
    const Screen& screen = OwnerLoop().Render().GetScreen();
    return {screen.Width(), screen.Height()};
}

float Camera::AspectFor(int width, int height) const {
    if (_aspect > 0.0f) return _aspect;
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

float Camera::Aspect() const {
    const TargetSize pixels = TargetPixels();
    return AspectFor(pixels.width, pixels.height);
}

Vector2 Camera::HalfExtents() const { return {_orthographicSize * Aspect(), _orthographicSize}; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    const TargetSize pixels = TargetPixels();
    const Vector2 half = HalfExtents();
    const Vector3 position = WorldPosition(GameObject());
    const float width = static_cast<float>(pixels.width), height = static_cast<float>(pixels.height);
    return {position.x + (screenPoint.x / width * 2.0f - 1.0f) * half.x,
            position.y + (screenPoint.y / height * 2.0f - 1.0f) * half.y, position.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const TargetSize pixels = TargetPixels();
    const Vector2 half = HalfExtents();
    const Vector3 position = WorldPosition(GameObject());
    return {((worldPoint.x - position.x) / half.x + 1.0f) * 0.5f * static_cast<float>(pixels.width),
            ((worldPoint.y - position.y) / half.y + 1.0f) * 0.5f * static_cast<float>(pixels.height),
            worldPoint.z - position.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return {ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

Matrix4 Camera::ViewProjection(int targetWidth, int targetHeight) const {
    const Vector3 position = WorldPosition(GameObject());
    const float halfWidth = _orthographicSize * AspectFor(targetWidth, targetHeight);
    return Matrix4::Orthographic(position.x - halfWidth, position.x + halfWidth, position.y - _orthographicSize,
                                 position.y + _orthographicSize);
}

void Camera::Render() { OwnerLoop().Render().RenderCamera(*this); }

}  // namespace Engine
