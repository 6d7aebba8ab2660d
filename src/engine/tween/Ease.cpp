/*
 * Computes eased progress from closed formulas and keeps no state. EvaluateEase clamps the time,
 * then picks a formula by enumerator. The in-out power curves share one helper, and InBounce is
 * OutBounce mirrored in both time and value.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double BackInOutOvershoot = BackOvershoot * 1.525;
// The elastic sines take 10 * t times this factor, so one full swing lasts 3 / 10 of the tween.
constexpr double ElasticPeriodFactor = 2.0 * Pi / 3.0;

// Four parabolas with the same curvature meet at 1. Scale is Step squared, so the first arc
// reaches 7.5625 / 2.75^2 = 1 at t = 1 / 2.75, and the last one ends on 0.015625 + 0.984375 = 1.
double OutBounce(double t) {
    constexpr double Scale = 7.5625;
    constexpr double Step = 2.75;
    if (t < 1.0 / Step) return Scale * t * t;
    if (t < 2.0 / Step) {
        t -= 1.5 / Step;
        return Scale * t * t + 0.75;
    }
    if (t < 2.5 / Step) {
        t -= 2.25 / Step;
        return Scale * t * t + 0.9375;
    }
    t -= 2.625 / Step;
    return Scale * t * t + 0.984375;
}

// The in-out form of a power curve: t^n on the first half, mirrored on the second.
double InOutPower(double t, int power) {
    // Both halves give 0.5 in the middle. With power 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t
    // = 0.75 gives 1 - 0.125 / 2 = 0.9375.
    if (t < 0.5) return std::pow(2.0, power - 1) * std::pow(t, power);
    return 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

}  // namespace

double EvaluateEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * Pi / 2.0);
        case Ease::OutSine: return std::sin(t * Pi / 2.0);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0) / 2.0;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad: return InOutPower(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0 - std::pow(1.0 - t, 3);
        case Ease::InOutCubic: return InOutPower(t, 3);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0 - std::pow(1.0 - t, 4);
        case Ease::InOutQuart: return InOutPower(t, 4);
        // At 0 the formula alone gives 2^-10, about 0.001, so the exact end value is returned
        // instead.
        case Ease::InExpo: return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t == 0.0 || t == 1.0) return t;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InBack: return (BackOvershoot + 1.0) * t * t * t - BackOvershoot * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (BackOvershoot + 1.0) * u * u * u + BackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr double c = BackInOutOvershoot;
            if (t < 0.5) return (2.0 * t) * (2.0 * t) * ((c + 1.0) * 2.0 * t - c) / 2.0;
            const double u = 2.0 * t - 2.0;
            return (u * u * ((c + 1.0) * u + c) + 2.0) / 2.0;
        }
        case Ease::InElastic:
            // At 0 the formula gives about -0.0005, so both ends are returned as they are.
            if (t == 0.0 || t == 1.0) return t;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * ElasticPeriodFactor);
        case Ease::OutElastic:
            if (t == 0.0 || t == 1.0) return t;
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * ElasticPeriodFactor) + 1.0;
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached by a value that is not an enumerator, which then behaves as Linear.
    return t;
}

}  // namespace Engine
