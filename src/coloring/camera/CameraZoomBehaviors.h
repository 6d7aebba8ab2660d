#pragma once
// The zoom behaviours of the play field's camera. Zoom is start size / orthographic size, so 1 is
// the start view. Every change of size goes through ChangeOrtho, which keeps the size inside the
// range computed at Init, moves the camera so the world point at the centre stays near its place
// on screen, and reports the new zoom (the controller raises ZoomEvent).
//
// - CameraZoomMobileBehavior: the pinch of two fingers, which also pans with them.
// - CameraZoomDesktopBehavior: the mouse wheel about the pointer, in its per-frame step, not while
//   a popup is open; and the pinch as well, since the desktop's input plays a second finger
//   mirrored around the screen's centre while Left Shift is held with the mouse down.

#include <functional>

#include "coloring/camera/BaseCameraBehavior.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"

namespace Tintora::UI {
class IPopupsManager;
}

namespace Tintora::Coloring {

class BaseZoomCameraBehavior : public BaseCameraBehavior {
public:
    using ZoomCallback = std::function<void(float)>;

    bool IsBlockZoom = false;

    void SetZoomCallback(ZoomCallback callback) { _callbackZoomChange = std::move(callback); }
    // Zoom 1 and the allowed size range of the orientation now in force.
    void Init(CameraController& cameraController, TouchMap& touches) override;
    // The range of the controller's start size now in force, and the zoom of the camera's size
    // against it; the camera is not touched. Nothing before Init.
    void FitRange();

    // Sets the size, clamped to the range (the lower bound wins over an empty range), about the
    // world point centre. Nothing while IsBlockZoom.
    void ChangeOrtho(float size, Engine::Vector3 centre);
    // Zooms about the world origin; onZoom runs when the zoom is done (an animation stopped by a
    // later call never runs it).
    void ToZoom(float zoom, bool animated, std::function<void()> onZoom);
    void StopZoomAnimation();

    float CurrentZoom() const { return _currentZoom; }
    float MinOrtho() const { return _minOrtho; }
    float MaxOrtho() const { return _maxOrtho; }

protected:
    // The camera's orthographic size; 0 without a camera.
    float CurrentSize() const;
    void SetRange(const CameraController& cameraController);

    ZoomCallback _callbackZoomChange;
    float _minOrtho = 0.0f;
    float _maxOrtho = 0.0f;
    Engine::Tween _zoomTweener;
    float _currentZoom = 1.0f;
    bool _isEnd = true;
};

class CameraZoomMobileBehavior : public BaseZoomCameraBehavior {
public:
    // Exactly two fingers down.
    bool IsAvailable() const override;
    void TouchBegan(bool controlDisabled) override;
    void TouchMoved(bool controlDisabled) override;
    void TouchEnded(bool controlDisabled) override;

protected:
    // The world distance of the first two fingers and the world centre of all fingers.
    void Measure(float& distance, Engine::Vector3& centre) const;

    float _distance = 0.0f;
    Engine::Vector3 _center;
};

class CameraZoomDesktopBehavior : public CameraZoomMobileBehavior {
public:
    void Awake() override;
    void FrameStep() override;

    Engine::Ref<UI::IPopupsManager> Popups;
};

}  // namespace Tintora::Coloring
