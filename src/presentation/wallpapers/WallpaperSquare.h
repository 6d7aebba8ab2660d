#pragma once
// The size of a wallpaper background: a square of coef times the longer side of what it covers
// (the screen in pixels, a camera's view in world units), so it covers it in either
// orientation; its texture repeats TileCount times across and down.

namespace Tintora::Presentation {

inline constexpr float DefaultWallpaperCoef = 1.2f;
inline constexpr float WallpaperTileCount = 13.0f;

inline float WallpaperSquareSide(float width, float height, float coef) {
    const float longer = height > 0.0f && width / height > 1.0f ? width : height;
    return coef * longer;
}

}  // namespace Tintora::Presentation
