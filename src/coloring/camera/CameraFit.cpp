/*
 * Computes the orthographic size and camera position that show a world rectangle whole inside a
 * part of the screen. The size comes first, because the position depends on the pixels per world
 * unit it gives. FitStartView tries the full area, then falls back to the strip above the clear
 * row if the picture would reach below it.
 */
#include "coloring/camera/CameraFit.h"

#include <algorithm>

namespace Tintora::Coloring {
namespace {

bool HasSize(Engine::Rect rect) { return rect.width > 0.0f && rect.height > 0.0f; }

CameraView CentredIn(Engine::Rect area, Engine::Rect world, Engine::Vector2 screenSize, float configuredSize) {
    const float size = std::max(configuredSize, FitOrthographicSize(area, world, screenSize.y));
    return {size, FitCameraPosition(area, world, screenSize, size)};
}

}  // namespace

bool CameraFit::IsValid() const { return HasSize(screenArea) && HasSize(world); }

float FitOrthographicSize(Engine::Rect area, Engine::Rect world, float screenHeight) {
    if (!HasSize(area) || !HasSize(world) || screenHeight <= 0.0f) return 0.0f;
    // Pixels per world unit at which the world rectangle fits along both sides.
    const float scale = std::min(area.width / world.width, area.height / world.height);
    // The screen's height spans twice the orthographic size. A 10 by 5 world in a 1000 by 1000
    // pixel area gives min(100, 200) = 100 pixels per unit, so a 2000 pixel high screen needs size
    // 10.
    return screenHeight * 0.5f / scale;
}

Engine::Vector2 FitCameraPosition(Engine::Rect area, Engine::Rect world, Engine::Vector2 screenSize, float size) {
    if (size <= 0.0f || screenSize.y <= 0.0f) return world.Center();
    const float scale = screenSize.y * 0.5f / size;
    // The camera looks at the screen's centre; the area's centre stands this far from it.
    const Engine::Vector2 offset = (area.Center() - screenSize * 0.5f) * (1.0f / scale);
    // The camera moves opposite to the wanted shift: to show the picture 100 pixels above the
    // screen's centre at 100 pixels per unit, it stands 1 unit below the picture's centre.
    return world.Center() - offset;
}

CameraView FitStartView(const CameraFit& fit, Engine::Vector2 screenSize, float configuredSize) {
    const CameraView centred = CentredIn(fit.screenArea, fit.world, screenSize, configuredSize);
    if (fit.clearAbove <= fit.screenArea.y || centred.size <= 0.0f) return centred;
    const float scale = screenSize.y * 0.5f / centred.size;
    const float bottom = fit.screenArea.Center().y - fit.world.height * scale * 0.5f;
    if (bottom >= fit.clearAbove) return centred;
    const Engine::Rect above{fit.screenArea.x, fit.clearAbove, fit.screenArea.width, fit.screenArea.YMax() - fit.clearAbove};
    // The strip is lower than the area, so the size is worked out again and may grow. If the clear
    // row leaves no height, the first view stands.
    return HasSize(above) ? CentredIn(above, fit.world, screenSize, configuredSize) : centred;
}

}  // namespace Tintora::Coloring
