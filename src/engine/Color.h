/*
 * Blending happens on float channels, and bytes are produced only at the end by ToColor32.
 * Interpolation and multiplication do not clamp their channels, so intermediate values may leave
 * [0, 1] until that conversion brings them back.
 */
#pragma once
// Colours: `Color` with float channels in [0, 1] for maths and shaders, `Color32` with byte
// channels for pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    // Opaque by default, matching the alpha of 1 in Color.
    uint8_t a = 255;

    friend constexpr bool operator==(Color32, Color32) = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so a Lerp from here to White passes through half-transparent grey (0.5,
    // 0.5, 0.5, 0.5), not through a faint white.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }

    static constexpr Color FromColor32(Color32 c) {
        return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
                static_cast<float>(c.b) / 255.0f, static_cast<float>(c.a) / 255.0f};
    }
    // Rounds each channel to the nearest byte after clamping to [0, 1].
    Color32 ToColor32() const {
        // The clamp comes first because a value beyond the byte range would wrap in the cast.
        // lround takes halves away from zero: 0.5 gives 127.5, stored as 128.
        auto toByte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        return {toByte(r), toByte(g), toByte(b), toByte(a)};
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    // t outside [0, 1] extrapolates.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Tints channel by channel, alpha included, so White leaves the other colour unchanged.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Exact float comparison; colours that went through arithmetic may differ in the last bits.
    friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace Engine
