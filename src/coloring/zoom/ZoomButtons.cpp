/*
 * Moves the camera between the whole picture and a saved close-up, and keeps both buttons' looks
 * in step with the zoom. Clicks send requests to the camera controller, and its zoom events come
 * back through OnZoom, which sets icons, state and fading, so the display also follows zooms made
 * elsewhere. Each button saves zoom and position just before it zooms out and uses them on the way
 * back. Subscriptions made in Start are dropped in OnDestroy, because their callbacks capture
 * this.
 */
#include "coloring/zoom/ZoomButtons.h"

#include "coloring/camera/CameraController.h"
#include "coloring/fieldui/GameFieldUIController.h"
#include "coloring/screen/IGameFieldScreen.h"
#include "core/services/ServiceLocator.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Tintora::Coloring {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

Engine::Vector3 CameraPositionOf(const CameraController& controller) {
    const Engine::Camera* camera = controller.TargetCamera();
    return camera ? camera->GameObject().GetTransform().position : Engine::Vector3{};
}

}  // namespace

// ---- ZoomOutButton ----

void ZoomOutButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ButtonClickListener::Start();
    CameraController* controller = _cameraController.Get();
    if (controller) _zoomSubscription = controller->ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
    if (IsHideOnMaxZoom) {
        _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
        // Alpha 0 agrees with _isShow starting as false; Fade ignores a call that does not change
        // _isShow, so the two have to start out matching.
        if (Engine::UI::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
    }
    if (IsShowHint) {
        _isShowHint = true;
        if (controller) {
            _firstZoomSubscription = controller->ZoomEvent().Subscribe([this](float zoom) { OnFirstZoom(zoom); });
        }
        _screen = Core::ServiceLocator::Get<IGameFieldScreen>();
        if (IGameFieldScreen* screen = _screen.Get()) {
            _initSubscription = screen->OnInitPattern().Subscribe([this](PatternContent&) { OnInitPattern(); });
        }
    }
    if (IsUseMinMaxZoom) {
        // The button stays off until the first zoom event, which switches it on and replaces the
        // assumed state with one taken from the actual zoom.
        if (Engine::UI::Button* target = button.Get()) target->SetInteractable(false);
        SetState(true);
    } else {
        SetShown(MinZoomObj, false);
    }
}

void ZoomOutButton::OnDestroy() {
    if (CameraController* controller = _cameraController.Get()) {
        controller->ZoomEvent().Unsubscribe(_zoomSubscription);
        controller->ZoomEvent().Unsubscribe(_firstZoomSubscription);
    }
    if (IGameFieldScreen* screen = _screen.Get()) screen->OnInitPattern().Unsubscribe(_initSubscription);
    _zoomSubscription = _firstZoomSubscription = _initSubscription = 0;
    ButtonClickListener::OnDestroy();
}

void ZoomOutButton::OnZoom(float zoom) {
    if (IsUseMinMaxZoom) {
        if (Engine::UI::Button* target = button.Get(); target && !target->Interactable()) target->SetInteractable(true);
        // Zoom 1 itself counts as the whole picture: 1.0 gives false, 1.2 gives true.
        SetState(zoom > 1.0f);
    }
    if (IsHideOnMaxZoom) Fade(zoom > 1.0f);
}

void ZoomOutButton::OnFirstZoom(float) {
    _isShowHint = false;
    if (CameraController* controller = _cameraController.Get()) controller->ZoomEvent().Unsubscribe(_firstZoomSubscription);
    // Clearing the id after unsubscribing keeps OnDestroy from passing on an id that is already
    // used up.
    _firstZoomSubscription = 0;
    if (auto* ui = Core::ServiceLocator::Get<GameFieldUIController>()) ui->HideHint();
}

void ZoomOutButton::OnInitPattern() {
    // Unsubscribing at the first pattern means the hint routine is started once, even if further
    // patterns are initialised.
    if (IGameFieldScreen* screen = _screen.Get()) screen->OnInitPattern().Unsubscribe(_initSubscription);
    _initSubscription = 0;
    StartRoutine(ZoomHint());
}

// With the default times the hint appears 3 game seconds after the pattern is initialised and is
// taken down at 18. A first zoom clears _isShowHint, and the routine then leaves out its own
// HideHint, since OnFirstZoom has made that call.
Engine::Routine ZoomOutButton::ZoomHint() {
    co_await Engine::WaitForGameSeconds{SecondsAfterStart};
    // Shown also when the player zoomed in the meantime.
    if (auto* ui = Core::ServiceLocator::Get<GameFieldUIController>()) ui->ShowHint(_hintKey, _iconPath);
    co_await Engine::WaitForGameSeconds{SecondsShow};
    if (!_isShowHint) co_return;
    if (auto* ui = Core::ServiceLocator::Get<GameFieldUIController>()) ui->HideHint();
}

void ZoomOutButton::SetState(bool isMaxZoom) {
    _isMaxZoom = isMaxZoom;
    SetShown(MinZoomObj, !isMaxZoom);
    SetShown(MaxZoomObj, isMaxZoom);
}

void ZoomOutButton::Fade(bool in) {
    // Zoom events can repeat the same side of the limit many times; only a change of side may
    // start a tween, or the fade would restart with each event.
    if (_isShow == in) return;
    _isShow = in;
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // A fade still running is stopped first, so that two tweens do not pull the same alpha in
    // opposite directions.
    OwnerLoop().Tweens().KillByTarget(*group);
    Engine::Tweens::Fade(*group, in ? 1.0f : 0.0f, AnimationDuration);
}

Engine::Vector2 ZoomOutButton::CameraPosition() const {
    const CameraController* controller = _cameraController.Get();
    if (!controller) return {};
    const Engine::Vector3 position = CameraPositionOf(*controller);
    return {position.x, position.y};
}

void ZoomOutButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    CameraController* controller = _cameraController.Get();
    if (!controller) return;
    if (!IsUseMinMaxZoom) {
        controller->ToStartView(true);
        return;
    }
    if (_isMaxZoom) {
        // Position and zoom are read before ToStartView is called, since afterwards the camera may
        // already be on its way home and the close-up would be lost.
        _lastPos = CameraPosition();
        _currentZoom = controller->GetEndZoom();
        controller->ToStartView(true);
        // Each branch sets the state it started from; the change comes from OnZoom, which sets
        // true above zoom 1 and false at 1 or below as events arrive.
        SetState(true);
    } else {
        controller->ToZoom(_currentZoom, true);
        controller->ToPosition(_lastPos, true);
        SetState(false);
    }
}

// ---- GameFieldZoomButton ----

void GameFieldZoomButton::Start() {
    Core::ServiceLocator::ResolveServicesInComponent(*this, false);
    ButtonClickListener::Start();
    CameraController* controller = _cameraController.Get();
    if (controller) _zoomSubscription = controller->ZoomEvent().Subscribe([this](float zoom) { OnZoom(zoom); });
    _moveToLastPose = false;
    // Before any zoom-out there is no saved close-up, so the first zoom-in goes to _startZoom, and
    // with _moveToLastPose false it leaves the position alone.
    _lastZoom = _startZoom;
    const Engine::Vector2 home = controller ? controller->GetZeroPos() : Engine::Vector2{};
    _lastPos = {home.x, home.y, 0.0f};
    _zooming = false;
    SetShown(_zoomOutIcon, false);
}

void GameFieldZoomButton::OnDestroy() {
    if (CameraController* controller = _cameraController.Get()) controller->ZoomEvent().Unsubscribe(_zoomSubscription);
    _zoomSubscription = 0;
    ButtonClickListener::OnDestroy();
}

void GameFieldZoomButton::OnZoom(float zoom) {
    // The two conditions are opposites, so a zoom event never leaves both icons on. This matters
    // beyond looks, because OnButtonClick chooses its direction from the zoom-in icon.
    SetShown(_zoomOutIcon, zoom > _zoomOutZoom);
    SetShown(_zoomInIcon, zoom <= _zoomOutZoom);
    // A zoom this button did not start is the player's: the saved position no longer applies.
    if (!_zooming) _moveToLastPose = false;
}

bool GameFieldZoomButton::ZoomInIconShown() const {
    const Engine::SceneObject* icon = _zoomInIcon.Get();
    return icon && icon->ActiveSelf();
}

void GameFieldZoomButton::OnButtonClick() {
    ButtonClickListener::OnButtonClick();
    if (ZoomInIconShown()) {
        ZoomIn();
    } else {
        ZoomOut();
    }
}

void GameFieldZoomButton::ZoomIn() {
    CameraController* controller = _cameraController.Get();
    if (!controller) return;
    _zooming = true;
    // The callback may run after the button is gone, so it holds a Ref that it can test instead of
    // a bare this.
    Engine::Ref<GameFieldZoomButton> self(*this);
    controller->ToZoom(_lastZoom, true, [self] {
        if (self) self->_zooming = false;
    });
    if (_moveToLastPose) controller->ToPosition({_lastPos.x, _lastPos.y}, true);
}

void GameFieldZoomButton::ZoomOut() {
    CameraController* controller = _cameraController.Get();
    if (!controller) return;
    _lastPos = CameraPositionOf(*controller);
    _lastZoom = controller->GetEndZoom();
    // Both flags are set before ToZoom, because a zoom event that arrives while _zooming is false
    // clears _moveToLastPose. Example: leaving an end zoom of 6 saves 6 and the position, and the
    // next click restores both. If the player zooms in between, a zoom-in from this button still
    // goes to 6 but no longer moves the camera.
    _moveToLastPose = true;
    _zooming = true;
    Engine::Ref<GameFieldZoomButton> self(*this);
    controller->ToZoom(1.0f, true, [self] {
        if (self) self->_zooming = false;
    });
    controller->ToPosition(controller->GetZeroPos(), true);
}

}  // namespace Tintora::Coloring
