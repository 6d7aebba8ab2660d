/*
 * Fits the game's screen into the window and converts window points back to screen points, using
 * the scale and offsets that Letterbox works out.
 */
#include "engine/input/ScreenMapping.h"

#include <algorithm>

namespace Engine {

ScreenMapping ScreenMapping::Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
    ScreenMapping mapping;
    mapping.windowWidth = windowWidth;
    mapping.windowHeight = windowHeight;
    mapping.screenWidth = screenWidth;
    mapping.screenHeight = screenHeight;
    if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return mapping;
    // The smaller ratio fits both ways: a 400 x 300 screen in a 1600 x 600 window has ratios 4 and
    // 2, so scale 2, offsetX 400 and offsetY 0.
    mapping.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(screenWidth),
                             static_cast<float>(windowHeight) / static_cast<float>(screenHeight));
    mapping.offsetX = (static_cast<float>(windowWidth) - static_cast<float>(screenWidth) * mapping.scale) * 0.5f;
    mapping.offsetY = (static_cast<float>(windowHeight) - static_cast<float>(screenHeight) * mapping.scale) * 0.5f;
    return mapping;
}

Vector2 ScreenMapping::WindowToScreen(float x, float y) const {
    // With that mapping, (400, 0) gives (0, 300). The guard avoids dividing by zero.
    const float inverseScale = scale > 0.0f ? 1.0f / scale : 1.0f;
    return {(x - offsetX) * inverseScale, static_cast<float>(screenHeight) - (y - offsetY) * inverseScale};
}

}  // namespace Engine
