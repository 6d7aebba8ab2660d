/*
 * Moves, turns and fits scene objects by writing straight into their transforms. ScreenAdjust
 * works once, when it starts, while the other components work out a fresh step from the current
 * transform in each Update. Little is carried between frames: the transform itself, and for the
 * tilt drift the position and reading taken in Start. A follower whose target reference is empty
 * skips the part of the work that needs it.
 */
#include "presentation/components/MotionComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/LoopServices.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewRotation.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "platform/sensors/Accelerometer.h"

namespace Tintora::Presentation {
namespace {

constexpr float HalfTurn = 180.0f;
constexpr float FullTurn = 360.0f;

// The angle brought into -180..180.
float WrappedAngle(float degrees) {
    // fmod keeps the sign of its first operand, so a negative sum needs a full turn added before
    // the half turn comes off. For -350: -170 stays -170, becomes 190, and the result is 10. An
    // input of 180 comes out as -180.
    float wrapped = std::fmod(degrees + HalfTurn, FullTurn);
    if (wrapped < 0.0f) wrapped += FullTurn;
    return wrapped - HalfTurn;
}

}  // namespace

void ScreenAdjust::Start() {
    Engine::Camera* camera = GameObject().GetComponent<Engine::Camera>();
    if (!camera) return;
    const Engine::Screen& screen = OwnerLoop().Render().GetScreen();
    Adjust(*camera, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
}

void ScreenAdjust::Adjust(Engine::Camera& camera, float screenWidth, float screenHeight) {
    // Each of these is a divisor below, so a zero or negative one leaves the camera as it was.
    if (TargetHeight <= 0.0f || screenHeight <= 0.0f || PixelsPerUnit <= 0.0f) return;
    const float targetAspect = TargetWidth / TargetHeight;
    const float screenAspect = screenWidth / screenHeight;
    // A 1536 x 1152 screen has aspect 1.333 against a target of 1.778, so 100 pixels per unit
    // become 75 and the size grows from 5.4 to 7.2. A wider screen skips this and shows more at
    // the sides.
    if (targetAspect > screenAspect) PixelsPerUnit = PixelsPerUnit / (targetAspect / screenAspect);
    camera.SetOrthographicSize(TargetHeight / PixelsPerUnit * 0.5f);
}

void FollowTarget::Update() {
    const Engine::SceneObject* followed = target.Get();
    if (!followed) return;
    Engine::Vector3& position = GameObject().GetTransform().position;
    const Engine::Vector3& to = followed->GetTransform().position;
    // An axis that is not followed gets its own coordinate as destination, so the blend below
    // moves it by zero.
    const Engine::Vector3 destination{FollowX ? to.x : position.x, FollowY ? to.y : position.y,
                                      FollowZ ? to.z : position.z};
    // Handled apart because lerpTime is a divisor further down.
    if (lerpTime <= 0.0f) {
        position = destination;
        return;
    }
    const Engine::Time& time = OwnerLoop().FrameTime();
    // The flag picks the unscaled (real-time) step, as its name says.
    const double step = unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    // The share is of the way still left, so the approach slows down and does not end after
    // lerpTime: a 0.02 s step with lerpTime 0.5 covers 4 percent. The upper clamp keeps a long
    // frame from overshooting.
    const float t = std::clamp(static_cast<float>(step) / lerpTime, 0.0f, 1.0f);
    position = {position.x + (destination.x - position.x) * t, position.y + (destination.y - position.y) * t,
                position.z + (destination.z - position.z) * t};
}

void FollowRotationToTarget::Update() {
    Engine::Transform& transform = GameObject().GetTransform();
    if (const Engine::SceneObject* follow = targetPosition.Get()) transform.position = follow->GetTransform().position;
    const Engine::SceneObject* heading = targetRotation.Get();
    if (!heading) return;
    // Wrapping picks the shorter way round: from 10 to a heading of 350 the raw 340 becomes -20.
    const float difference = WrappedAngle(heading->GetTransform().rotationZ - transform.rotationZ);
    // Within the snap angle the rotation stays where it is; it is not set to the heading.
    if (std::abs(difference) <= angleSnap) return;
    const float step = static_cast<float>(OwnerLoop().FrameTime().DeltaTime());
    transform.rotationZ += difference * speed * step;
}

void Rotator::Update() {
    const Engine::Time& time = OwnerLoop().FrameTime();
    const double step = unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    GameObject().GetTransform().rotationZ += zspeed * static_cast<float>(step);
}

Engine::Vector3 ParallaxGyroscope::Position() const {
    const Engine::SceneObject& object = GameObject();
    if (!_inCanvas) return object.GetTransform().position;
    const Engine::Vector2 anchored = object.GetRectTransform().anchoredPosition;
    return {anchored.x, anchored.y, object.GetTransform().position.z};
}

void ParallaxGyroscope::SetPosition(Engine::Vector3 position) {
    Engine::SceneObject& object = GameObject();
    if (_inCanvas) {
        object.GetRectTransform().anchoredPosition = {position.x, position.y};
        return;
    }
    object.GetTransform().position = position;
}

void ParallaxGyroscope::Start() {
    // Must come before Position(), which chooses between anchored and transform coordinates by
    // this flag.
    _inCanvas = GameObject().GetComponentInParent<Engine::UI::Canvas>(true) != nullptr;
    _startPosition = Position();
    _startReading = Core::Platform::CurrentAccelerometer().Acceleration();
}

void ParallaxGyroscope::Update() {
    const Engine::Vector3 reading = Core::Platform::CurrentAccelerometer().Acceleration();
    // std::clamp needs a lower bound no greater than the upper one, so the limits must not be
    // negative.
    const float tiltX = std::clamp(reading.x - _startReading.x, -_limitX, _limitX);
    const float tiltY = std::clamp(reading.y - _startReading.y, -_limitY, _limitY);
    const Engine::Vector3 target{_startPosition.x - _multyplierX * tiltX, _startPosition.y - _multyplierY * tiltY,
                                 _startPosition.z};
    const Engine::Vector3 position = Position();
    const Engine::Vector3 remaining = target - position;
    if (Engine::Length(remaining) <= _minAcceleration) return;
    const float step = static_cast<float>(OwnerLoop().FrameTime().UnscaledDeltaTime());
    SetPosition(position + remaining * (_speed * step));
}

}  // namespace Tintora::Presentation
