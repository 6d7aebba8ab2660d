#pragma once
// Where the play field camera's start view shows the picture: a part of the screen, in pixels,
// the rectangle of the world that must show whole inside it, and a row of pixels it keeps clear
// of from below. The colouring screen measures the part between its top panel and its palette
// (which a banner ad under the palette makes smaller) and the top of the progress bar that stands
// over the palette.
//
// The start view centres the world rectangle in the part, at the configured size or at a larger
// one where the rectangle would not show whole in it; when the rectangle would reach below the
// clear row, it centres in the part above that row instead.

#include "engine/Math.h"
#include "engine/Rect.h"

namespace Tintora::Coloring {

struct CameraFit {
    Engine::Rect screenArea;
    Engine::Rect world;
    // None when at or below the area's bottom.
    float clearAbove = 0.0f;

    // Both rectangles have a size.
    bool IsValid() const;
    friend bool operator==(const CameraFit&, const CameraFit&) = default;
};

struct CameraView {
    float size = 0.0f;
    Engine::Vector2 position;
};

// The orthographic size at which the world rectangle just fills `area` along the tighter side, on
// a screen `screenHeight` pixels high; 0 for an area or a world without a size.
float FitOrthographicSize(Engine::Rect area, Engine::Rect world, float screenHeight);

// The camera position at which the world rectangle's centre shows at the area's centre, at the
// orthographic size `size` on a screen of `screenSize` pixels.
Engine::Vector2 FitCameraPosition(Engine::Rect area, Engine::Rect world, Engine::Vector2 screenSize, float size);

// The start view of the fit (see above) on a screen of `screenSize` pixels.
CameraView FitStartView(const CameraFit& fit, Engine::Vector2 screenSize, float configuredSize);

}  // namespace Tintora::Coloring
