#pragma once
// Keeps the play field camera's centre inside a fixed rectangle, x and y each in [-4, 4]: after
// a gesture it glides back (animated) when the last finger lifts, and after a zoom with no finger
// down it is put back at once, so a programmatic zoom never leaves the centre outside. A finger
// going down stops the glide.

#include "coloring/camera/BaseCameraBehavior.h"
#include "engine/EventSource.h"
#include "engine/Rect.h"

namespace Tintora::Coloring {

class CameraBorderBehavior : public BaseCameraBehavior {
public:
    static constexpr Engine::Rect DefaultCameraRect{-4.0f, -4.0f, 8.0f, 8.0f};

    // Where the camera's centre must stay; it depends on neither zoom, screen nor picture.
    Engine::Rect CameraRect = DefaultCameraRect;

    // Always available.
    bool IsAvailable() const override { return true; }
    void TouchBegan(bool controlDisabled) override;
    void TouchEnded(bool controlDisabled) override;
    // Also follows the controller's zoom events.
    void Init(CameraController& cameraController, TouchMap& touches) override;
    void Clear() override;

    // Back to the fixed rectangle (the controller's orientation reset).
    void InitCameraBounds() { CameraRect = DefaultCameraRect; }
    // Moves the centre into the rectangle (also when it is inside already).
    void Clamp(bool animated);

private:
    void OnZoom(float zoom);

    Engine::SubscriptionId _zoomSubscription = 0;
};

}  // namespace Tintora::Coloring
