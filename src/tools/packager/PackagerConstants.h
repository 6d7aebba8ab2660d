#pragma once
// The key-texture vocabulary the packager writes and the colouring reads, and the packager's
// thresholds and log prefix.

#include <cstdint>
#include <string_view>

#include "engine/Color.h"

namespace Tintora::Tools::Packager {

namespace ColoringConstants {
// The first red value that names a segment; red 0 is never a segment.
inline constexpr int RedMin = 1;
// Black: a source texel of this red, green and blue (alpha ignored) is outline.
inline constexpr Engine::Color32 ColorOutlineSource{0, 0, 0, 255};
// The key of the outline in the key texture.
inline constexpr Engine::Color32 ColorOutlineMap{0, 0, 255, 255};
// The smallest segment area a finger can tap.
inline constexpr int SegmentAreaMinPossible = 100;
}  // namespace ColoringConstants

// Palette positions a key's red can name (1 .. 253), and segments one colour can hold (green 0 .. 253).
inline constexpr int MaxPaletteColors = 255 - ColoringConstants::RedMin - 1;
inline constexpr int MaxSegmentsOfOneColor = 254;

// Join radii tried around a small segment, and the number-place search's last ring.
inline constexpr int JoinRingRadiusMax = 3;
inline constexpr int CenterSearchRadiusLimit = 1000;
inline constexpr int CenterRefinePasses = 4;
inline constexpr int SofteningPasses = 4;
inline constexpr Engine::Color32 DebugCenterMarker{255, 235, 4, 255};

// The meta format version written into every package.
inline constexpr int FormatVersion = 1;
inline constexpr int ManifestVersion = 1;
inline constexpr int DetailsJpegQuality = 75;
inline constexpr int PreviewJpegQuality = 50;

inline constexpr std::string_view LogPrefix = "ColoringByNumbersPackager : ";

// Red, green and blue equal; alpha ignored.
constexpr bool IsColorsEquals(Engine::Color32 a, Engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace Tintora::Tools::Packager
