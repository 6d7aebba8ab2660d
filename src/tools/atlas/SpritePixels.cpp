/*
 * Reads and writes sprite pixels one at a time, with no state kept between calls. Bleeding changes
 * its image in place, extruding and blending write into a caller's image, and stretching returns a
 * new one. The stretch treats the two axes separately, asking NineSliceSource for a source row and
 * a source column.
 */
#include "tools/atlas/SpritePixels.h"

#include <algorithm>
#include <vector>

namespace Tintora::Atlas {
namespace {

using Engine::Color32;
using Engine::Image;

constexpr int Opaque = 255;

// The source pixel for target pixel `t` along one axis of a nine-slice stretch.
int NineSliceSource(int t, int targetSize, int sourceSize, int lowBorder, int highBorder) {
    if (t < lowBorder) return t;
    // The high border is counted back from the far end: from 10 to 20 pixels with borders of 3,
    // target 17 reads source 7 and target 19 reads source 9.
    if (t >= targetSize - highBorder) return sourceSize - (targetSize - t);
    const int sourceMiddle = sourceSize - lowBorder - highBorder;
    const int targetMiddle = targetSize - lowBorder - highBorder;
    // With no source middle there is nothing to scale, so the position is used as it is, held
    // inside the source: from 6 to 12 pixels with borders of 3, target 7 reads source 5.
    if (sourceMiddle <= 0 || targetMiddle <= 0) return std::clamp(t, 0, sourceSize - 1);
    // From 10 to 20 pixels with borders of 3, the middles are 4 and 14, so target 10 reads 3 + 7 *
    // 4 / 14 = 5.
    return lowBorder + (t - lowBorder) * sourceMiddle / targetMiddle;
}

// Adding half of 255 rounds to nearest: 255 over 128 at alpha 128 gives 192, where plain division
// would give 191.
uint8_t Mix(uint8_t over, uint8_t under, int alpha) { return static_cast<uint8_t>((over * alpha + under * (Opaque - alpha) + Opaque / 2) / Opaque); }

}  // namespace

void BleedColourIntoTransparent(Image& image, int depth) {
    const int width = image.Width(), height = image.Height();
    // A separate mask is needed because bled pixels keep alpha 0, so later passes couldn't
    // recognise them by their alpha.
    std::vector<bool> coloured(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) coloured[static_cast<size_t>(y) * width + x] = image.GetPixel32(x, y).a > 0;
    }
    for (int pass = 0; pass < depth; ++pass) {
        // Each pass reads only what the previous passes coloured, so the scan order does not matter.
        std::vector<bool> next = coloured;
        bool changed = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (coloured[static_cast<size_t>(y) * width + x]) continue;
                int r = 0, g = 0, b = 0, count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx) {
                        if (!coloured[static_cast<size_t>(ny) * width + nx]) continue;
                        const Color32 c = image.GetPixel32(nx, ny);
                        r += c.r, g += c.g, b += c.b, ++count;
                    }
                }
                // No coloured neighbour yet: a later pass may reach this pixel, and the averages
                // below would divide by zero.
                if (count == 0) continue;
                image.SetPixel32(x, y, {static_cast<uint8_t>(r / count), static_cast<uint8_t>(g / count),
                                        static_cast<uint8_t>(b / count), 0});
                next[static_cast<size_t>(y) * width + x] = true;
                changed = true;
            }
        }
        coloured = std::move(next);
        // Nothing changed, so further passes would change nothing either; a fully transparent
        // image stops after its first pass.
        if (!changed) break;
    }
}

void CopyExtruded(const Image& sprite, Image& page, int x, int y, int extrude) {
    const int width = sprite.Width(), height = sprite.Height();
    for (int dy = -extrude; dy < height + extrude; ++dy) {
        // Clamping repeats the edges: width 4 with extrude 2 reads columns 0 0 0 1 2 3 3 3. The
        // sprite must have at least one pixel, or the clamp's range is reversed.
        const int sy = std::clamp(dy, 0, height - 1);
        for (int dx = -extrude; dx < width + extrude; ++dx) {
            page.SetPixel32(x + dx, y + dy, sprite.GetPixel32(std::clamp(dx, 0, width - 1), sy));
        }
    }
}

void BlendOver(const Image& sprite, Image& target, int x, int y) {
    for (int sy = 0; sy < sprite.Height(); ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.Height()) continue;
        for (int sx = 0; sx < sprite.Width(); ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.Width()) continue;
            const Color32 over = sprite.GetPixel32(sx, sy);
            if (over.a == 0) continue;
            const Color32 under = target.GetPixel32(tx, ty);
            // Keeping the target's own alpha leaves an opaque sheet opaque under half-transparent
            // sprites.
            target.SetPixel32(tx, ty, {Mix(over.r, under.r, over.a), Mix(over.g, under.g, over.a),
                                       Mix(over.b, under.b, over.a), under.a});
        }
    }
}

Image StretchNineSlice(const Image& sprite, const SpriteBorder& border, int width, int height) {
    Image out(width, height, Engine::PixelFormat::RGBA32);
    // An empty sprite has no pixel to read, so the new image is returned without copying.
    if (out.IsEmpty() || sprite.IsEmpty()) return out;
    for (int y = 0; y < height; ++y) {
        // y runs upwards, so the bottom border is the low one and the top border the high one.
        const int sy = NineSliceSource(y, height, sprite.Height(), border.bottom, border.top);
        for (int x = 0; x < width; ++x) {
            const int sx = NineSliceSource(x, width, sprite.Width(), border.left, border.right);
            out.SetPixel32(x, y, sprite.GetPixel32(sx, sy));
        }
    }
    return out;
}

}  // namespace Tintora::Atlas
