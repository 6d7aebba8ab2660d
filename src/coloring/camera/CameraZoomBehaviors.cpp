/*
 * Turns wheel scrolls, two-finger pinches and zoom requests from other code into a new
 * orthographic size. These paths meet in ChangeOrtho, which clamps the size, derives the zoom,
 * shifts the camera about a centre and then calls the zoom callback. Init sets the range it clamps
 * to, and FitRange renews it when the start size changes. The pinch keeps its last measured
 * distance and centre between touch events, while the wheel reads the pointer afresh in each frame
 * step.
 */
#include "coloring/camera/CameraZoomBehaviors.h"

#include <algorithm>
#include <cmath>

#include "coloring/camera/CameraController.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Coloring {
namespace {

constexpr size_t PinchTouches = 2;

Engine::Vector3 ScreenToWorld(const Engine::Camera& camera, Engine::Vector2 position) {
    return camera.ScreenToWorldPoint({position.x, position.y, 0.0f});
}

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// ---- BaseZoomCameraBehavior ----

void BaseZoomCameraBehavior::Init(CameraController& cameraController, TouchMap& touches) {
    BaseCameraBehavior::Init(cameraController, touches);
    _currentZoom = 1.0f;
    SetRange(cameraController);
}

void BaseZoomCameraBehavior::SetRange(const CameraController& cameraController) {
    const float startSize = cameraController.GetStartCameraOrthographicSize();
    // Size and zoom are inverse, so the largest zoom gives the smallest size. A start size of 6
    // with zooms from 0.5 to 16 allows sizes from 0.375 to 12; with out-zoom in use at 0.9, the
    // upper bound is about 6.67.
    _minOrtho = startSize / cameraController.MaxZoom();
    _maxOrtho = startSize / (cameraController.IsUseOutZoom() ? cameraController.MinOutZoom() : cameraController.MinZoom());
}

void BaseZoomCameraBehavior::FitRange() {
    const CameraController* controller = Controller();
    if (!controller) return;
    SetRange(*controller);
    // The same size means another zoom once the start size changes: at size 6, a start size going
    // from 6 to 9 turns zoom 1 into 1.5. The callback is not called here, and a size outside the
    // new range stays until the next ChangeOrtho.
    if (const float size = CurrentSize(); size > 0.0f) _currentZoom = controller->GetStartCameraOrthographicSize() / size;
}

float BaseZoomCameraBehavior::CurrentSize() const {
    const Engine::Camera* camera = TargetCamera();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void BaseZoomCameraBehavior::ChangeOrtho(float size, Engine::Vector3 centre) {
    if (IsBlockZoom) return;
    Engine::Camera* camera = TargetCamera();
    CameraController* controller = Controller();
    if (!camera || !controller) return;
    const float oldSize = camera->OrthographicSize();
    // std::clamp's precondition is a non-empty range; the lower bound wins otherwise.
    const float newSize = std::max(std::min(size, _maxOrtho), _minOrtho);
    camera->SetOrthographicSize(newSize);
    _currentZoom = controller->GetStartCameraOrthographicSize() / newSize;
    // The world point at the centre keeps its place on screen: its offset from the camera
    // scales with the size.
    Engine::Vector3& position = camera->GameObject().GetTransform().position;
    // Going from size 10 to 5 gives factor -0.5. With the camera at x 0 and the centre at x 4, the
    // camera moves to x 2: the centre was 4 of 10 units from the middle and is now 2 of 5, the
    // same place on screen.
    const float factor = oldSize > 0.0f ? (newSize - oldSize) / oldSize : 0.0f;
    position.x -= (centre.x - position.x) * factor;
    position.y -= (centre.y - position.y) * factor;
    if (_callbackZoomChange) _callbackZoomChange(_currentZoom);
}

void BaseZoomCameraBehavior::ToZoom(float zoom, bool animated, std::function<void()> onZoom) {
    // Comes before either path, so an older animation cannot overwrite the size set here on its
    // next step.
    StopZoomAnimation();
    CameraController* controller = Controller();
    if (!controller) return;
    const float target = controller->GetStartCameraOrthographicSize() / zoom;
    if (!animated) {
        ChangeOrtho(target, {});
        if (onZoom) onZoom();
        return;
    }
    Engine::Ref<BaseZoomCameraBehavior> self(*this);
    _zoomTweener = OwnerLoop()
                       .Tweens()
                       .To<float>([self] { return self ? self->CurrentSize() : 0.0f; },
                                  [self](float size) {
                                      // Each step goes through ChangeOrtho, so the clamp, the
                                      // camera shift and the callback apply throughout the
                                      // animation. The target itself is not clamped: one beyond
                                      // the range leaves the size resting at the bound until the
                                      // tween ends.
                                      if (self) self->ChangeOrtho(size, {});
                                  },
                                  target, controller->ZoomAnimationDuration())
                       .SetTarget(*this);
    if (onZoom) _zoomTweener.OnComplete(std::move(onZoom));
}

void BaseZoomCameraBehavior::StopZoomAnimation() {
    if (_zoomTweener.IsActive()) _zoomTweener.Kill();
    _zoomTweener = {};
}

// ---- CameraZoomMobileBehavior ----

bool CameraZoomMobileBehavior::IsAvailable() const { return TouchCount() == PinchTouches; }

// Both results are in world units as the camera stands now, so they can only be compared with
// values measured under the same camera size and position.
void CameraZoomMobileBehavior::Measure(float& distance, Engine::Vector3& centre) const {
    distance = 0.0f;
    centre = {};
    const Engine::Camera* camera = TargetCamera();
    if (!camera || !_touches) return;
    distance = Distance(ScreenToWorld(*camera, GetTouchPosition(0)), ScreenToWorld(*camera, GetTouchPosition(1)));
    const size_t count = _touches->Count();
    if (count == 0) return;
    for (const auto& entry : _touches->Entries()) centre = centre + ScreenToWorld(*camera, entry.position);
    centre = centre * (1.0f / static_cast<float>(count));
}

void CameraZoomMobileBehavior::TouchBegan(bool) { Measure(_distance, _center); }

void CameraZoomMobileBehavior::TouchMoved(bool) {
    // A zoom block also stops the two-finger pan, because the shift further down is never reached.
    if (IsBlockZoom) return;
    Engine::Camera* camera = TargetCamera();
    if (!camera) return;
    float distance = 0.0f;
    Engine::Vector3 centre;
    Measure(distance, centre);
    // Fingers moving apart shrink the size by the gain in world distance: from 3 to 4 units apart,
    // size 6 becomes 5, which zooms in.
    ChangeOrtho(camera->OrthographicSize() + (_distance - distance), centre);
    Engine::Vector3& position = camera->GameObject().GetTransform().position;
    position.x += _center.x - centre.x;
    position.y += _center.y - centre.y;
    // The camera has just changed, so fingers at rest now lie over other world points. Without
    // measuring again, the next event would take the camera's own change for finger movement.
    Measure(_distance, _center);
}

void CameraZoomMobileBehavior::TouchEnded(bool) {
    if (CameraController* controller = Controller()) controller->CheckZoomOut(_currentZoom);
}

// ---- CameraZoomDesktopBehavior ----

void CameraZoomDesktopBehavior::Awake() { Popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true); }

void CameraZoomDesktopBehavior::FrameStep() {
    if (IsBlockZoom) return;
    // A missing popup manager counts as no open popup, so the wheel still works.
    if (const UI::IPopupsManager* popups = Popups.Get(); popups && popups->GetOpenPopupsCount() > 0) return;
    Engine::Camera* camera = TargetCamera();
    CameraController* controller = Controller();
    if (!camera || !controller) return;
    const Engine::Input& input = OwnerLoop().UserInput();
    const float delta = input.MouseScrollDelta().y;
    if (delta != 0.0f) {
        _isEnd = false;
        // Scrolling up zooms in: a delta of 1 at sensitivity 0.1 takes size 6 to 5.9, about the
        // world point under the pointer.
        ChangeOrtho(camera->OrthographicSize() - delta * controller->DesktopScrollSensitivity(),
                    ScreenToWorld(*camera, input.MousePosition()));
    } else if (!_isEnd) {
        // The first frame without scrolling ends the wheel gesture and runs the zoom-out check
        // once. _isEnd then holds it back until the wheel turns again, so idle frames do not
        // restart the return to the start view.
        controller->CheckZoomOut(_currentZoom);
        _isEnd = true;
    }
}

}  // namespace Tintora::Coloring
