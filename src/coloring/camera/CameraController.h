#pragma once
// The orthographic camera of the colouring screen: its zoom and position. It takes the pointer
// presses, drags and releases that reach the empty area of the play screen (directly or through
// a CameraControllerEventsZone), keeps the fingers that are down, and hands every change to its
// four behaviours in the order zoom, move, tap, border. It reports what happened through its
// events and offers programmatic zoom and move to the hints, the zoom buttons and the completion.
//
// Zoom is start size / orthographic size: 1 is the start view, 2 shows half the width. The start
// size and the home position follow the orientation: a screen wider than high uses
// _startCameraSizePortair and _zeroPosPort, a taller one _startCameraSizeLandTab (tablet) or
// _startCameraSizeLandMob (phone) and _zeroPosLand. Once the screen gives it a fit (the part of
// the screen the picture must show whole in, see CameraFit.h), the start size is the configured
// one or larger where the picture would not show whole in that part, and the home position shows
// the picture's centre at the part's centre; the border stands around the picture as seen from
// there. Positions of touches are screen pixels; camera positions are the camera object's x and y
// (the play field's camera stands at the scene root), its z never changes here.
//
// It binds itself in the service locator under its own class, under ICameraController (what
// the numbers overlay and the background decor follow), and as the source of taps and of
// zooms, when created; the next colouring screen's controller replaces the bindings.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "coloring/ICameraController.h"
#include "coloring/FieldCollaborators.h"
#include "coloring/camera/CameraFit.h"
#include "coloring/camera/TouchMap.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine {
class Camera;
}

namespace Tintora::Coloring {

class BaseCameraBehavior;
class BaseZoomCameraBehavior;
class CameraBorderBehavior;
class CameraMoveBehavior;
class CameraTapBehavior;

enum class CameraControllerType : int32_t { ZOOM = 0, TAP = 1, MOVE = 2, BORDER = 3 };

class CameraController : public Engine::Component,
                         public Core::LocatorMarks,
                         public ICameraController,
                         public Engine::UI::IPointerDownHandler,
                         public Engine::UI::IDragHandler,
                         public Engine::UI::IPointerUpHandler,
                         public Engine::UI::IInitializePotentialDragHandler,
                         public ICameraTapSource,
                         public ICameraZoomSource {
    TINTORA_LOCATOR_CLASS(Tintora::Coloring::CameraController)
public:
    static constexpr const char* EditorMultitouchWarning = "InEditor emulation multitouch enabled (left shift pressed)";

    // ---- scene values ----
    // The controlled camera; empty means the scene's main camera.
    Engine::Ref<Engine::Camera> _camera;
    // In an editor run: the pinch instead of the wheel.
    bool _debugMobileEmulation = false;
    float _desktopScrollSensitivity = 0.1f;
    float _minZoom = 0.5f;
    float _maxZoom = 16.0f;
    float _hintZoom = 8.0f;
    float _minOutZoom = 0.9f;
    bool isUseOutZoom = false;
    float _zoomAnimationDuration = 0.3f;
    float _scalePalainPortair = 8.0f;
    float _startCameraSizePortair = 6.0f;
    float _startCameraSizeLandMob = 9.0f;
    float _startCameraSizeLandTab = 8.0f;
    Engine::Vector2 _zeroPosLand;
    Engine::Vector2 _zeroPosPort;
    // Pixels: a release closer than this to its press is a tap.
    int32_t _screenMoveErrorForTap = 10;
    float _moveAnimationDuration = 0.3f;

    // ---- events ----
    Engine::EventSource<Engine::Vector2>& TouchStartEvent() { return _touchStartEvent; }
    Engine::EventSource<Engine::Vector2>& TouchMovedEvent() { return _touchMovedEvent; }
    Engine::EventSource<Engine::Vector2>& TouchEndEvent() { return _touchEndEvent; }
    // A tap, at its press position.
    Engine::EventSource<Engine::Vector2>& TapEvent() override { return _tapEvent; }
    // The new zoom after every change through the zoom behaviour.
    Engine::EventSource<float>& ZoomEvent() override { return _zoomEvent; }
    // The camera's new (x, y) after every move through the move behaviour.
    Engine::EventSource<Engine::Vector2>& MoveEvent() override { return _moveEvent; }
    // Raised once at start with true.
    Engine::EventSource<bool>& ChangeCanMoveModeEvent() { return _changeCanMoveModeEvent; }

    // ---- operations ----
    // _camera when set, else the scene's main camera.
    Engine::Camera* TargetCamera() const override;
    // Zooms about the world origin; nothing without a zoom behaviour.
    void ToZoom(float zoom, bool animated, std::function<void()> onZoom = {});
    // Nothing without a move behaviour.
    void ToPosition(Engine::Vector2 position, bool animated);
    // The zoom behaviour's zoom; 1 without one.
    float GetEndZoom() const;
    Engine::Vector2 GetZeroPos() const;
    float GetStartCameraOrthographicSize() const;
    // Below _minZoom the view goes back to the start view, animated.
    void CheckZoomOut(float currentZoom);
    // Zoom 1 at the home position, through the zoom and move behaviours (with their events).
    void ToStartView(bool animated);
    // Takes a new fit (an invalid one is refused with a warning). A camera at its start view with
    // no finger down follows it to the new start view, animated or at once; otherwise only the
    // zoom range, the zoom value and the border follow, and the camera stays where the player put
    // it.
    void SetFit(const CameraFit& fit, bool animated);
    const std::optional<CameraFit>& Fit() const { return _fit; }
    // The camera shows the start view: its size and position are the start size and the home
    // position, and no finger is down.
    bool IsAtStartView() const;
    void BlockZoom(bool block);
    void BlockTouchMove(bool block);
    void BlockMove(bool block);
    void BlockControl() { _controllDisabled = true; }
    void UnblockControl() { _controllDisabled = false; }
    // Stops every running animation of the camera's position.
    void StopCameraMoveAnimations();

    // ---- the touch entry points ----
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    // Every movement of a finger counts, so the tap test alone decides what a tap is.
    void OnInitializePotentialDrag(Engine::UI::PointerEventData& eventData) override;

    // ---- configured values ----
    float DesktopScrollSensitivity() const { return _desktopScrollSensitivity; }
    float MinZoom() const override { return _minZoom; }
    float MaxZoom() const override { return _maxZoom; }
    void SetMaxZoom(float zoom) { _maxZoom = zoom; }
    float HintZoom() const { return _hintZoom; }
    void SetHintZoom(float zoom) { _hintZoom = zoom; }
    float MinOutZoom() const { return _minOutZoom; }
    bool IsUseOutZoom() const { return isUseOutZoom; }
    float ZoomAnimationDuration() const { return _zoomAnimationDuration; }
    int32_t ScreenMoveErrorForTap() const { return _screenMoveErrorForTap; }
    float MoveAnimationDuration() const { return _moveAnimationDuration; }
    float ScalePlain() const { return _scalePalainPortair; }
    int TouchesCount() const { return static_cast<int>(_touches.Count()); }

    // The behaviour registered under the type; null when none.
    BaseCameraBehavior* Behavior(CameraControllerType type) const;
    BaseZoomCameraBehavior* ZoomBehavior() const;
    CameraMoveBehavior* MoveBehavior() const;

    void Awake() override;
    void Start() override;
    // The behaviours' per-frame steps, then the orientation check.
    void Update() override;
    void OnDestroy() override;

private:
    struct Registered {
        CameraControllerType type;
        Engine::Ref<BaseCameraBehavior> behavior;
    };

    void AddBehaviors();
    // Runs the set-up routine (again).
    void Init();
    Engine::Routine SetupRoutine();
    // Start size and home position when the aspect ratio changed since the last check; no event.
    void CheckOrientation();
    // The camera at the start size and the home position, the border around them; no event.
    void PlaceAtStartView();
    void InitBorder();
    // The configured start size of the orientation, before any fit.
    float ConfiguredStartSize() const;
    Engine::Vector2 ScreenSize() const;
    float ScreenAspect() const;
    bool IsWideScreen() const;
    bool IsMobilePlatform() const;

    void SendTouchBegan();
    void SendTouchMoved();
    void SendTouchEnded();
    template <class Call>
    void ForEachAvailable(Call call);

    Engine::EventSource<Engine::Vector2> _touchStartEvent;
    Engine::EventSource<Engine::Vector2> _touchMovedEvent;
    Engine::EventSource<Engine::Vector2> _touchEndEvent;
    Engine::EventSource<Engine::Vector2> _tapEvent;
    Engine::EventSource<float> _zoomEvent;
    Engine::EventSource<Engine::Vector2> _moveEvent;
    Engine::EventSource<bool> _changeCanMoveModeEvent;

    std::vector<Registered> _controllers;
    TouchMap _touches;
    bool _controllDisabled = false;
    // The behaviours have had their Init: programmatic zooms keep to a range from then on.
    bool _setUp = false;
    std::optional<CameraFit> _fit;
    float _screanCoef = 0.0f;
    Engine::SubscriptionId _screenChangeSubscription = 0;
};

}  // namespace Tintora::Coloring
