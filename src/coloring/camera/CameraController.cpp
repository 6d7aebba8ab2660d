/*
 * Turns pointer events into a map of fingers, passes touches and frames to four behaviours, and
 * offers zoom, move and start-view calls to other code. Start adds the behaviours and launches a
 * routine that, one frame later, places the camera and gives them this object and the shared touch
 * map. They report back through callbacks that raise this object's events, and the border
 * behaviour's clamp comes back in through ToPosition. The start view is worked out from the
 * current screen and the optional fit whenever it is needed, so it is not stored.
 */
#include "coloring/camera/CameraController.h"

#include <cmath>

#include "coloring/camera/CameraBorderBehavior.h"
#include "coloring/camera/CameraMoveBehavior.h"
#include "coloring/camera/CameraTapBehavior.h"
#include "coloring/camera/CameraZoomBehaviors.h"
#include "core/screen/ScreenUtility.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"

namespace Tintora::Coloring {
namespace {

// A camera within this share of its start size of the start view still shows it.
constexpr float StartViewTolerance = 1e-3f;

}  // namespace

// ---- set-up ----

void CameraController::Awake() {
    Core::ServiceLocator::Bind<CameraController>(this);
    Core::ServiceLocator::Bind<ICameraController>(this);
    Core::ServiceLocator::Bind<ICameraTapSource>(this);
    Core::ServiceLocator::Bind<ICameraZoomSource>(this);
}

void CameraController::Start() {
    _screenChangeSubscription = Core::ScreenUtility::SubscribeToScreenChangeEvent([this] { Init(); });
    // The behaviours must be in the list before Init, whose routine walks it.
    AddBehaviors();
    Init();
    _changeCanMoveModeEvent.Raise(true);
}

void CameraController::AddBehaviors() {
    Engine::SceneObject& object = GameObject();
    BaseZoomCameraBehavior* zoom = nullptr;
    if (IsMobilePlatform() || (Engine::Log::IsEditorRun() && _debugMobileEmulation)) {
        zoom = &object.AddComponent<CameraZoomMobileBehavior>();
    } else {
        zoom = &object.AddComponent<CameraZoomDesktopBehavior>();
    }
    auto& move = object.AddComponent<CameraMoveBehavior>();
    auto& tap = object.AddComponent<CameraTapBehavior>();
    auto& border = object.AddComponent<CameraBorderBehavior>();
    // The callbacks lead into the controller's events, which is how a zoom reported by one
    // behaviour reaches the border behaviour, a subscriber of the zoom event.
    zoom->SetZoomCallback([this](float value) { _zoomEvent.Raise(value); });
    move.SetMoveCallback([this](Engine::Vector2 position) { _moveEvent.Raise(position); });
    tap.SetTapCallback([this](Engine::Vector2 position) { _tapEvent.Raise(position); });
    // This order is the order of dispatch for set-up, frames and touches. The border comes last,
    // so on a lift it clamps after the zoom and move behaviours have had their turn.
    _controllers = {{CameraControllerType::ZOOM, zoom},
                    {CameraControllerType::MOVE, &move},
                    {CameraControllerType::TAP, &tap},
                    {CameraControllerType::BORDER, &border}};
}

void CameraController::Init() {
    // Stopping a routine that is still waiting means two screen changes in quick succession end in
    // one set-up.
    StopRoutine("Setup");
    StartRoutine("Setup", SetupRoutine());
}

Engine::Routine CameraController::SetupRoutine() {
    co_await Engine::WaitForNextFrame{};
    if (!_camera) _camera = Engine::Camera::Main();
    // Runs before the behaviours' Init, so at the first set-up they find the camera already at its
    // start view and the border's bounds set.
    if (Behavior(CameraControllerType::BORDER)) CheckOrientation();
    for (const Registered& entry : _controllers) {
        if (BaseCameraBehavior* behavior = entry.behavior.Get()) behavior->Init(*this, _touches);
    }
    // From here on SetFit may animate, as the behaviours have been initialised.
    _setUp = true;
}

void CameraController::Update() {
    for (const Registered& entry : _controllers) {
        if (BaseCameraBehavior* behavior = entry.behavior.Get()) behavior->FrameStep();
    }
    if (_camera) CheckOrientation();
}

void CameraController::OnDestroy() {
    Core::ScreenUtility::UnsubscribeToScreenChangeEvent(_screenChangeSubscription);
    _screenChangeSubscription = 0;
    // Lets the behaviours unsubscribe while this object's events still exist.
    for (const Registered& entry : _controllers) {
        if (BaseCameraBehavior* behavior = entry.behavior.Get()) behavior->Clear();
    }
}

// ---- orientation ----

Engine::Vector2 CameraController::ScreenSize() const {
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

float CameraController::ScreenAspect() const {
    const Engine::Vector2 size = ScreenSize();
    // 1920 x 1080 gives about 1.78 and 1080 x 1920 about 0.56. A screen without height gives 0,
    // which counts as not wide, and so does an exact square.
    return size.y > 0.0f ? size.x / size.y : 0.0f;
}

bool CameraController::IsWideScreen() const { return ScreenAspect() > 1.0f; }

bool CameraController::IsMobilePlatform() const {
    const std::string& platform = OwnerLoop().Render().GetScreen().Profile().platform;
    return platform == "Android" || platform == "iOS";
}

float CameraController::ConfiguredStartSize() const {
    // A wide screen takes one size on any device; tablets and phones differ only on the others.
    if (IsWideScreen()) return _startCameraSizePortair;
    return Core::ScreenUtility::IsTablet() ? _startCameraSizeLandTab : _startCameraSizeLandMob;
}

// The configured size is an input to the fit, not an alternative to it: with a fit set,
// FitStartView derives the final size from it and the screen.
float CameraController::GetStartCameraOrthographicSize() const {
    const float configured = ConfiguredStartSize();
    return _fit ? FitStartView(*_fit, ScreenSize(), configured).size : configured;
}

Engine::Vector2 CameraController::GetZeroPos() const {
    if (!_fit) return IsWideScreen() ? _zeroPosPort : _zeroPosLand;
    return FitStartView(*_fit, ScreenSize(), ConfiguredStartSize()).position;
}

void CameraController::CheckOrientation() {
    const float aspect = ScreenAspect();
    // Exact comparison works because the same pixel sizes give the same quotient. Going from 1920
    // x 1080 to 1280 x 720 keeps the aspect and leaves the view alone, while a rotation changes it
    // and drops the user's zoom and pan.
    if (aspect == _screanCoef) return;
    _screanCoef = aspect;
    PlaceAtStartView();
}

void CameraController::PlaceAtStartView() {
    Engine::Camera* camera = TargetCamera();
    if (!camera) return;
    camera->SetOrthographicSize(GetStartCameraOrthographicSize());
    Engine::Vector3& position = camera->GameObject().GetTransform().position;
    const Engine::Vector2 home = GetZeroPos();
    // Only x and y come from the start view; the camera keeps its depth.
    position = {home.x, home.y, position.z};
    InitBorder();
}

// With the fit's centre at (1, 0) and the start position at (1, -2) the offset is (0, -2), so at
// the start view the camera's y may run from -6 to 2. Without a fit the offset is zero and the
// rectangle stays where it is.
void CameraController::InitBorder() {
    auto* border = dynamic_cast<CameraBorderBehavior*>(Behavior(CameraControllerType::BORDER));
    if (!border) return;
    // At the start view the fit's centre shows at its area's centre; the border keeps that point,
    // not the screen's centre, on the picture.
    border->InitCameraBounds(_fit ? GetZeroPos() - _fit->world.Center() : Engine::Vector2{});
}

// A finger on the screen counts as having left the start view, so a new fit does not pull the
// camera away in mid-gesture. The tolerance grows with the size: at start size 5 the size, x and y
// may each be off by 0.005.
bool CameraController::IsAtStartView() const {
    const Engine::Camera* camera = TargetCamera();
    if (!camera || _touches.Count() > 0) return false;
    const float start = GetStartCameraOrthographicSize();
    const float tolerance = StartViewTolerance * start;
    const Engine::Vector2 home = GetZeroPos();
    const Engine::Vector3& position = camera->GameObject().GetTransform().position;
    return std::abs(camera->OrthographicSize() - start) <= tolerance && std::abs(position.x - home.x) <= tolerance &&
           std::abs(position.y - home.y) <= tolerance;
}

void CameraController::SetFit(const CameraFit& fit, bool animated) {
    // A fit that is refused leaves the previous one in force.
    if (!fit.IsValid()) {
        Engine::Log::Warning("CameraController: a fit without a size is not taken");
        return;
    }
    // Must be read before _fit changes, since the start size and position it compares with are
    // derived from _fit.
    const bool atStartView = IsAtStartView();
    _fit = fit;
    if (BaseZoomCameraBehavior* zoom = ZoomBehavior()) zoom->FitRange();
    InitBorder();
    // A user who has zoomed or panned keeps the present view; only the zoom range and the border
    // follow the new fit.
    if (!atStartView) return;
    // Before the behaviours' Init a programmatic zoom has no range yet: placed at once.
    if (animated && _setUp) {
        ToStartView(true);
        return;
    }
    PlaceAtStartView();
    // The camera's size has changed since the first call, so the range is fitted once more.
    if (BaseZoomCameraBehavior* zoom = ZoomBehavior()) zoom->FitRange();
    // Followers of the camera (the numbers) learn of the new view.
    if (CameraMoveBehavior* move = MoveBehavior()) move->ToPosition(GetZeroPos(), false);
}

// ---- behaviours ----

BaseCameraBehavior* CameraController::Behavior(CameraControllerType type) const {
    // Gives null when the type has not been added yet or its component is gone, which is why the
    // callers test the result.
    for (const Registered& entry : _controllers) {
        if (entry.type == type) return entry.behavior.Get();
    }
    return nullptr;
}

BaseZoomCameraBehavior* CameraController::ZoomBehavior() const {
    return dynamic_cast<BaseZoomCameraBehavior*>(Behavior(CameraControllerType::ZOOM));
}

CameraMoveBehavior* CameraController::MoveBehavior() const {
    return dynamic_cast<CameraMoveBehavior*>(Behavior(CameraControllerType::MOVE));
}

template <class Call>
void CameraController::ForEachAvailable(Call call) {
    for (const Registered& entry : _controllers) {
        BaseCameraBehavior* behavior = entry.behavior.Get();
        // Availability is asked just before each call, so what one behaviour's handler changes can
        // count for the next one in the list.
        if (behavior && behavior->IsAvailable()) call(*behavior);
    }
}

void CameraController::SendTouchBegan() {
    ForEachAvailable([this](BaseCameraBehavior& behavior) { behavior.TouchBegan(_controllDisabled); });
}

void CameraController::SendTouchMoved() {
    ForEachAvailable([this](BaseCameraBehavior& behavior) { behavior.TouchMoved(_controllDisabled); });
}

void CameraController::SendTouchEnded() {
    ForEachAvailable([this](BaseCameraBehavior& behavior) { behavior.TouchEnded(_controllDisabled); });
}

// ---- operations ----

Engine::Camera* CameraController::TargetCamera() const {
    if (Engine::Camera* camera = _camera.Get()) return camera;
    // Covers the time before the set-up routine has stored a camera.
    return Engine::Camera::Main();
}

void CameraController::ToZoom(float zoom, bool animated, std::function<void()> onZoom) {
    // Without a zoom behaviour the request is dropped and onZoom is not called.
    if (BaseZoomCameraBehavior* behavior = ZoomBehavior()) behavior->ToZoom(zoom, animated, std::move(onZoom));
}

void CameraController::ToPosition(Engine::Vector2 position, bool animated) {
    if (CameraMoveBehavior* behavior = MoveBehavior()) behavior->ToPosition(position, animated);
}

float CameraController::GetEndZoom() const {
    const BaseZoomCameraBehavior* behavior = ZoomBehavior();
    // 1 is the zoom of the start view, the same value ToStartView asks for.
    return behavior ? behavior->CurrentZoom() : 1.0f;
}

void CameraController::CheckZoomOut(float currentZoom) {
    // With a minimum of 0.9, a zoom of 0.85 returns to the start view and exactly 0.9 stays.
    if (currentZoom >= _minZoom) return;
    ToStartView(true);
}

void CameraController::ToStartView(bool animated) {
    // Zoom goes first because the border can answer a zoom event with a move of its own; the later
    // ToPosition then has the last word.
    ToZoom(1.0f, animated);
    ToPosition(GetZeroPos(), animated);
}

void CameraController::BlockZoom(bool block) {
    // The flag lives on the behaviour, so a call made before Start has added it has no effect. The
    // same holds for the two move blocks below.
    if (BaseZoomCameraBehavior* behavior = ZoomBehavior()) behavior->IsBlockZoom = block;
}

void CameraController::BlockTouchMove(bool block) {
    if (CameraMoveBehavior* behavior = MoveBehavior()) behavior->IsTouchMoveBlock = block;
}

void CameraController::BlockMove(bool block) {
    if (CameraMoveBehavior* behavior = MoveBehavior()) behavior->IsMoveBlock = block;
}

void CameraController::StopCameraMoveAnimations() {
    if (CameraMoveBehavior* behavior = MoveBehavior()) behavior->StopMoveAnimation();
    // Besides the move behaviour's own animation, this ends tweens that target the camera's
    // object, whoever started them.
    if (Engine::Camera* camera = TargetCamera()) OwnerLoop().Tweens().KillByTarget(camera->GameObject());
}

// ---- touches ----

void CameraController::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    int pointerId = eventData.pointerId;
    if (Engine::Log::IsEditorRun() && OwnerLoop().UserInput().GetKey(Engine::KeyCode::LeftShift)) {
        // In the editor a press with left shift held is stored under the next id, so one mouse can
        // put a second finger beside the first.
        ++pointerId;
        Engine::Log::Warning(EditorMultitouchWarning);
    }
    if (_touches.Set(pointerId, eventData.position)) SendTouchBegan();
    // Judged again with the new finger counted; the handlers may run twice.
    SendTouchBegan();
    _touchStartEvent.Raise(eventData.position);
}

void CameraController::OnDrag(Engine::UI::PointerEventData& eventData) {
    if (_touches.Contains(eventData.pointerId)) {
        // A drag only refreshes a finger that is already down. An unknown id is logged and not
        // added, and the handlers still run with the positions the map holds.
        _touches.Set(eventData.pointerId, eventData.position);
    } else {
        Engine::Log::Error(Engine::Format("Fail refresh touch with id = {0}", eventData.pointerId));
    }
    SendTouchMoved();
    _touchMovedEvent.Raise(eventData.position);
}

void CameraController::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    if (Engine::Log::IsEditorRun()) {
        if (OwnerLoop().UserInput().GetKey(Engine::KeyCode::LeftShift)) {
            Engine::Log::Warning(EditorMultitouchWarning);
            // Returning before the map is touched keeps the simulated finger down, ready for a
            // second one.
            return;
        }
        for (const TouchMap::Entry& entry : _touches.Entries()) _touchEndEvent.Raise(entry.position);
        _touchEndEvent.Raise(eventData.position);
        SendTouchEnded();
        // A plain release in the editor lifts all the simulated fingers together, since one mouse
        // cannot release them one by one.
        _touches.Clear();
        SendTouchBegan();
        return;
    }
    // TouchEnded goes out while the lifted finger is still in the map, so after a two-finger
    // gesture the behaviours are judged with two. Then the finger is removed and TouchBegan lets
    // them start afresh with the one that remains.
    SendTouchEnded();
    if (_touches.Remove(eventData.pointerId)) SendTouchBegan();
    _touchEndEvent.Raise(eventData.position);
}

void CameraController::OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) {
    // Without the threshold, drags are reported from the first small movement, so the camera does
    // not lag and then jump.
    eventData.useDragThreshold = false;
}

}  // namespace Tintora::Coloring
