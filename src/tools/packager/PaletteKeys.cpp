/*
 * Works out which colours a picture has and gives each segment a colour key, then paints the keys
 * into the pixel grid. AssignPaletteAndKeys runs the steps in order: it collects the palette, has
 * AssignKeys fill the keys and the `keyed` flags, and lets ApplyKeys turn both into texel colours.
 * Positions tie the steps together, since a texel's label, an entry of `segments` and an entry of
 * `keyed` share one index.
 */
#include "tools/packager/PaletteKeys.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {

std::string RgbaText(Engine::Color32 color) {
    return Engine::Format("RGBA({0}, {1}, {2}, {3})", int{color.r}, int{color.g}, int{color.b}, int{color.a});
}

std::vector<size_t> GetSegmentsOfOriginColor(const std::vector<RawSegmentData>& segments, Engine::Color32 color) {
    std::vector<size_t> found;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].colorOrigin == color) found.push_back(i);
    }
    return found;
}

namespace {

// Gives every outline texel the outline key and every texel of a keyed segment its segment's
// key, in one pass over the grid (each texel is labelled with its segment's position).
void ApplyKeys(TexturePixelsData& pixels, const std::vector<RawSegmentData>& segments, const std::vector<uint8_t>& keyed) {
    for (TexelIndex texel = 0; texel < pixels.PixelsCount(); ++texel) {
        const SegmentLabel label = pixels.Segment(texel);
        if (label == OutlineLabel) {
            // Other negative labels match neither branch, so those texels keep their colour, as do
            // texels of segments left without a key.
            pixels.SetColor(texel, ColoringConstants::ColorOutlineMap);
        } else if (label >= 0 && keyed[static_cast<size_t>(label)]) {
            pixels.SetColor(texel, segments[static_cast<size_t>(label)].colorKey);
        }
    }
}

PaletteKeysResult AssignKeys(std::vector<RawSegmentData>& segments, const std::vector<Engine::Color32>& palette,
                             std::vector<uint8_t>& keyed) {
    // Both checks come before the first key is given, so on these two failures `keyed` is still
    // all zero and only the outline gets painted.
    if (palette.size() > static_cast<size_t>(MaxPaletteColors)) return {false, TooManyColorsError, std::nullopt};
    if (palette.empty()) return {false, NoSegmentsError, std::nullopt};
    for (size_t c = 0; c < palette.size(); ++c) {
        const std::vector<size_t> ofColor = GetSegmentsOfOriginColor(segments, palette[c]);
        if (ofColor.size() > static_cast<size_t>(MaxSegmentsOfOneColor)) {
            return {false, Engine::Format(TooManySegmentsOfOneColorError, RgbaText(palette[c])), palette[c]};
        }
        for (size_t j = 0; j < ofColor.size(); ++j) {
            // The third segment (j = 2) of the second palette colour (c = 1) gets {1 + RedMin, 2,
            // 0, 0}.
            segments[ofColor[j]].colorKey = {static_cast<uint8_t>(c + ColoringConstants::RedMin), static_cast<uint8_t>(j), 0, 0};
            keyed[ofColor[j]] = 1;
        }
    }
    return {};
}

}  // namespace

PaletteKeysResult AssignPaletteAndKeys(TexturePixelsData& pixels, std::vector<RawSegmentData>& segments,
                                       RawSegmentData& outline, std::vector<Engine::Color32>& palette) {
    palette.clear();
    for (const RawSegmentData& segment : segments) {
        if (segment.isOutline) continue;
        // Keeps the order of first appearance: segments coloured red, blue, red give the palette
        // red, blue.
        if (std::find(palette.begin(), palette.end(), segment.colorOrigin) == palette.end()) {
            palette.push_back(segment.colorOrigin);
        }
    }
    outline.colorKey = ColoringConstants::ColorOutlineMap;
    std::vector<uint8_t> keyed(segments.size(), 0);
    PaletteKeysResult result = AssignKeys(segments, palette, keyed);
    // Runs after a failure too, so the grid agrees with whatever keys were given before it.
    ApplyKeys(pixels, segments, keyed);
    return result;
}

}  // namespace Tintora::Tools::Packager
