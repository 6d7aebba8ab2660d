#pragma once
// The key-texture vocabulary the packager writes and the colouring reads, and the packager's
// thresholds and log prefix.

#include <cstdint>
#include <string_view>

#include "coloring/format/ColoringConstants.h"
#include "engine/Color.h"

namespace Tintora::Tools::Packager {

// The key-texture vocabulary shared with the colouring.
namespace ColoringConstants = ::Tintora::Coloring::ColoringConstants;

// Palette positions a key's red can name (1 .. 253), and segments one colour can hold (green 0 .. 253).
inline constexpr int MaxPaletteColors = ColoringConstants::MaxColors;
inline constexpr int MaxSegmentsOfOneColor = ColoringConstants::MaxSegmentsOfOneColor;

// Join radii tried around a small segment, and the number-place search's last ring.
inline constexpr int JoinRingRadiusMax = 3;
inline constexpr int CenterSearchRadiusLimit = 1000;
inline constexpr int CenterRefinePasses = 4;
inline constexpr int SofteningPasses = 4;
inline constexpr Engine::Color32 DebugCenterMarker{255, 235, 4, 255};

// The meta format version written into every package.
inline constexpr int FormatVersion = ColoringConstants::FormatVersion;
inline constexpr int ManifestVersion = 1;
inline constexpr int DetailsJpegQuality = 75;
inline constexpr int PreviewJpegQuality = 50;

inline constexpr std::string_view LogPrefix = "ColoringByNumbersPackager : ";

// Red, green and blue equal; alpha ignored.
constexpr bool IsColorsEquals(Engine::Color32 a, Engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace Tintora::Tools::Packager
