#pragma once
// Pixel work on RGBA32 sprite images for the atlas: colour bleeding into transparent pixels,
// copies with extruded edges, alpha blending and nine-slice stretching.

#include "engine/image/Image.h"
#include "tools/atlas/AtlasDescription.h"

namespace Tintora::Atlas {

// Gives fully transparent pixels up to `depth` pixels away from visible ones the average
// colour of their already coloured neighbours, keeping their alpha at zero. Bilinear filtering
// of straight-alpha pixels then blends an edge with its own colour instead of black.
void BleedColourIntoTransparent(Engine::Image& image, int depth);

// Copies `sprite` into `page` with its bottom-left corner at (x, y) and repeats its outermost
// pixels `extrude` pixels outward on every side. The caller keeps all of it inside the page.
void CopyExtruded(const Engine::Image& sprite, Engine::Image& page, int x, int y, int extrude);

// Draws `sprite` (straight alpha) over an opaque `target` with its bottom-left corner at
// (x, y); pixels outside the target are skipped.
void BlendOver(const Engine::Image& sprite, Engine::Image& target, int x, int y);

// The sprite at another size: the corners keep their pixels, the edges and the centre
// stretch (nearest pixel). `border` is in the sprite's pixels.
Engine::Image StretchNineSlice(const Engine::Image& sprite, const SpriteBorder& border, int width, int height);

}  // namespace Tintora::Atlas
