/*
 * Fits the screen framebuffer into the window.
 */
#include "engine/render/ScreenMapping.h"

#include <algorithm>

namespace Engine {

ScreenMapping ScreenMapping::Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
    ScreenMapping mapping{windowWidth, windowHeight, screenWidth, screenHeight};
    // Keeps scale 1 and zero offsets, so the conversions don't divide by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return mapping;
    // The smaller ratio fits both sides: a 500 x 1000 screen in a 1000 x 1000 window gets scale 1
    // and offsetX 250.
    mapping.scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(screenWidth),
                             static_cast<float>(windowHeight) / static_cast<float>(screenHeight));
    mapping.offsetX = (static_cast<float>(windowWidth) - static_cast<float>(screenWidth) * mapping.scale) * 0.5f;
    mapping.offsetY = (static_cast<float>(windowHeight) - static_cast<float>(screenHeight) * mapping.scale) * 0.5f;
    return mapping;
}

}  // namespace Engine
