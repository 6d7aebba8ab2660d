#pragma once
// A 4 x 4 float matrix, column-major like GLSL, for transforms and projections.

#include <array>
#include <cmath>
#include <numbers>

#include "engine/Math.h"

namespace Engine {

struct Matrix4 {
    // m[column * 4 + row]
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 Identity() { return {}; }

    constexpr float At(int row, int column) const { return m[column * 4 + row]; }
    constexpr float& At(int row, int column) { return m[column * 4 + row]; }

    // Translation, then rotation about z (degrees, counter-clockwise), then scale, applied to a
    // point in that reverse order: scale first.
    static Matrix4 TranslateRotateScale(Vector3 translation, float rotationZDegrees, Vector3 scale) {
        const float radians = rotationZDegrees * std::numbers::pi_v<float> / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        Matrix4 result;
        result.At(0, 0) = c * scale.x;
        result.At(1, 0) = s * scale.x;
        result.At(0, 1) = -s * scale.y;
        result.At(1, 1) = c * scale.y;
        result.At(2, 2) = scale.z;
        result.At(0, 3) = translation.x;
        result.At(1, 3) = translation.y;
        result.At(2, 3) = translation.z;
        return result;
    }

    // Maps x in [left, right] and y in [bottom, top] to clip space [-1, 1]; z passes through as 0.
    static constexpr Matrix4 Orthographic(float left, float right, float bottom, float top) {
        Matrix4 result;
        result.At(0, 0) = 2.0f / (right - left);
        result.At(1, 1) = 2.0f / (top - bottom);
        result.At(2, 2) = 0.0f;
        result.At(0, 3) = -(right + left) / (right - left);
        result.At(1, 3) = -(top + bottom) / (top - bottom);
        return result;
    }

    // A perspective view along +z of the view space: x and y spread by tan(fov / 2) (times the
    // aspect for x) at each distance; what lies nearer than `nearPlane` is clipped, and there is
    // no far plane. Clip z carries no depth (draws keep their sorted order).
    static constexpr Matrix4 Perspective(float halfFovTangent, float aspect, float nearPlane) {
        Matrix4 result;
        result.At(0, 0) = 1.0f / (halfFovTangent * aspect);
        result.At(1, 1) = 1.0f / halfFovTangent;
        // z_clip = z - 2 * near keeps -w <= z_clip exactly where z >= near, and z_clip <= w always.
        result.At(2, 2) = 1.0f;
        result.At(2, 3) = -2.0f * nearPlane;
        result.At(3, 2) = 1.0f;
        result.At(3, 3) = 0.0f;
        return result;
    }

    friend constexpr Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
        Matrix4 result;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
                result.At(row, column) = sum;
            }
        }
        return result;
    }

    // For affine matrices (last row 0 0 0 1).
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
                At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
                At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
    }
    constexpr Vector3 Translation() const { return {At(0, 3), At(1, 3), At(2, 3)}; }

    // The inverse of an affine matrix; false when it is singular (a zero scale).
    bool TryInvertAffine(Matrix4& inverse) const {
        const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
        const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
        const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
        const float cofactor00 = e * i - f * h, cofactor01 = f * g - d * i, cofactor02 = d * h - e * g;
        const float determinant = a * cofactor00 + b * cofactor01 + c * cofactor02;
        if (std::fabs(determinant) < 1e-12f) return false;
        const float s = 1.0f / determinant;
        Matrix4 r;
        r.At(0, 0) = cofactor00 * s;
        r.At(0, 1) = (c * h - b * i) * s;
        r.At(0, 2) = (b * f - c * e) * s;
        r.At(1, 0) = cofactor01 * s;
        r.At(1, 1) = (a * i - c * g) * s;
        r.At(1, 2) = (c * d - a * f) * s;
        r.At(2, 0) = cofactor02 * s;
        r.At(2, 1) = (b * g - a * h) * s;
        r.At(2, 2) = (a * e - b * d) * s;
        const Vector3 t = Translation();
        for (int row = 0; row < 3; ++row) {
            r.At(row, 3) = -(r.At(row, 0) * t.x + r.At(row, 1) * t.y + r.At(row, 2) * t.z);
        }
        inverse = r;
        return true;
    }
};

}  // namespace Engine
