#pragma once
// How window coordinates (SDL's: pixels from the top-left, y down, in the units of
// SDL_GetWindowSize) map to screen pixels (the game's: y up from the bottom-left). The screen is
// drawn letterboxed into the window at a uniform scale, centred; the window keeps the current
// mapping and hands the event pump a pointer to it. This is the one place pointer y is flipped.

#include "engine/Math.h"

namespace Engine {

struct ScreenMapping {
    int windowWidth = 0;
    int windowHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    float scale = 1.0f;    // window units per screen pixel
    float offsetX = 0.0f;  // window units from the window's left edge to the screen's
    float offsetY = 0.0f;  // window units from the window's top edge to the screen's

    // The screen at the largest uniform scale that fits the window, centred (bars on two sides).
    // Sizes that are not positive give scale 1 and no offset.
    static ScreenMapping Letterbox(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

    // A window point (x, y down; fractions allowed, e.g. from normalised finger positions) to a
    // screen point (y up). The window's top-left corner of the screen area maps to
    // (0, screenHeight), its bottom-right to (screenWidth, 0). Points in the bars map outside.
    Vector2 WindowToScreen(float x, float y) const;
};

}  // namespace Engine
