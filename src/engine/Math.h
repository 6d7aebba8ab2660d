/*
 * Plain float vectors, passed by value, with arithmetic that works member by member and can run at
 * compile time. A default-made vector is all zeros.
 */
#pragma once
// Small value types for positions, sizes and scales.

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    // Not explicit, so a braced pair such as {1.0f, 2.0f} converts to a Vector2; the operators
    // build their results this way.
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
    // Exact comparison without tolerance: computed values that differ by a rounding step are
    // unequal, a NaN member makes a vector unequal to itself, and 0.0f equals -0.0f.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out: {3.0f, 4.0f} makes (3, 4, 0).
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

// Four floats: shader parameters, borders (left, bottom, right, top).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Unlike Vector3, the last member has no default: give all four values or none.
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    friend constexpr bool operator==(Vector4 a, Vector4 b) = default;
};

}  // namespace Engine
