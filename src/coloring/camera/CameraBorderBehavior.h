#pragma once
// Keeps the play field camera's centre inside a rectangle, x and y each in [-4, 4] moved by the
// offset its controller gives (none until the screen fits the picture to a part of it): after a
// gesture it glides back (animated) when the last finger lifts, and after a zoom with no finger
// down it is put back at once, so a programmatic zoom never leaves the centre outside. A finger
// going down stops the glide.

#include "coloring/camera/BaseCameraBehavior.h"
#include "engine/EventSource.h"
#include "engine/Rect.h"

namespace Tintora::Coloring {

class CameraBorderBehavior : public BaseCameraBehavior {
public:
    static constexpr Engine::Rect DefaultCameraRect{-4.0f, -4.0f, 8.0f, 8.0f};

    // Where the camera's centre must stay, at every zoom.
    Engine::Rect CameraRect = DefaultCameraRect;

    // Always available.
    bool IsAvailable() const override { return true; }
    void TouchBegan(bool controlDisabled) override;
    void TouchEnded(bool controlDisabled) override;
    // Also follows the controller's zoom events.
    void Init(CameraController& cameraController, TouchMap& touches) override;
    void Clear() override;

    // The default rectangle moved by `offset` (the controller's orientation reset and fit).
    void InitCameraBounds(Engine::Vector2 offset = {}) {
        CameraRect = {DefaultCameraRect.x + offset.x, DefaultCameraRect.y + offset.y, DefaultCameraRect.width,
                      DefaultCameraRect.height};
    }
    // Moves the centre into the rectangle (also when it is inside already).
    void Clamp(bool animated);

private:
    void OnZoom(float zoom);

    Engine::SubscriptionId _zoomSubscription = 0;
};

}  // namespace Tintora::Coloring
