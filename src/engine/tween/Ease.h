#pragma once
// Easing functions: map the normalised time of a tween (0 at its start, 1 at its end) to the
// normalised progress of its value. The standard Penner curves; Back eases overshoot by
// BackOvershoot. Elastic and Back curves leave [0, 1] on purpose.

#include <cstdint>
#include <functional>

namespace Engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce,
};

// A custom curve: normalised time in, normalised progress out.
using EaseCurve = std::function<double(double)>;

inline constexpr double BackOvershoot = 1.70158;

// t is clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
double EvaluateEase(Ease ease, double t);

}  // namespace Engine
