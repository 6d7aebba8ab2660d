#pragma once
// Components that fit a camera or move an object every frame. Angles are degrees; the game-time
// step is the frame time scaled by the time scale, the real-time step the unscaled one. Objects
// here turn only about the z axis (the engine's one rotation), which is their heading.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace Engine {
class Camera;
}

namespace Tintora::Presentation {

// Fits the orthographic camera of its object, when it starts, to keep the whole target width in
// view: a screen narrower than the target aspect lowers PixelsPerUnit by the ratio of the two
// aspects (stored back), and the orthographic size becomes TargetHeight / PixelsPerUnit / 2.
class ScreenAdjust final : public Engine::Component {
public:
    float TargetWidth = 1920.0f;
    float TargetHeight = 1080.0f;
    float PixelsPerUnit = 100.0f;

    void Start() override;
    // The same for a given screen size.
    void Adjust(Engine::Camera& camera, float screenWidth, float screenHeight);
};

// Moves to the target's position on the followed axes (keeping its own on the others): at once,
// or with lerpTime above 0 a share step / lerpTime of the way each frame (the real-time step
// with unscaledTime, the game-time step without).
class FollowTarget final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> target;
    float lerpTime = 0.0f;
    bool unscaledTime = false;
    bool FollowX = true;
    bool FollowY = true;
    bool FollowZ = true;

    void Update() override;
};

// Copies the position of targetPosition; turns towards the heading of targetRotation by
// difference x speed x game-time step each frame while the difference exceeds angleSnap.
class FollowRotationToTarget final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> targetPosition;
    Engine::Ref<Engine::SceneObject> targetRotation;
    float angleSnap = 30.0f;
    float speed = 5.0f;

    void Update() override;
};

// Spins about z by zspeed degrees a second (the real-time step with unscaledTime, else the
// game-time step).
class Rotator final : public Engine::Component {
public:
    float zspeed = 0.0f;
    bool unscaledTime = false;

    void Update() override;
};

// Drifts its object against the device's tilt: when it starts it remembers its position p0 and
// the accelerometer reading a0; every frame it heads for p0 less the change of reading since
// then (each axis clamped to its limit, times its multiplier), by the remaining way x _speed x
// the real-time step, while it is farther than _minAcceleration from there. An element of a
// canvas drifts by its anchored position (canvas units), anything else by its position.
class ParallaxGyroscope final : public Engine::Component {
public:
    float _speed = 0.5f;
    float _multyplierX = 1.0f;
    float _multyplierY = 1.0f;
    float _limitX = 0.25f;
    float _limitY = 0.25f;
    float _minAcceleration = 0.1f;

    void Start() override;
    void Update() override;

private:
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);

    Engine::Vector3 _startPosition;
    Engine::Vector3 _startReading;
    bool _inCanvas = false;
};

}  // namespace Tintora::Presentation
