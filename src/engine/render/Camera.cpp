/*
 * Maps between pixels of the camera's target, world space and clip space. The conversions and the
 * matrices start from the same inputs: the object's world position, the Euler angles, and the
 * orthographic size or field of view. Point conversions take the target's current size from
 * TargetPixels, while ViewProjection takes the size its caller passes. Enabling the component
 * registers it with the loop's render service, and that list is what Main searches.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/LoopServices.h"
#include "engine/render/RenderService.h"
#include "engine/render/ViewRotation.h"
#include "engine/tween/TransformSpace.h"

namespace Engine {

// With several tagged cameras, the one that comes first in the service's list wins. Without a
// current render service the result is null, so callers must check it.
Camera* Camera::Main() {
    RenderService* render = CurrentRenderService();
    if (!render) return nullptr;
    for (Camera* camera : render->Cameras()) {
        if (camera->GameObject().Tag() == MainCameraTag) return camera;
    }
    return nullptr;
}

// The service is handed this very object, so OnDisable has to take it out again.
void Camera::OnEnable() { OwnerLoop().Render().AddCamera(*this); }

void Camera::OnDisable() { OwnerLoop().Render().RemoveCamera(*this); }

TargetSize Camera::TargetPixels() const {
    if (_targetTexture) return {_targetTexture->Width(), _targetTexture->Height()};
    const Screen& screen = OwnerLoop().Render().GetScreen();
    return {screen.Width(), screen.Height()};
}

// Zero or a negative set aspect counts as not set. A 1920 x 1080 target then gives about 1.78, and
// a target of no height gives 1 instead of a division by zero.
float Camera::AspectFor(int width, int height) const {
    if (_aspect > 0.0f) return _aspect;
    return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
}

float Camera::Aspect() const {
    const TargetSize pixels = TargetPixels();
    return AspectFor(pixels.width, pixels.height);
}

Vector2 Camera::HalfExtents() const { return {_orthographicSize * Aspect(), _orthographicSize}; }

// Half the angle, turned from degrees to radians: 60 degrees gives tan(30°), about 0.577 units of
// half height per unit of distance.
float Camera::HalfFovTangent() const { return std::tan(_fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f); }

Vector3 Camera::TransformDirection(Vector3 local) const { return RotateByEuler(_eulerAngles, local); }

// Pixels become -1..1 across the target, then are scaled by half the view. On an 800 x 600 target
// with orthographic size 5, x = 600 gives 0.5, and half the width is 6.67, so view x is 3.33.
Vector3 Camera::ScreenToViewPoint(Vector3 screenPoint) const {
    const TargetSize pixels = TargetPixels();
    const float ndcX = screenPoint.x / static_cast<float>(pixels.width) * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / static_cast<float>(pixels.height) * 2.0f - 1.0f;
    if (_orthographic) {
        const Vector2 half = HalfExtents();
        return {ndcX * half.x, ndcY * half.y, screenPoint.z};
    }
    // The perspective view widens with distance, so at z = 0 every screen point falls on the
    // camera's own position.
    const float halfHeight = HalfFovTangent() * screenPoint.z;
    return {ndcX * halfHeight * Aspect(), ndcY * halfHeight, screenPoint.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return WorldPosition(GameObject()) + TransformDirection(ScreenToViewPoint(screenPoint));
}

// Undoes ScreenToWorldPoint: position and rotation first, then the scale. In perspective a point
// behind the camera has a negative z and mirrored x and y, so check z before using them.
Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    const TargetSize pixels = TargetPixels();
    const Vector3 view = UnrotateByEuler(_eulerAngles, worldPoint - WorldPosition(GameObject()));
    Vector2 half = HalfExtents();
    if (!_orthographic) {
        const float halfHeight = HalfFovTangent() * view.z;
        half = {halfHeight * Aspect(), halfHeight};
    }
    // A perspective point level with the camera (z = 0) or a zero orthographic size has no extent
    // to divide by.
    if (half.x == 0.0f || half.y == 0.0f) return {0.0f, 0.0f, view.z};
    return {(view.x / half.x + 1.0f) * 0.5f * static_cast<float>(pixels.width),
            (view.y / half.y + 1.0f) * 0.5f * static_cast<float>(pixels.height), view.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    if (_orthographic) return {ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}), Forward()};
    // Any positive distance gives the same direction once normalized; 0 would leave no direction
    // at all.
    const Vector3 through = ScreenToViewPoint({screenPoint.x, screenPoint.y, 1.0f});
    return {WorldPosition(GameObject()), Normalized(TransformDirection(through))};
}

// Each row is a camera axis in world space, and the last column moves the camera to the origin.
// Unrotated at z = -10, the world origin gets view z = 0 + 10. The fourth row keeps Matrix4's
// default.
Matrix4 Camera::WorldToView() const {
    const Vector3 axes[] = {TransformDirection({1.0f, 0.0f, 0.0f}), TransformDirection({0.0f, 1.0f, 0.0f}), Forward()};
    const Vector3 position = WorldPosition(GameObject());
    Matrix4 view;
    for (int row = 0; row < 3; ++row) {
        view.At(row, 0) = axes[row].x;
        view.At(row, 1) = axes[row].y;
        view.At(row, 2) = axes[row].z;
        view.At(row, 3) = -Dot(axes[row], position);
    }
    return view;
}

// The view stands on the right because it applies to the point first. The near plane goes into the
// perspective projection only.
Matrix4 Camera::ViewProjection(int targetWidth, int targetHeight) const {
    const float aspect = AspectFor(targetWidth, targetHeight);
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect;
        return Matrix4::Orthographic(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize) * WorldToView();
    }
    return Matrix4::Perspective(HalfFovTangent(), aspect, NearClipPlane) * WorldToView();
}

void Camera::Render() { OwnerLoop().Render().RenderCamera(*this); }

}  // namespace Engine
