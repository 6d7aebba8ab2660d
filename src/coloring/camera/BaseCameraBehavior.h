#pragma once
// One behaviour of the play field's camera: zoom, move, tap or border. The camera controller adds
// its behaviours to its own object, hands them its touch map and calls them in a fixed order: a
// touch call only while the behaviour says it is available for the fingers now down, and the
// per-frame step every frame.

#include <cstddef>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace Engine {
class Camera;
}

namespace Tintora::Coloring {

class CameraController;
class TouchMap;

class BaseCameraBehavior : public Engine::Component {
public:
    virtual bool IsAvailable() const = 0;
    virtual void TouchBegan(bool /*controlDisabled*/) {}
    virtual void TouchMoved(bool /*controlDisabled*/) {}
    virtual void TouchEnded(bool /*controlDisabled*/) {}
    // Called by the controller once per frame, before its orientation check.
    virtual void FrameStep() {}
    // Keeps the owner and its touch map; run one frame after the controller starts and again
    // after every screen-size change.
    virtual void Init(CameraController& cameraController, TouchMap& touches);
    // The controller is going: leave what Init subscribed.
    virtual void Clear() {}

protected:
    CameraController* Controller() const { return _cameraController.Get(); }
    // The controller's camera; null before one is known.
    Engine::Camera* TargetCamera() const;
    size_t TouchCount() const;
    // Pixels to world units at the current zoom: a scale by 2 x orthographic size / screen
    // height, no offset.
    Engine::Vector2 ConvertToWorldPoint(Engine::Vector2 position) const;
    // The index-th finger's position in the order they went down; (0, 0) outside the map.
    Engine::Vector2 GetTouchPosition(size_t index) const;

    Engine::Ref<CameraController> _cameraController;
    TouchMap* _touches = nullptr;
};

}  // namespace Tintora::Coloring
