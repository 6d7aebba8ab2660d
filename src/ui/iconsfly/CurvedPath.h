#pragma once
// The gently bent path every curved icon flight takes, and the curve sampler behind it.
//
// From layer point S to layer point T the path is the quadratic Bezier curve through S and T
// whose control point is their midpoint pushed sideways by a third of their distance: along
// T - S turned a quarter turn clockwise when S.x and S.y have the same sign (0 counts as
// positive), counter-clockwise otherwise. It is sampled at nine points and walked by
// anchored-position steps timed in proportion to their lengths, 0.8 s in all. A path of no
// length (S equal to T) is one step of 0.8 s, so the flight keeps its timing.

#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {

class CurveSmoother final {
public:
    // Samples the Bezier curve whose control points are arrayToCurve at
    // n x round(max(smoothness, 1)) evenly spaced parameters (halves round to even), from the
    // first point to the last. No points give no samples.
    static std::vector<Engine::Vector2> MakeSmoothCurve(std::span<const Engine::Vector2> arrayToCurve, float smoothness);
};

struct CurvedPath final {
    static constexpr double Duration = 0.8;
    static constexpr float Smoothness = 3.0f;
    static constexpr float SidewaysShare = 1.0f / 3.0f;
    // Below this distance S and T count as one point.
    static constexpr float MinLength = 0.00001f;

    // +1 or -1: the side the path bends to.
    static float SideSign(Engine::Vector2 start);
    static Engine::Vector2 ControlPoint(Engine::Vector2 start, Engine::Vector2 target);
    // The nine sampled points, start and target included.
    static std::vector<Engine::Vector2> Points(Engine::Vector2 start, Engine::Vector2 target);
    // A paused sequence, in real time and targeted at the rect, that moves the rect's anchored
    // position along the path. The caller gives it its ease and plays it.
    static Engine::Sequence Build(Engine::SceneObject& rect, Engine::Vector2 start, Engine::Vector2 target);
};

}  // namespace Tintora::UI
