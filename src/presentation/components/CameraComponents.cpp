/*
 * Places and turns cameras, and measures the box that one of them is fitted to. FitCameraToBounds
 * reads the aabb that BoundsHelper::Setup computed, so the box has to be set up before the fit.
 * The free camera keeps its pitch and yaw as the source of its rotation: LateUpdate turns input
 * into moves and turns, while FixedUpdate picks a new orbit target. Both depend on the orbiting
 * flag, which LateUpdate refreshes from the Alt key.
 */
#include "presentation/components/CameraComponents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/utils/CameraExtensions.h"
#include "core/utils/EngineObjectExtensions.h"
#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/TimedCalls.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"
#include "engine/render/ViewRotation.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformSpace.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"

namespace Tintora::Presentation {
namespace {

constexpr float FullTurn = 360.0f;
// Orbit speeds are per mouse axis unit and this share of a second.
constexpr float OrbitStep = 0.02f;
constexpr int MiddleButton = 2;
constexpr int RightButton = 1;
constexpr int LeftButton = 0;
constexpr const char* ColorProperty = "_Color";

// The help lines' layout, in canvas units from the top-left corner.
constexpr float HelpLeft = 10.0f;
constexpr float HelpFirstTop = 10.0f;
constexpr float HelpLineStep = 20.0f;
constexpr float HelpLineHeight = 20.0f;
constexpr float HelpFirstWidth = 400.0f;
constexpr float HelpWidth = 500.0f;
constexpr int HelpFontSize = 14;
// Above the scene's own canvases.
constexpr int HelpCanvasOrder = 1000;

bool IsZero(Engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// std::fmod keeps the sign of its input, so negative remainders need one more turn: -30 stays -30
// and becomes 330, while 750 becomes 30.
float Degrees0To360(float degrees) {
    const float wrapped = std::fmod(degrees, FullTurn);
    return wrapped < 0.0f ? wrapped + FullTurn : wrapped;
}

}  // namespace

// ---- BoundsHelper ----

void BoundsHelper::Awake() {
    _hasPrevSize = false;
    _hasPrevCenter = false;
    Setup();
}

// Can be called repeatedly without the adjustments piling up, because they are added to remembered
// values and not to the last result. With _autoBounds off, a size of 2 and a _size of 1, each call
// gives 3; adding to aabb.size directly would give 3, then 4. Once remembered, the base size and
// centre stay fixed until Awake or Reset clears them, even if the children or the object change.
void BoundsHelper::Setup() {
    const Engine::Vector3 position = Engine::WorldPosition(GameObject());
    if (_autoBounds) {
        aabb = Core::Utils::GetCalculatedBounds(GameObject());
        aabb.center = {position.x, aabb.center.y, position.z};
    } else {
        aabb.center = position;
    }
    if (!IsZero(_size)) {
        if (!_hasPrevSize) {
            _prevSize = aabb.size;
            _hasPrevSize = true;
        }
        aabb.size = _prevSize + _size;
    }
    if (!IsZero(_centerShift)) {
        if (!_hasPrevCenter) {
            _prevCenter = aabb.center;
            _hasPrevCenter = true;
        }
        aabb.center = _prevCenter + _centerShift;
    }
}

// Leaves aabb as it is; the box changes only at the next Setup.
void BoundsHelper::Reset() {
    _hasPrevSize = false;
    _hasPrevCenter = false;
    _centerShift = {};
    _size = {};
    _autoBounds = true;
}

// A negative _size can push the box size below zero, so the magnitude is returned: a size of 2
// with a _size of -3 is stored as -1 and reported as 1.
float BoundsHelper::Width() const { return std::abs(aabb.size.x); }
float BoundsHelper::Height() const { return std::abs(aabb.size.y); }

// ---- FitCameraToBounds ----

void FitCameraToBounds::Awake() { _camera = GameObject().GetComponent<Engine::Camera>(); }

void FitCameraToBounds::FitToBounds() {
    const BoundsHelper* box = Bounds.Get();
    if (!box || !_camera) return;
    // The measured value is stored, so later fits reuse it even if the camera has moved. Reset
    // puts it back to 0, which makes the next fit measure again.
    if (_distance <= 0.0f) _distance = Engine::Length(Engine::WorldPosition(GameObject()) - box->aabb.center);
    // This branch doesn't use the box's dimensions, yet the check above still requires a box to be
    // assigned.
    if (_aspect > 0.0f) {
        Core::Utils::CalcFOV(*_camera, _defaultFov, _aspect);
        return;
    }
    _camera->SetFieldOfView(_defaultFov);
    Core::Utils::FitPerspective(*_camera, _distance, box->aabb);
}

// ---- PerspectiveCameraSetup ----

void PerspectiveCameraSetup::LateUpdate() {
    const Engine::SceneObject* target = _lookTarget.Get();
    Engine::Camera* camera = GameObject().GetComponent<Engine::Camera>();
    if (!target || !camera) return;
    Engine::SetWorldPosition(GameObject(), _shiftPos);
    // While locked, yaw and roll are held at 0. Since the unlocked branch stores its pitch in
    // _xAngle, switching the lock on later keeps the last pitch.
    if (_lockLookAt) {
        camera->SetEulerAngles({_xAngle, 0.0f, 0.0f});
        return;
    }
    // Measured from _shiftPos, where the object has just been put, so the aim matches this frame's
    // position.
    const Engine::Vector3 toTarget = Engine::WorldPosition(*target) - _shiftPos;
    const Engine::Vector3 euler = Engine::LookRotationEuler(toTarget, _upAxis);
    camera->SetEulerAngles(euler);
    _xAngle = Degrees0To360(euler.x);
}

// ---- LikeEditorCamera ----

void LikeEditorCamera::Start() {
    _camera = GameObject().GetComponent<Engine::Camera>();
    if (_camera) {
        // Starting from the camera's present angles keeps the first look or orbit from snapping
        // the view to zero pitch and yaw.
        const Engine::Vector3 euler = _camera->EulerAngles();
        _pitch = euler.x;
        _yaw = euler.y;
    }
    if (ShowGUIHelp) BuildHelp();
}

void LikeEditorCamera::LateUpdate() {
    if (!_camera) return;
    const Engine::Input& input = OwnerLoop().UserInput();
    const Engine::Vector2 mouse = input.MousePosition();
    // The first frame has no earlier position to compare with; without the flag, the distance from
    // the screen's origin would count as one large movement.
    const Engine::Vector2 delta = _hasLastMouse ? mouse - _lastMouse : Engine::Vector2::Zero();
    _lastMouse = mouse;
    _hasLastMouse = true;
    const Engine::Vector2 mouseAxis = delta * MouseAxisPerPixel;

    // Must be set before MoveByKeys, which reads it. FixedUpdate sees the value left by the latest
    // LateUpdate.
    _orbiting = input.GetKey(Engine::KeyCode::LeftAlt);
    const bool moving = MoveByKeys();
    // Held movement keys take precedence over panning, even with Alt down, when they don't move
    // the camera.
    if (!moving && input.GetMouseButton(MiddleButton)) Pan(delta);
    if (!_orbiting) Zoom(input.MouseScrollDelta().y);
    if (!_orbiting && input.GetMouseButton(RightButton)) LookAround(mouseAxis);
    if (_orbiting && input.GetMouseButton(LeftButton)) Orbit(mouseAxis);
}

bool LikeEditorCamera::MoveByKeys() {
    const Engine::Input& input = OwnerLoop().UserInput();
    struct KeyMove {
        Engine::KeyCode key;
        Engine::Vector3 direction;
    };
    // A later key of this order replaces an earlier one.
    const KeyMove moves[] = {{Engine::KeyCode::W, {0.0f, 0.0f, 1.0f}},
                             {Engine::KeyCode::S, {0.0f, 0.0f, -1.0f}},
                             {Engine::KeyCode::A, {-1.0f, 0.0f, 0.0f}},
                             {Engine::KeyCode::D, {1.0f, 0.0f, 0.0f}}};
    bool moving = false;
    Engine::Vector3 velocity;
    for (const KeyMove& move : moves) {
        if (!input.GetKey(move.key)) continue;
        velocity = move.direction * MoveSpeed;
        moving = true;
    }
    // Reports a held key even while orbiting, so the caller still suppresses the pan although
    // nothing moves here.
    if (!moving || _orbiting) return moving;
    float step = static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    if (input.GetKey(Engine::KeyCode::LeftShift)) step *= 2.0f;
    MoveInOwnAxes(velocity * step);
    return true;
}

void LikeEditorCamera::Pan(Engine::Vector2 mouseDelta) {
    const Engine::Input& input = OwnerLoop().UserInput();
    // At least 1, so that a screen size of zero can't cause a division by zero. With a PanSpeed of
    // 10, dragging 192 pixels right on a 1920-wide screen moves the camera 1 unit to its left.
    const float width = static_cast<float>(std::max(1, input.ScreenWidth()));
    const float height = static_cast<float>(std::max(1, input.ScreenHeight()));
    MoveInOwnAxes({-mouseDelta.x / width * PanSpeed, -mouseDelta.y / height * PanSpeed, 0.0f});
}

void LikeEditorCamera::Zoom(float wheel) {
    if (wheel != 0.0f) MoveInOwnAxes({0.0f, 0.0f, wheel * ZoomFactor});
}

// At the default speed, a 20-pixel move is 2 axis units and turns the camera by 10 degrees.
void LikeEditorCamera::LookAround(Engine::Vector2 mouseAxis) {
    _pitch -= mouseAxis.y * LookAroundSpeed;
    _yaw += mouseAxis.x * LookAroundSpeed;
    ApplyRotation();
}

void LikeEditorCamera::Orbit(Engine::Vector2 mouseAxis) {
    const Engine::SceneObject* target = OrbitTarget.Get();
    const Engine::Vector3 center = target ? Engine::WorldPosition(*target) : Engine::Vector3::Zero();
    // Yaw speed grows with the orbit distance, pitch speed doesn't. At the defaults, one axis unit
    // gives 50 * 10 * 0.02 = 10 degrees of yaw but 100 * 0.02 = 2 degrees of pitch.
    _yaw += mouseAxis.x * OrbitXSpeed * _distanceOrbit * OrbitStep;
    _pitch -= mouseAxis.y * OrbitYSpeed * OrbitStep;
    if (_pitch < -FullTurn) _pitch += FullTurn;
    if (_pitch > FullTurn) _pitch -= FullTurn;
    _pitch = std::clamp(_pitch, -MaxYOrbitLimit, MaxYOrbitLimit);
    // The rotation has to be applied first: the next line uses the camera's new direction to step
    // back from the centre by the orbit distance.
    ApplyRotation();
    Engine::SetWorldPosition(GameObject(), center + _camera->TransformDirection({0.0f, 0.0f, -_distanceOrbit}));
}

void LikeEditorCamera::FixedUpdate() {
    // A pick is refused while a tint is showing; otherwise Tint would read the tint colour as the
    // original and restore the material to that.
    if (!_camera || _orbiting || _tinting) return;
    if (OwnerLoop().UserInput().GetKeyDown(Engine::KeyCode::F)) PickOrbitTarget();
}

void LikeEditorCamera::PickOrbitTarget() {
    const Engine::Vector2 mouse = OwnerLoop().UserInput().MousePosition();
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(_camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f}), hit)) return;
    // The orbit centre is the object's own position, not the point that was hit, but the radius is
    // the distance along the ray to that hit.
    OrbitTarget = hit.object;
    _distanceOrbit = hit.distance;
    // Only a material of the renderer's own: the shared default one would tint every sprite.
    if (const Engine::Renderer* renderer = hit.renderer.Get()) Tint(renderer->GetMaterial());
}

void LikeEditorCamera::Tint(const std::shared_ptr<Engine::Material>& material) {
    if (!material || !material->HasProperty(ColorProperty)) return;
    const Engine::Color original = material->GetColor(ColorProperty);
    material->SetColor(ColorProperty, TintColor);
    _tinting = true;
    // The callback shares ownership of the material, so it still exists when its colour is put
    // back. The delay follows the time scale, so slowed game time prolongs both the tint and the
    // block on new picks.
    OwnerLoop().Timers().Schedule(*this, TintSeconds, Engine::TimeMode::Scaled, [this, material, original] {
        material->SetColor(ColorProperty, original);
        _tinting = false;
    });
}

// Takes an offset along the camera's own axes and turns it into world space, which is why zoom
// follows the view and pan slides across it.
void LikeEditorCamera::MoveInOwnAxes(Engine::Vector3 local) {
    Engine::SetWorldPosition(GameObject(), Engine::WorldPosition(GameObject()) + _camera->TransformDirection(local));
}

void LikeEditorCamera::ApplyRotation() { _camera->SetEulerAngles({_pitch, _yaw, 0.0f}); }

void LikeEditorCamera::BuildHelp() {
    Engine::SceneObject& canvas = GameObject().GetScene().CreateObject("Camera Help");
    UI::Build::DisplayCanvas(canvas, HelpCanvasOrder);
    const Engine::Vector2 topLeft{0.0f, 1.0f};
    float top = HelpFirstTop;
    // Tops run 10, 30, 50 and so on; they are negated below because the offset's y axis points up
    // from the top-left anchor.
    for (size_t i = 0; i < std::size(HelpLines); ++i, top += HelpLineStep) {
        const float width = i == 0 ? HelpFirstWidth : HelpWidth;
        Engine::SceneObject& line = UI::Build::Placed(canvas, "Help " + std::to_string(i), topLeft,
                                                      {HelpLeft, -top}, {width, HelpLineHeight});
        // With the pivot in the same corner as the anchor, the offset places the line's top-left
        // corner and not its middle.
        line.GetRectTransform().pivot = topLeft;
        Engine::UI::Text& label =
            UI::Build::Label(line, HelpLines[i], HelpFontSize, UI::Palette::Ink, Engine::TextAnchor::MiddleLeft, true);
        UI::Build::FitOnOneLine(label);
    }
}

}  // namespace Tintora::Presentation
