/*
 * Blends a text layout into an image on the CPU, quad by quad in layout order. Each quad is
 * located on its atlas page through its uv and copied one page pixel to one target pixel, without
 * scaling.
 */
#include "engine/text/TextImage.h"

#include <cmath>

namespace Engine {
namespace {

int ToPixel(float value) { return static_cast<int>(std::lround(value)); }

// Adding 127 rounds to nearest instead of down: 0 mixed with 100 at alpha 130 is 13127 / 255 = 51,
// where plain division would give 50.
uint8_t Mix(uint8_t below, uint8_t above, int alpha) {
    return static_cast<uint8_t>((below * (255 - alpha) + above * alpha + 127) / 255);
}

void DrawQuad(const GlyphQuad& quad, const Image& page, Image& target, int left, int bottom) {
    // The uv is a fraction of the page, so multiplying by the page size gives back the pixel;
    // rounding absorbs the float error.
    const int sourceX = ToPixel(quad.uv.x * page.Width());
    const int sourceY = ToPixel(quad.uv.y * page.Height());
    const int width = ToPixel(quad.position.width);
    const int height = ToPixel(quad.position.height);
    const int targetX = left + ToPixel(quad.position.x);
    const int targetY = bottom + ToPixel(quad.position.y);
    for (int row = 0; row < height; ++row) {
        const int y = targetY + row;
        if (y < 0 || y >= target.Height() || sourceY + row >= page.Height()) continue;
        for (int column = 0; column < width; ++column) {
            const int x = targetX + column;
            if (x < 0 || x >= target.Width() || sourceX + column >= page.Width()) continue;
            // The page's alpha is the glyph's coverage, scaled by the colour's own alpha.
            const int alpha = page.GetPixel32(sourceX + column, sourceY + row).a * quad.color.a / 255;
            if (alpha == 0) continue;
            const Color32 below = target.GetPixel32(x, y);
            target.SetPixel32(x, y, {Mix(below.r, quad.color.r, alpha), Mix(below.g, quad.color.g, alpha),
                                     Mix(below.b, quad.color.b, alpha), Mix(below.a, 255, alpha)});
        }
    }
}

}  // namespace

void DrawTextOnImage(const TextLayoutResult& layout, const GlyphAtlas& atlas, Image& target, int left, int bottom) {
    for (const GlyphQuad& quad : layout.quads) {
        if (quad.page < 0 || quad.page >= atlas.PageCount()) continue;
        DrawQuad(quad, atlas.PageImage(quad.page), target, left, bottom);
    }
}

}  // namespace Engine
