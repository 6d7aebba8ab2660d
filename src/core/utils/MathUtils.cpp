/*
 * Does small calculations on its arguments alone, apart from the random helpers, which also draw
 * from the shared generator and so advance it for its other users. Cases such as an empty range or
 * a zero step are caught before the arithmetic and get a fixed result.
 */
#include "core/utils/MathUtils.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/text/NumberText.h"

namespace Tintora::Core::Utils {
namespace {

constexpr float PercentScale = 0.01f;
constexpr float HundredPercent = 100.0f;

}  // namespace

Engine::Vector3 AbsVector(Engine::Vector3 source) {
    return {std::abs(source.x), std::abs(source.y), std::abs(source.z)};
}

int Abs(int value) {
    // std::abs overflows on the smallest int, which is undefined behaviour, so that value is
    // answered without calling it.
    return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
}

int IncrementSaturating(int value) { return value == std::numeric_limits<int>::max() ? value : value + 1; }

// For 200 and 10 percent the three functions give 220, 180 and 20. Adding and then subtracting the
// same percentage does not lead back: 220 less 10 percent is 198.
float AddPercent(float targetValue, float percent) { return targetValue * percent * PercentScale + targetValue; }
float SubtractPercent(float targetValue, float percent) { return targetValue - targetValue * percent * PercentScale; }
float CalcPercentValue(float currentValue, float percent) { return currentValue * percent * PercentScale; }

float GetPercent(int currentValue, float maxValue) {
    if (maxValue == 0.0f) return 0.0f;
    return static_cast<float>(currentValue) / maxValue * HundredPercent;
}

float CalcPercent(float targetValue) { return targetValue / HundredPercent; }

Engine::Vector2 GetBezierQuadraticPoint(Engine::Vector2 start, Engine::Vector2 middle, Engine::Vector2 end, float t) {
    const float u = 1.0f - t;
    return start * (u * u) + middle * (2.0f * t * u) + end * (t * t);
}

std::vector<Engine::Vector2> GetBezierQuadraticPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                                      float step) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(step > 0.0f)) {
        Engine::Log::Warning("GetBezierQuadraticPoints: the step must be above 0, got " +
                             Engine::NumberText::FromFloat(step));
        return {};
    }
    const Engine::Vector2 start{x0, y0}, middle{x1, y1}, end{x2, y2};
    // This must come before the loop: with a tiny enough step, t + step rounds back to t and the
    // loop would not end.
    if (1.0f / step >= static_cast<float>(MaxBezierPoints)) {
        Engine::Log::Warning("GetBezierQuadraticPoints: the step " + Engine::NumberText::FromFloat(step) +
                             " makes more than " + Engine::NumberText::FromInt64(MaxBezierPoints) + " points");
        return {};
    }
    std::vector<Engine::Vector2> points;
    // A step of 0.25 reserves 4 + 2 places for its 5 points.
    points.reserve(static_cast<size_t>(1.0f / step) + 2);
    for (float t = 0.0f; t <= 1.0f; t += step) points.push_back(GetBezierQuadraticPoint(start, middle, end, t));
    return points;
}

Engine::Vector2 RandomCircle(Engine::Vector3 center, float radius, float angle) {
    // An angle of exactly 0 counts as not given; 360 gives the point straight towards +y.
    if (!(angle > 0.0f)) angle = Engine::Random::Shared().Value() * FullTurnDegrees;
    const float radians = angle * DegreesToRadians;
    return {center.x + std::sin(radians) * radius, center.y + std::cos(radians) * radius};
}

float ClampAngle(float angle, float min, float max) {
    // Only one turn is taken off: 370 becomes 10, but 800 becomes 440 and is left to the clamp.
    if (angle < -FullTurnDegrees) angle += FullTurnDegrees;
    if (angle > FullTurnDegrees) angle -= FullTurnDegrees;
    if (angle < min) return min;
    if (angle > max) return max;
    return angle;
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    if (to1 == from1) {
        Engine::Log::Warning("Remap: the source range is empty (" + Engine::NumberText::FromFloat(from1) +
                             "); giving the start of the target range");
        return from2;
    }
    // With 0..10 mapped onto 0..100, 5 gives 50 and 15 gives 150.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

int GetUniqRandomNumber(int min, int max, int previousRandom) {
    // Subtracting in 64 bits keeps a range such as the smallest to the largest int from
    // overflowing. A reversed range also gives min.
    if (static_cast<int64_t>(max) - min <= 1) return min;
    Engine::Random& random = Engine::Random::Shared();
    int number = random.RangeInt(min, max);
    while (number == previousRandom) number = random.RangeInt(min, max);
    return number;
}

float GetUniqRandomNumber(float min, float max, float previousRandom) {
    // Without this, a previousRandom equal to the single possible value would keep the loop below
    // drawing for ever.
    if (min == max) return min;
    Engine::Random& random = Engine::Random::Shared();
    float number = random.RangeFloat(min, max);
    while (number == previousRandom) number = random.RangeFloat(min, max);
    return number;
}

}  // namespace Tintora::Core::Utils
