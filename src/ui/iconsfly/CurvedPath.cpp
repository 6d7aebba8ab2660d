/*
 * Turns a start and a target into a tweened curve: ControlPoint finds the bend, Points samples the
 * curve, and Build makes one tween for each pair of neighbouring samples. Nothing is kept between
 * calls.
 */
#include "ui/iconsfly/CurvedPath.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenShortcuts.h"

namespace Tintora::UI {
namespace {

float Length(Engine::Vector2 v) { return std::hypot(v.x, v.y); }

}  // namespace

std::vector<Engine::Vector2> CurveSmoother::MakeSmoothCurve(std::span<const Engine::Vector2> arrayToCurve,
                                                             float smoothness) {
    const size_t pointCount = arrayToCurve.size();
    if (pointCount == 0) return {};
    // nearbyint rounds halves to the even neighbour (the default rounding mode).
    const size_t samples = pointCount * static_cast<size_t>(std::nearbyint(std::max(smoothness, 1.0f)));
    std::vector<Engine::Vector2> output;
    output.reserve(samples);
    std::vector<Engine::Vector2> points(pointCount);
    for (size_t k = 0; k < samples; ++k) {
        // A single sample would divide by zero, so it takes t = 0, the first point.
        const float t = samples > 1 ? std::clamp(static_cast<float>(k) / static_cast<float>(samples - 1), 0.0f, 1.0f)
                                    : 0.0f;
        std::copy(arrayToCurve.begin(), arrayToCurve.end(), points.begin());
        // De Casteljau's algorithm: each pass blends neighbours and leaves one point fewer, until
        // points[0] lies on the curve. It overwrites points, hence the fresh copy for each sample.
        // Three points at t = 0.5 give a quarter of the first, half of the second and a quarter of
        // the third.
        for (size_t j = pointCount - 1; j > 0; --j) {
            for (size_t i = 0; i < j; ++i) points[i] = points[i] * (1.0f - t) + points[i + 1] * t;
        }
        output.push_back(points[0]);
    }
    return output;
}

float CurvedPath::SideSign(Engine::Vector2 start) { return (start.x < 0.0f) == (start.y < 0.0f) ? 1.0f : -1.0f; }

Engine::Vector2 CurvedPath::ControlPoint(Engine::Vector2 start, Engine::Vector2 target) {
    const Engine::Vector2 d = target - start;
    const Engine::Vector2 middle = start + d * 0.5f;
    if (Length(d) <= MinLength) return middle;
    // From (0, 0) to (0, 300) the middle is (0, 150), the sign +1 and the push (100, 0), so the
    // control point is (100, 150).
    return middle + Engine::Vector2{d.y, -d.x} * (SideSign(start) * SidewaysShare);
}

std::vector<Engine::Vector2> CurvedPath::Points(Engine::Vector2 start, Engine::Vector2 target) {
    const Engine::Vector2 controls[] = {start, ControlPoint(start, target), target};
    return CurveSmoother::MakeSmoothCurve(controls, Smoothness);
}

Engine::Sequence CurvedPath::Build(Engine::SceneObject& rect, Engine::Vector2 start, Engine::Vector2 target) {
    Engine::TweenManager& tweens = *Engine::Tweens::ManagerOf(rect);
    Engine::Sequence sequence = tweens.CreateSequence();
    sequence.SetUnscaledTime().SetTarget(rect);
    sequence.Pause();
    const std::vector<Engine::Vector2> points = Points(start, target);
    float total = 0.0f;
    for (size_t k = 1; k < points.size(); ++k) total += Length(points[k] - points[k - 1]);
    // Without length the shares below would divide by zero.
    if (points.size() < 2 || total <= MinLength) {
        sequence.Append(Engine::Tweens::AnchorPosition(rect, target, Duration));
        return sequence;
    }
    for (size_t k = 1; k < points.size(); ++k) {
        // Time follows length, so the speed is even before the caller's ease: a step of 50 on a
        // path of 400 takes 0.1 s.
        const double share = Length(points[k] - points[k - 1]) / total;
        sequence.Append(Engine::Tweens::AnchorPosition(rect, points[k], Duration * share));
    }
    return sequence;
}

}  // namespace Tintora::UI
