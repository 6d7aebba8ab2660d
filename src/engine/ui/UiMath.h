#pragma once
// Small maths of the UI layer: 2D affine matrices for the rect transforms, per-axis access to
// vectors, and the critically damped spring that eases scroll content back into place.

#include <array>
#include <cmath>

#include "engine/Math.h"
#include "engine/Rect.h"

namespace Engine::UI {

enum class Axis { Horizontal = 0, Vertical = 1 };

constexpr int AxisIndex(Axis axis) { return static_cast<int>(axis); }
constexpr float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 LerpVector(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float SqrMagnitude(Vector2 v) { return v.x * v.x + v.y * v.y; }

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scale, then rotate (degrees, counter-clockwise), then translate.
    static Affine2D TranslateRotateScale(Vector2 translation, float degrees, Vector2 scale) {
        const float radians = degrees * (3.14159265358979f / 180.0f);
        const float cosine = std::cos(radians), sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This after inner.
    Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }
    // A zero scale collapses the plane: there is no inverse.
    bool IsInvertible() const { return std::fabs(Determinant()) > 1e-12f; }
    Affine2D Inverse() const {
        const float inverse = 1.0f / Determinant();
        const float ia = d * inverse, ib = -b * inverse, ic = -c * inverse, id = a * inverse;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// The axis-aligned box around points.
inline Rect BoundsOf(const std::array<Vector2, 4>& points) {
    float minX = points[0].x, minY = points[0].y, maxX = minX, maxY = minY;
    for (const Vector2& p : points) {
        minX = std::fmin(minX, p.x);
        minY = std::fmin(minY, p.y);
        maxX = std::fmax(maxX, p.x);
        maxY = std::fmax(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The overlap of two rectangles; zero size when they do not overlap.
inline Rect Intersect(const Rect& p, const Rect& q) {
    const float left = std::fmax(p.x, q.x), bottom = std::fmax(p.y, q.y);
    const float right = std::fmin(p.XMax(), q.XMax()), top = std::fmin(p.YMax(), q.YMax());
    if (right <= left || top <= bottom) return {left, bottom, 0.0f, 0.0f};
    return {left, bottom, right - left, top - bottom};
}

// Moves current towards target like a critically damped spring that settles in about
// smoothTime seconds; velocity is carried between calls.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace Engine::UI
