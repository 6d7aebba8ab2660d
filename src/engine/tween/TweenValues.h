#pragma once
// What a tween animates: a property read and written through a getter and a setter, and the
// value types it knows how to blend. A type becomes tweenable by giving it LerpValue and
// AddValue overloads in namespace Engine.

#include <cmath>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Rect.h"

namespace Engine {

// Blends are unclamped, so Back and Elastic eases overshoot.
inline float LerpValue(float from, float to, double t) { return static_cast<float>(from + (to - from) * t); }
inline int LerpValue(int from, int to, double t) {
    return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}
inline Vector2 LerpValue(Vector2 from, Vector2 to, double t) {
    return {LerpValue(from.x, to.x, t), LerpValue(from.y, to.y, t)};
}
inline Vector3 LerpValue(Vector3 from, Vector3 to, double t) {
    return {LerpValue(from.x, to.x, t), LerpValue(from.y, to.y, t), LerpValue(from.z, to.z, t)};
}
inline Color LerpValue(Color from, Color to, double t) {
    return {LerpValue(from.r, to.r, t), LerpValue(from.g, to.g, t), LerpValue(from.b, to.b, t),
            LerpValue(from.a, to.a, t)};
}
inline Rect LerpValue(const Rect& from, const Rect& to, double t) {
    return {LerpValue(from.x, to.x, t), LerpValue(from.y, to.y, t), LerpValue(from.width, to.width, t),
            LerpValue(from.height, to.height, t)};
}

inline float AddValue(float a, float b) { return a + b; }
inline int AddValue(int a, int b) { return a + b; }
inline Vector2 AddValue(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 AddValue(Vector3 a, Vector3 b) { return a + b; }
inline Color AddValue(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Rect AddValue(const Rect& a, const Rect& b) {
    return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height};
}

template <class T>
concept TweenableValue = std::copyable<T> && requires(T a, T b, double t) {
    { LerpValue(a, b, t) } -> std::convertible_to<T>;
    { AddValue(a, b) } -> std::convertible_to<T>;
};

// The animated side of a tween. The manager calls Begin once when the tween starts (after its
// delay) and Apply with the eased progress every time it renders.
class ITweenProperty {
public:
    virtual ~ITweenProperty() = default;
    // Reads the start value; a relative tween's end value becomes start + end.
    virtual void Begin(bool relative) = 0;
    virtual void Apply(double progress) = 0;
    // Sets an explicit start value and applies it at once. False when the value's type is not
    // the property's, or the property has no start value to set.
    virtual bool SetFrom(const void* value, const std::type_info& type) = 0;
};

template <TweenableValue T>
class ValueProperty final : public ITweenProperty {
public:
    ValueProperty(std::function<T()> getter, std::function<void(T)> setter, T end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end), _start(end), _end(end) {}

    void Begin(bool relative) override {
        _start = _hasFrom ? _from : _getter();
        _end = relative ? AddValue(_start, _endSetting) : _endSetting;
    }
    void Apply(double progress) override { _setter(LerpValue(_start, _end, progress)); }
    bool SetFrom(const void* value, const std::type_info& type) override {
        if (type != typeid(T)) return false;
        _from = *static_cast<const T*>(value);
        _hasFrom = true;
        _setter(_from);
        return true;
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endSetting;
    T _from{};
    bool _hasFrom = false;
    T _start;
    T _end;
};

}  // namespace Engine
