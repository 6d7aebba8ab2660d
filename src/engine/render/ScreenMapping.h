#pragma once
// Where the screen framebuffer sits in the window: scaled to fit whole, centred, with bars on the
// sides that do not fit (letterbox). Window pixels are y-down from the top-left (as SDL reports
// them); screen pixels are y-up from the bottom-left (as the game's maths are).

#include "engine/Math.h"

namespace Engine {

struct ScreenMapping {
    int windowWidth = 0;
    int windowHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    float scale = 1.0f;    // window pixels per screen pixel
    float offsetX = 0.0f;  // window pixels left of the screen's picture
    float offsetY = 0.0f;  // window pixels above it

    static ScreenMapping Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

    Vector2 WindowToScreen(Vector2 windowPixel) const {
        return {(windowPixel.x - offsetX) / scale, static_cast<float>(screenHeight) - (windowPixel.y - offsetY) / scale};
    }
    Vector2 ScreenToWindow(Vector2 screenPixel) const {
        return {offsetX + screenPixel.x * scale, offsetY + (static_cast<float>(screenHeight) - screenPixel.y) * scale};
    }
};

}  // namespace Engine
