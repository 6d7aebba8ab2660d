#pragma once
// A graphic's colour as 8-bit channels: each clamped to 0..1, times 255, rounded half to even.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Color.h"

namespace Tintora::Presentation {

inline uint8_t GraphicChannel(float value) {
    // nearbyint rounds in the current mode, which is to nearest with ties to even.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

inline Engine::Color32 GraphicColor32(Engine::Color color) {
    return {GraphicChannel(color.r), GraphicChannel(color.g), GraphicChannel(color.b), GraphicChannel(color.a)};
}

}  // namespace Tintora::Presentation
