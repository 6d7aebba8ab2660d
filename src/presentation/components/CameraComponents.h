#pragma once
// Components that place and aim cameras: a box kept around an object's children, a perspective
// camera fitted to that box, a camera aimed at a target, and a free debugging camera driven by
// mouse and keys. Angles are degrees; cameras turn by their own Euler angles (Engine::Camera).

#include <memory>
#include <vector>

#include "core/utils/Bounds.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Engine {
class Camera;
class Material;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Tintora::Presentation {

// Keeps an axis-aligned box (aabb) around its object: with _autoBounds the calculated bounds of
// its children (their colliders' boxes, else their renderers'), centred on the object in x and
// z; without, centred on the object with the size it has. _size and _centerShift, when not zero,
// are added to the size and centre remembered at the first Setup that needs them.
class BoundsHelper final : public Engine::Component {
public:
    bool _autoBounds = true;
    Engine::Vector3 _centerShift;
    Engine::Vector3 _size;
    Core::Utils::Bounds aabb;

    void Awake() override;
    void Setup();
    // Clears the remembered values, zeroes the shift and size, and sets _autoBounds.
    void Reset();
    float Width() const;
    float Height() const;

private:
    bool _hasPrevSize = false;
    bool _hasPrevCenter = false;
    Engine::Vector3 _prevSize;
    Engine::Vector3 _prevCenter;
};

// Fits the perspective camera of its object to a BoundsHelper's box when it starts: at the
// straight-line distance it stands from the box centre (measured once when _distance is 0 or
// less), with the field of view _defaultFov; or, with _aspect above 0, only sets the field of
// view that keeps a picture framed for _aspect at the camera's own aspect.
class FitCameraToBounds final : public Engine::Component {
public:
    Engine::Ref<BoundsHelper> Bounds;
    float _distance = 0.0f;
    float _defaultFov = 60.0f;
    float _aspect = 0.0f;

    void Awake() override;
    void Start() override { FitToBounds(); }
    void FitToBounds();
    void Reset() { _distance = 0.0f; }

private:
    Engine::Camera* _camera = nullptr;
};

// After each frame's updates, with a look target: puts the camera's object at _shiftPos and
// either pitches it by _xAngle (_lockLookAt) or turns it to look at the target with _upAxis as
// up, _xAngle then taking the resulting pitch (0..360).
class PerspectiveCameraSetup final : public Engine::Component {
public:
    float _xAngle = 0.0f;
    Engine::Ref<Engine::SceneObject> _lookTarget;
    bool _lockLookAt = false;
    Engine::Vector3 _shiftPos;
    Engine::Vector3 _upAxis{0.0f, 0.0f, 1.0f};

    void LateUpdate() override;
};

// A free camera for debugging, on the object of a camera. After each frame's updates: pan with
// the middle mouse button held, zoom with the wheel along the view, move with W A S D (Left
// Shift doubles the speed), look around with the right button held, and orbit OrbitTarget (or
// the origin) with Left Alt and the left button held. F, in a fixed step, picks the orbit target
// under the mouse and tints its material red for TintSeconds. ShowGUIHelp shows five help lines.
class LikeEditorCamera final : public Engine::Component {
public:
    static constexpr float TintSeconds = 0.2f;
    // The mouse axis per pixel of movement, the engine's mouse sensitivity.
    static constexpr float MouseAxisPerPixel = 0.1f;
    static constexpr Engine::Color TintColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr const char* HelpLines[] = {
        "Zoom:Scroll MouseWheel.",
        "Pan:Press and hold MouseWheel Button and Move.",
        "Orbit:Press Left Alt and hold mouse left button.",
        "Select orbit transform:Press F key in scene to select orbit center.",
        "Movement:Press WASD for move in directions, speed Up with Left Shift.",
    };

    float ZoomFactor = 10.0f;
    float MaxYOrbitLimit = 45.0f;
    float OrbitXSpeed = 50.0f;
    float OrbitYSpeed = 100.0f;
    float LookAroundSpeed = 5.0f;
    float MoveSpeed = 5.0f;
    float PanSpeed = 10.0f;
    float _distanceOrbit = 10.0f;
    bool ShowGUIHelp = false;
    Engine::Ref<Engine::SceneObject> OrbitTarget;

    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    bool IsTinting() const { return _tinting; }

private:
    void Pan(Engine::Vector2 mouseDelta);
    // True while a movement key is held.
    bool MoveByKeys();
    void Zoom(float wheel);
    void LookAround(Engine::Vector2 mouseAxis);
    void Orbit(Engine::Vector2 mouseAxis);
    void PickOrbitTarget();
    void Tint(const std::shared_ptr<Engine::Material>& material);
    void MoveInOwnAxes(Engine::Vector3 local);
    void ApplyRotation();
    void BuildHelp();

    Engine::Camera* _camera = nullptr;
    float _pitch = 0.0f;
    float _yaw = 0.0f;
    bool _orbiting = false;
    bool _tinting = false;
    Engine::Vector2 _lastMouse;
    bool _hasLastMouse = false;
};

}  // namespace Tintora::Presentation
