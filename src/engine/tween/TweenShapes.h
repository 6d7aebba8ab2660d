#pragma once
// Properties whose value is not a straight blend from start to end:
// - Punch: swings away from the start value towards start + punch and back, `vibrato` swings
//   over the tween, each smaller than the one before, ending exactly on the start value.
//   Elasticity (0..1) is how far a swing goes past the start on the way back: 0 never passes it,
//   1 swings as far to the other side.
// - Jump: moves from start to end while hopping `jumps` times; each hop is a parabola whose
//   apex is `power` above the straight line (on y).

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

#include "engine/tween/TweenValues.h"

namespace Engine {

inline constexpr int DefaultPunchVibrato = 10;
inline constexpr double DefaultPunchElasticity = 1.0;

// The offset of a punch at normalised time t, as a fraction of the punch.
inline double PunchWave(double t, int vibrato, double elasticity) {
    if (t <= 0.0 || t >= 1.0) return 0.0;
    double wave = std::sin(std::numbers::pi * std::max(1, vibrato) * t);
    if (wave < 0.0) wave *= std::clamp(elasticity, 0.0, 1.0);
    return wave * (1.0 - t);
}

// The height of a jump at normalised time t, as a fraction of its power.
inline double HopHeight(double t, int jumps) {
    if (t <= 0.0 || t >= 1.0) return 0.0;
    const double hop = t * std::max(1, jumps);
    const double within = hop - std::floor(hop);
    return 4.0 * within * (1.0 - within);
}

template <TweenableValue T>
    requires requires(T value, float scale) {
        { value * scale } -> std::convertible_to<T>;
    }
class PunchProperty final : public ITweenProperty {
public:
    PunchProperty(std::function<T()> getter, std::function<void(T)> setter, T punch, int vibrato, double elasticity)
        : _getter(std::move(getter)),
          _setter(std::move(setter)),
          _punch(punch),
          _vibrato(vibrato),
          _elasticity(elasticity) {}

    void Begin(bool) override { _start = _getter(); }
    void Apply(double progress) override {
        _setter(AddValue(_start, _punch * static_cast<float>(PunchWave(progress, _vibrato, _elasticity))));
    }
    bool SetFrom(const void*, const std::type_info&) override { return false; }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _punch;
    int _vibrato;
    double _elasticity;
    T _start{};
};

template <TweenableValue T>
    requires requires(T value) { value.y += 1.0f; }
class JumpProperty final : public ITweenProperty {
public:
    JumpProperty(std::function<T()> getter, std::function<void(T)> setter, T end, float power, int jumps)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end), _power(power), _jumps(jumps) {}

    void Begin(bool relative) override {
        _start = _getter();
        _end = relative ? AddValue(_start, _endSetting) : _endSetting;
    }
    void Apply(double progress) override {
        T value = LerpValue(_start, _end, progress);
        value.y += static_cast<float>(_power * HopHeight(progress, _jumps));
        _setter(value);
    }
    bool SetFrom(const void*, const std::type_info&) override { return false; }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endSetting;
    float _power;
    int _jumps;
    T _start{};
    T _end{};
};

}  // namespace Engine
