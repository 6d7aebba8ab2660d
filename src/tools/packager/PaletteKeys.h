#pragma once
// The palette (distinct source colours of the segments, in segment order) and the key of every
// segment: (palette position + 1, position among the segments of its colour, 0, 0).

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "tools/packager/RawSegmentData.h"
#include "tools/packager/TexturePixelsData.h"

namespace Tintora::Tools::Packager {

struct PaletteKeysResult {
    bool ok = true;
    std::string error;
    // The colour at fault, when one colour has too many segments.
    std::optional<Engine::Color32> color;
};

inline constexpr const char* TooManyColorsError =
    "ColoringContentPackager : ERROR : segments image contain more that 256 unique colors";
inline constexpr const char* TooManySegmentsOfOneColorError =
    "ColoringContentPackager : ERROR : you have more that 256 segments of one color\n{0}";
inline constexpr const char* NoSegmentsError =
    "ColoringContentPackager : ERROR : segments image has no region to colour";

// "RGBA(r, g, b, a)" with whole numbers 0 to 255.
std::string RgbaText(Engine::Color32 color);

// Positions in `segments`, in order, of the segments whose source colour equals the colour in
// all four channels.
std::vector<size_t> GetSegmentsOfOriginColor(const std::vector<RawSegmentData>& segments, Engine::Color32 color);

// Fills `palette`, gives the outline its key, checks both limits and keys the segments colour by
// colour (on failure the colours before the failing one keep their keys). Every texel must be
// labelled with its segment's position in `segments`, the outline's texels with OutlineLabel.
PaletteKeysResult AssignPaletteAndKeys(TexturePixelsData& pixels, std::vector<RawSegmentData>& segments,
                                       RawSegmentData& outline, std::vector<Engine::Color32>& palette);

}  // namespace Tintora::Tools::Packager
