#pragma once
// The pan of the play field's camera with one finger, and every move of the camera's centre
// (the programmatic ToPosition and the border clamp come through here too). The picture follows
// the finger one to one at the current zoom; there is no inertia.

#include <functional>

#include "coloring/camera/BaseCameraBehavior.h"
#include "engine/tween/Tween.h"

namespace Tintora::Coloring {

class CameraMoveBehavior : public BaseCameraBehavior {
public:
    using MoveCallback = std::function<void(Engine::Vector2)>;

    // Finger panning off.
    bool IsTouchMoveBlock = false;
    // Every move off, programmatic ones and the border clamp included.
    bool IsMoveBlock = false;

    void SetMoveCallback(MoveCallback callback) { _moveCallback = std::move(callback); }

    // Exactly one finger down.
    bool IsAvailable() const override;
    void TouchBegan(bool controlDisabled) override;
    void TouchMoved(bool controlDisabled) override;

    // Moves the camera's centre there (its z kept) and reports the camera's (x, y); animated,
    // it reports every step of the animation.
    void ToPosition(Engine::Vector2 position, bool animated);
    void StopMoveAnimation();

private:
    void ReportPosition() const;

    Engine::Vector2 _prevPosition;
    MoveCallback _moveCallback;
    Engine::Tween _moveTweener;
};

}  // namespace Tintora::Coloring
