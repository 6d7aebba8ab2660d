#pragma once
// Keeps the play field camera's centre inside a rectangle, x and y each in [-4, 4], moved by an
// offset: the one its controller gives for the start view (none until the screen fits the picture
// to a part of the screen), scaled by the camera's size over the start size, as the world's
// distance between the screen's centre and that part's centre is. So at every zoom the part's
// centre can reach each point of the picture and no farther. After a gesture it glides back
// (animated) when the last finger lifts, and after a zoom with no finger down it is put back at
// once, so a programmatic zoom never leaves the centre outside. A finger going down stops the
// glide.

#include "coloring/camera/BaseCameraBehavior.h"
#include "engine/EventSource.h"
#include "engine/Rect.h"

namespace Tintora::Coloring {

class CameraBorderBehavior : public BaseCameraBehavior {
public:
    static constexpr Engine::Rect DefaultCameraRect{-4.0f, -4.0f, 8.0f, 8.0f};

    // Where the camera's centre must stay at the start view without an offset.
    Engine::Rect CameraRect = DefaultCameraRect;

    // Always available.
    bool IsAvailable() const override { return true; }
    void TouchBegan(bool controlDisabled) override;
    void TouchEnded(bool controlDisabled) override;
    // Also follows the controller's zoom events.
    void Init(CameraController& cameraController, TouchMap& touches) override;
    void Clear() override;

    // The default rectangle, moved by `startOffset` at the start view (the controller's
    // orientation reset and fit).
    void InitCameraBounds(Engine::Vector2 startOffset = {}) {
        CameraRect = DefaultCameraRect;
        _startOffset = startOffset;
    }
    // Moves the centre into the rectangle (also when it is inside already).
    void Clamp(bool animated);

private:
    void OnZoom(float zoom);

    Engine::SubscriptionId _zoomSubscription = 0;
    Engine::Vector2 _startOffset;
};

}  // namespace Tintora::Coloring
