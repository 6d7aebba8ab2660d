#pragma once
// A tutorial view with a dimming background that has a see-through hole (its child "Mask"), a
// highlight graphic and a pointing arrow, and timed operations that fade, move, turn and resize
// them for derived views. A time of exactly 0 applies the end state at once. Places are the
// anchored positions of the elements in their parents, as the UI lays them out.

#include <functional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "progression/tutorial/views/CutOutBackground.h"
#include "progression/tutorial/views/TutorialContentViewObject.h"

namespace Engine::UI {
class Graphic;
}

namespace Tintora::Progression {

class TutorialContentViewWithMaskObject : public TutorialContentViewObject {
public:
    Engine::Ref<CutOutBackground> _maskBG;
    Engine::Ref<Engine::UI::Graphic> _maskObject;
    Engine::Ref<Engine::SceneObject> _arrow;
    Engine::Ref<Engine::SceneObject> _arrowImage;
    float _maskBGAlpha = 0.6f;

protected:
    using OnCompleteAction = std::function<void()>;

    // The background and the highlight to alpha endA, each keeping its colour: at once (without
    // the callback) for a time of 0, else from startA over the time, the callback when the
    // background's fade ends.
    void ChangeMaskAlpha(float startA, float endA, double showTime, OnCompleteAction onComplete = {});
    // The target from startPos to endPos over the time (at once for 0); the callback at the end
    // either way. `loop` has no effect.
    void MoveMaskObject(Engine::SceneObject& target, Engine::Vector3 startPos, Engine::Vector3 endPos, double moveTime,
                        bool loop, OnCompleteAction onComplete = {});
    // The target's turn from startRotation to endRotation (degrees) the shorter way round.
    void RotateMaskObject(Engine::SceneObject& target, float startRotation, float endRotation, double moveTime, bool loop);
    void MoveMask(Engine::Vector3 endPos, Engine::Vector3 startPos, double moveTime, bool loop,
                  OnCompleteAction onMoveEnd = {});
    void MoveMask(Engine::Vector3 endPos, double moveTime, bool loop, OnCompleteAction onMoveEnd = {});
    void MoveArrow(Engine::Vector3 endPos, Engine::Vector3 startPos, double moveTime);
    void MoveArrow(Engine::Vector3 endPos, double moveTime);
    // The highlight's size; nothing when it is that size already (within 0.00001).
    void СhangeMaskSize(Engine::Vector2 newSize, double moveTime);

    Engine::Vector3 _arrowEndPosition;
    Engine::Vector3 _maskEndPosition;
};

}  // namespace Tintora::Progression
