#pragma once
// The names and numbers of the colour-by-number picture that the packager and the game share:
// file names, the key texture's vocabulary, segment sizes and the fill material's properties.

#include <cstdint>
#include <string_view>

#include "engine/Color.h"

namespace Tintora::Coloring::ColoringConstants {

// The "meta" format version the packager writes; readers do not check it.
inline constexpr int FormatVersion = 1;
inline constexpr int PreviewTextureSize = 512;
inline constexpr int PreviewLocalTextureSize = 512;

// Segment sizes in texels: the smallest a finger can tap, the largest a picture can hold, and
// the size above which a colour with few segments is numbered first.
inline constexpr int SegmentAreaMinPossible = 100;
inline constexpr int SegmentAreaMaxPossible = 30000000;
inline constexpr int SegmentAreaOptimal = 15000;

// Source art names of the packager.
inline constexpr std::string_view TextureDetailsSourceFile = "details.png";
inline constexpr std::string_view TextureSegmentsSourceFile = "segments.png";
inline constexpr std::string_view OutlineSvgSourceFile = "outline.svg";

// The files of a picture.
inline constexpr std::string_view TextureSegments = "segments.png";
inline constexpr std::string_view TextureProgress = "progress.png";
inline constexpr std::string_view TextureDetails = "details.jpg";
inline constexpr std::string_view OutlineSvg = "outline.svg";
inline constexpr std::string_view Meta = "meta";
inline constexpr std::string_view ProgressMeta = "progressmeta";
inline constexpr std::string_view ProgressSave = "progress";

// The first key red that names a segment (colour index + RedMin); red 0 is outline or background.
inline constexpr uint8_t RedMin = 1;
// Palette colours a key red can name (1 .. 253) and segments one colour can hold (green 0 .. 253).
inline constexpr int MaxColors = 253;
inline constexpr int MaxSegmentsOfOneColor = 254;
// Black: a source texel of this red, green and blue (alpha ignored) is outline.
inline constexpr Engine::Color32 ColorOutlineSource{0, 0, 0, 255};
// The key of the outline in the key texture.
inline constexpr Engine::Color32 ColorOutlineMap{0, 0, 255, 255};

// Properties of the fill material.
inline constexpr std::string_view SegmentsTex = "_SegmentsTex";
inline constexpr std::string_view ProgressTex = "_ProgressTex";
inline constexpr std::string_view ProgressMode = "_ProgressMode";
inline constexpr std::string_view DetailsTex = "_DetailsTex";
inline constexpr std::string_view DetailsTexEnabled = "_DetailsTexEnabled";
inline constexpr std::string_view CurrentColorRedKey = "_CurrentColorRedKey";
inline constexpr std::string_view CurrentColorGreenKey = "_CurrentColorGreenKey";
inline constexpr std::string_view CurrentColor = "_CurrentColor";
inline constexpr std::string_view ActiveColorRedKey = "_ActiveColorRedKey";
inline constexpr std::string_view TimeCurrent = "_TimeCurrent";
inline constexpr std::string_view TimeColoringStart = "_TimeColoringStart";
inline constexpr std::string_view TimeColoringLenght = "_TimeColoringLenght";
inline constexpr std::string_view ColoringStartCoord = "_ColoringStartCoord";
// Set by name when a colour is selected.
inline constexpr std::string_view ActiveColorKey = "ActiveColorKey";

}  // namespace Tintora::Coloring::ColoringConstants
