#pragma once
// The camera controller the field's overlays follow, for tests that move and zoom the camera
// themselves and raise its events by hand.

#include "coloring/ICameraController.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"

namespace Engine {
class Camera;
}

namespace ColoringTests {

class FakeCameraController final : public Engine::Component, public Tintora::Coloring::ICameraController {
public:
    Engine::EventSource<Engine::Vector2>& MoveEvent() override { return move; }
    Engine::EventSource<float>& ZoomEvent() override { return zoom; }
    float MaxZoom() const override { return maxZoom; }
    Engine::Camera* TargetCamera() const override { return camera; }

    Engine::EventSource<Engine::Vector2> move;
    Engine::EventSource<float> zoom;
    float maxZoom = 16.0f;
    Engine::Camera* camera = nullptr;
};

}  // namespace ColoringTests
