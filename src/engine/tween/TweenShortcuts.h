#pragma once
// Tweens of the kernel objects' properties, and the one template other parts of the engine use
// to add their own. Every tween here has the owner as its target: KillByTarget(owner) stops it,
// and it dies (without completing) when the owner is destroyed or leaves the active hierarchy.
//
// Adding a shortcut for another class is one line, e.g. in the UI:
//   inline Tween Fade(CanvasGroup& group, float alpha, double seconds) {
//       return Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
//   }
// The getter is anything callable as getter(owner) (a const member function, a lambda), the
// setter anything callable as setter(owner, value).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShapes.h"

namespace Engine::Tweens {

// The manager of the loop an object's scene belongs to; for any other owner, the current
// loop's (null, with an error log, when there is no loop).
TweenManager* ManagerOf(const SceneObject& object);
TweenManager* ManagerOf(const Component& component);
TweenManager* CurrentManager();

template <class Owner>
TweenManager* ManagerFor(const Owner& owner) {
    if constexpr (std::is_base_of_v<SceneObject, Owner> || std::is_base_of_v<Component, Owner>) {
        return ManagerOf(owner);
    } else {
        return CurrentManager();
    }
}

// Getter and setter bound to an owner. A kernel object is held by Ref, so a stale binding reads
// a default value and writes nothing.
template <class Value>
struct BoundProperty {
    std::function<Value()> get;
    std::function<void(Value)> set;
};

template <class Value, class Owner, class Getter, class Setter>
BoundProperty<Value> Bind(Owner& owner, Getter getter, Setter setter) {
    static_assert(std::is_invocable_v<Getter&, Owner&>, "the getter is called as getter(owner)");
    static_assert(std::is_invocable_v<Setter&, Owner&, Value>, "the setter is called as setter(owner, value)");
    if constexpr (std::is_base_of_v<Object, Owner>) {
        Ref<Owner> ref(owner);
        return {[ref, getter]() -> Value {
                    Owner* live = ref.Get();
                    return live ? static_cast<Value>(std::invoke(getter, *live)) : Value{};
                },
                [ref, setter](Value value) {
                    if (Owner* live = ref.Get()) std::invoke(setter, *live, value);
                }};
    } else {
        Owner* raw = &owner;
        return {[raw, getter]() -> Value { return static_cast<Value>(std::invoke(getter, *raw)); },
                [raw, setter](Value value) { std::invoke(setter, *raw, value); }};
    }
}

// A tween of any property with its own shape, targeted at its owner.
template <class Owner>
Tween Shape(Owner& owner, std::unique_ptr<ITweenProperty> property, double duration) {
    TweenManager* manager = ManagerFor(owner);
    if (!manager) return {};
    return manager->ToProperty(std::move(property), duration).SetTarget(owner);
}

// The extension point: a tween of owner's property from its current value to end.
template <class Owner, class Getter, class Setter, TweenableValue Value>
Tween Property(Owner& owner, Getter getter, Setter setter, Value end, double duration) {
    auto bound = Bind<Value>(owner, std::move(getter), std::move(setter));
    return Shape(owner, std::make_unique<ValueProperty<Value>>(std::move(bound.get), std::move(bound.set), end),
                 duration);
}

template <class Owner, class Getter, class Setter, TweenableValue Value>
Tween Punch(Owner& owner, Getter getter, Setter setter, Value punch, double duration,
            int vibrato = DefaultPunchVibrato, double elasticity = DefaultPunchElasticity) {
    auto bound = Bind<Value>(owner, std::move(getter), std::move(setter));
    return Shape(owner,
                 std::make_unique<PunchProperty<Value>>(std::move(bound.get), std::move(bound.set), punch, vibrato,
                                                        elasticity),
                 duration)
        .SetEase(Ease::Linear);
}

// ---- transform (Move and Jump in world space, the others local) ----
Tween Move(SceneObject& object, Vector3 end, double duration);
Tween MoveLocal(SceneObject& object, Vector3 end, double duration);
Tween Scale(SceneObject& object, Vector3 end, double duration);
Tween RotateZ(SceneObject& object, float degrees, double duration);
Tween PunchScale(SceneObject& object, Vector3 punch, double duration, int vibrato = DefaultPunchVibrato,
                 double elasticity = DefaultPunchElasticity);
Tween PunchPosition(SceneObject& object, Vector3 punch, double duration, int vibrato = DefaultPunchVibrato,
                    double elasticity = DefaultPunchElasticity);
// Linear by default, so the hops are even.
Tween Jump(SceneObject& object, Vector3 end, float power, int jumps, double duration);

// ---- rect transform ----
Tween AnchorPosition(SceneObject& object, Vector2 end, double duration);
Tween SizeDelta(SceneObject& object, Vector2 end, double duration);
Tween Pivot(SceneObject& object, Vector2 end, double duration);

}  // namespace Engine::Tweens
