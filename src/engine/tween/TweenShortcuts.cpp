/*
 * Pairs a getter and a setter for one transform or rect field and hands them to the Property,
 * Punch or Shape templates, which bind them to the object and pass the tween to the manager of its
 * loop. The accessors fetch the transform again on every call, so no pointer into the object is
 * kept between frames. Owners that are neither scene objects nor components get their manager from
 * CurrentManager.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/tween/TransformSpace.h"
#include "engine/tween/TweenManager.h"

namespace Engine::Tweens {
namespace {

// Field is a template argument, so the lambdas capture nothing. Value is deduced from end and has
// to suit the field: float for rotationZ, Vector3 for position and scale.
template <auto Field, class Value>
Tween TransformField(SceneObject& object, Value end, double duration) {
    return Property(
        object, [](const SceneObject& o) { return o.GetTransform().*Field; },
        [](SceneObject& o, Value value) { o.GetTransform().*Field = value; }, end, duration);
}

template <auto Field>
Tween RectField(SceneObject& object, Vector2 end, double duration) {
    return Property(
        object, [](const SceneObject& o) { return o.GetRectTransform().*Field; },
        [](SceneObject& o, Vector2 value) { o.GetRectTransform().*Field = value; }, end, duration);
}

Vector3 LocalPositionOf(const SceneObject& object) { return object.GetTransform().position; }
void SetLocalPosition(SceneObject& object, Vector3 value) { object.GetTransform().position = value; }
Vector3 ScaleOf(const SceneObject& object) { return object.GetTransform().scale; }
void SetScale(SceneObject& object, Vector3 value) { object.GetTransform().scale = value; }

}  // namespace

TweenManager* ManagerOf(const SceneObject& object) { return &object.GetScene().OwnerLoop().Tweens(); }

TweenManager* ManagerOf(const Component& component) { return &component.OwnerLoop().Tweens(); }

TweenManager* CurrentManager() {
    Loop* loop = Loop::Current();
    // Shape turns the null into an inactive handle; other callers have to check for it.
    if (!loop) {
        Log::Error("Tween: no loop is running, the tween is not created");
        return nullptr;
    }
    return &loop->Tweens();
}

Tween Move(SceneObject& object, Vector3 end, double duration) {
    return Property(object, &WorldPosition, &SetWorldPosition, end, duration);
}

Tween MoveLocal(SceneObject& object, Vector3 end, double duration) {
    return TransformField<&Transform::position>(object, end, duration);
}

Tween Scale(SceneObject& object, Vector3 end, double duration) {
    return TransformField<&Transform::scale>(object, end, duration);
}

Tween RotateZ(SceneObject& object, float degrees, double duration) {
    return TransformField<&Transform::rotationZ>(object, degrees, duration);
}

Tween PunchScale(SceneObject& object, Vector3 punch, double duration, int vibrato, double elasticity) {
    // With vibrato 10 and elasticity 1, a punch of 0.2 on a scale of 1 reaches 1.19 at progress
    // 0.05 (sine 1, fade 0.95) and 0.83 at 0.15.
    return Punch(object, &ScaleOf, &SetScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(SceneObject& object, Vector3 punch, double duration, int vibrato, double elasticity) {
    return Punch(object, &LocalPositionOf, &SetLocalPosition, punch, duration, vibrato, elasticity);
}

Tween Jump(SceneObject& object, Vector3 end, float power, int jumps, double duration) {
    auto bound = Bind<Vector3>(object, &WorldPosition, &SetWorldPosition);
    // With power 50 and 2 jumps, progress 0.25 is the middle of the first hop, 50 above the
    // straight line, and 0.5 is back on it.
    return Shape(object,
                 std::make_unique<JumpProperty<Vector3>>(std::move(bound.get), std::move(bound.set), end, power, jumps),
                 duration)
        .SetEase(Ease::Linear);
}

Tween AnchorPosition(SceneObject& object, Vector2 end, double duration) {
    return RectField<&RectTransform::anchoredPosition>(object, end, duration);
}

Tween SizeDelta(SceneObject& object, Vector2 end, double duration) {
    return RectField<&RectTransform::sizeDelta>(object, end, duration);
}

Tween Pivot(SceneObject& object, Vector2 end, double duration) {
    return RectField<&RectTransform::pivot>(object, end, duration);
}

}  // namespace Engine::Tweens
