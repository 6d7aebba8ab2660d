/*
 * Connects a lock button and a pair of zoom actions to the camera controller, which both
 * components fetch from the service locator in Start and keep for OnDestroy. The button pushes its
 * state into the controller, while the zoom handler listens to the controller's event. Both keep
 * the id of their listener, with 0 meaning none, and remove it when destroyed.
 */
#include "coloring/camera/CameraHelpers.h"

#include "coloring/camera/CameraController.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tintora::Coloring {

// ---- BlockMovedButton ----

void BlockMovedButton::Start() {
    _cameraController = Core::ServiceLocator::Get<CameraController>();
    if (Engine::UI::Button* button = _button.Get()) {
        _clickListener = button->OnClick().AddListener([this] { Toggle(); });
    }
    // Runs after the lookup, since Toggle needs the controller to apply the first state; it also
    // brings the two lock objects in line with the flag.
    Toggle();
}

void BlockMovedButton::OnDestroy() {
    if (Engine::UI::Button* button = _button.Get(); button && _clickListener != 0) {
        button->OnClick().RemoveListener(_clickListener);
    }
    _clickListener = 0;
}

void BlockMovedButton::Toggle() {
    _isMainBlockMoved = !_isMainBlockMoved;
    if (CameraController* controller = _cameraController.Get()) controller->BlockMove(_isMainBlockMoved);
    if (Engine::SceneObject* lock = _lock.Get()) lock->SetActive(_isMainBlockMoved);
    if (Engine::SceneObject* unlock = _unlock.Get()) unlock->SetActive(!_isMainBlockMoved);
}

// ---- DoOnZoomChangeHandler ----

void DoOnZoomChangeHandler::Start() {
    _cameraController = Core::ServiceLocator::Get<CameraController>();
    if (CameraController* controller = _cameraController.Get()) {
        _zoomSubscription = controller->ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
    }
}

void DoOnZoomChangeHandler::OnDestroy() {
    if (CameraController* controller = _cameraController.Get(); controller && _zoomSubscription != 0) {
        controller->ZoomEvent().Unsubscribe(_zoomSubscription);
    }
    _zoomSubscription = 0;
}

void DoOnZoomChangeHandler::OnZoom(float zoom) const {
    // A zoom equal to the threshold counts as low: with 1.0, zoom 1.0 runs _doIfLover and 1.01
    // runs _doIfHiger. The last side is not remembered, so the chosen action runs again on each
    // event, also during one animated zoom.
    const std::function<void()>& action = zoom <= _zoomValue ? _doIfLover : _doIfHiger;
    if (action) action();
}

}  // namespace Tintora::Coloring
