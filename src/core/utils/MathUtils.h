#pragma once
// Percentages, quadratic Bezier curves, points on a circle, angle clamping, remapping and a
// random number different from the previous one. Random draws use Engine::Random::Shared().

#include <vector>

#include "engine/Math.h"

namespace Tintora::Core::Utils {

inline constexpr float FullTurnDegrees = 360.0f;
inline constexpr float DegreesToRadians = 0.017453292f;
inline constexpr int MaxBezierPoints = 100000;

Engine::Vector3 AbsVector(Engine::Vector3 source);
// The absolute value; the most negative integer, which has none, gives the largest one.
int Abs(int value);
// value + 1, but the largest int stays the largest: a counter that has reached it stops there
// instead of wrapping round to the most negative one.
int IncrementSaturating(int value);

float AddPercent(float targetValue, float percent);
float SubtractPercent(float targetValue, float percent);
float CalcPercentValue(float currentValue, float percent);
// currentValue / maxValue * 100; 0 when maxValue is 0.
float GetPercent(int currentValue, float maxValue);
float CalcPercent(float targetValue);

// (1 - t)^2 start + 2t(1 - t) middle + t^2 end; t is not clamped.
Engine::Vector2 GetBezierQuadraticPoint(Engine::Vector2 start, Engine::Vector2 middle, Engine::Vector2 end, float t);
// The points for t = 0, step, 2 step, ... while t <= 1, t summed step by step (so 1 itself may be
// missed by rounding). A step that is not positive, or so small that it would make
// MaxBezierPoints points or more, gives no points and a warning.
std::vector<Engine::Vector2> GetBezierQuadraticPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                                      float step);

// (center.x + sin(a) radius, center.y + cos(a) radius), a = angle in degrees from +y towards +x;
// an angle not above 0 is replaced by a random one in [0, 360].
Engine::Vector2 RandomCircle(Engine::Vector3 center, float radius, float angle);

// One wrap (below -360 adds 360, above 360 subtracts 360), then clamped to [min, max]: below
// min gives min, else above max gives max.
float ClampAngle(float angle, float min, float max);
// Maps value from [from1, to1] onto [from2, to2], unclamped. An empty source range (from1 ==
// to1) gives from2 and a warning.
float Remap(float value, float from1, float to1, float from2, float to2);

// A number in [min, max) other than previousRandom; min at once when the range holds no other.
int GetUniqRandomNumber(int min, int max, int previousRandom);
// A number in [min, max] other than previousRandom; min at once when min == max.
float GetUniqRandomNumber(float min, float max, float previousRandom);

}  // namespace Tintora::Core::Utils
