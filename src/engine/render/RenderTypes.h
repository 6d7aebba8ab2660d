#pragma once
// Small value types shared by the render classes and the devices.

#include <cstdint>

#include "engine/Color.h"
#include "engine/Math.h"

namespace Engine {

enum class TextureFilter : uint8_t { Point, Bilinear };
enum class TextureWrap : uint8_t { Clamp, Repeat };

// How a draw combines with what the target holds. Alpha: straight alpha (src * a + dst * (1 - a));
// Premultiplied: colours already multiplied by their alpha; Opaque: replaces the target.
enum class BlendMode : uint8_t { Alpha, Premultiplied, Opaque };

// One vertex as the devices take it. Attribute names in shaders: a_Position, a_TexCoord, a_Color.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

// A half-line in world space.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Every layer, for culling masks and raycasts.
inline constexpr int AllLayers = -1;
constexpr bool LayerInMask(int layer, int mask) {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(mask) >> layer & 1u) != 0;
}

}  // namespace Engine
