#pragma once
// ColoringBackgroundDecor: sizes the colouring screen's decorative background to the screen's
// orientation and keeps the colouring camera's view inside a move zone.
//
// Two frames after it is created, and after every screen-size change while it is active, the
// decor gets the size and scale configured for the orientation (landscape when the screen is
// wider than high); then the zone's corners and the view size are taken again and the camera's
// position is tested. Each move of the camera, and each zoom (which changes the view size), is
// tested too: an edge of the view past an edge of the zone brings the camera back at once. Every
// edge is tested against the position the camera had; when the zone is narrower than the view,
// the left (and bottom) edge wins over the right (and top) one.
//
// Until the first resize has measured the zone, positions are not tested (there is no zone yet
// to keep the camera in).
//
// The zone and the decor are scene objects whose rect data (size and pivot) sit in the world
// at their objects' transforms, in world units.

#include <array>

#include "coloring/ICameraController.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace Engine {
class Camera;
}

namespace Tintora::Coloring {

class ColoringBackgroundDecor : public Engine::Component {
public:
    // Configured.
    Engine::Ref<ICameraController> _cameraController;
    Engine::Ref<Engine::SceneObject> _cameraMoveZone;
    Engine::Ref<Engine::SceneObject> _decorRect;
    Engine::Vector2 _decorSizeVertical{};
    float _decorScaleVertical = 1.0f;
    Engine::Vector2 _decorSizeHorizontal{};
    float _decorScaleHorizontal = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Tests a camera position against the zone and moves the camera back when it left it.
    void OnCameraMove(Engine::Vector2 position);
    void OnZoom(float zoom);
    void OnScreenSizeChanged();

    // Bottom-left, top-left, top-right, bottom-right, in world units.
    const std::array<Engine::Vector3, 4>& MoveZoneCorners() const { return _moveZoneCorners; }
    // Half the width and half the height of the camera's view in world units.
    Engine::Vector2 ScreenSize() const { return _screenSize; }
    bool InZone() const { return _inZone; }

private:
    void RestartResize();
    Engine::Routine ResizeAfterTwoFrames();
    void Resize();
    void RecomputeViewSize();
    void TestCurrentPosition();
    void TakeZoneCorners();

    Engine::Camera* _camera = nullptr;
    std::array<Engine::Vector3, 4> _moveZoneCorners{};
    Engine::Vector2 _screenSize{};
    Engine::Vector3 _cameraPosition{};
    bool _inZone = true;
    bool _zoneMeasured = false;
    Engine::RoutineHandle _resize{};
    Engine::SubscriptionId _moveSubscription = 0;
    Engine::SubscriptionId _zoomSubscription = 0;
    Engine::SubscriptionId _screenSubscription = 0;
};

}  // namespace Tintora::Coloring
