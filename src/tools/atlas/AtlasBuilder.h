#pragma once
// The atlas build: reads the manifest, rasterises every SVG at the scale, packs the sprites
// with padding and extruded edges onto as few pages as fit, and writes the page PNGs and the
// description JSON (see AtlasDescription.h), optionally with a contact sheet. The same inputs
// always give the same bytes.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/AtlasDescription.h"
#include "tools/atlas/RectPacker.h"
#include "tools/atlas/SvgRasterizer.h"

namespace Tintora::Atlas {

struct AtlasBuildSettings {
    static constexpr const char* DefaultAtlasName = "UiAtlas";
    static constexpr int DefaultScale = 2;
    static constexpr int MaxScale = 4;
    static constexpr int DefaultExtrude = 2;
    static constexpr int MaxExtrude = 8;
    // With the canvas's 100 reference pixels per unit, one atlas pixel is one canvas pixel.
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    std::filesystem::path manifest;
    std::filesystem::path outputDir;
    std::string atlasName = DefaultAtlasName;  // <name>.json, <name>.png, <name>_1.png, ...
    std::string rsvgProgram = RasterSettings::DefaultProgram;
    int scale = DefaultScale;
    int padding = PackSettings::DefaultPadding;
    int extrude = DefaultExtrude;
    int maxPageSize = PackSettings::DefaultMaxPageSize;
    float pixelsPerUnit = DefaultPixelsPerUnit;
    std::filesystem::path contactSheet;  // a PNG path (its legend goes next to it as .txt); empty: none
};

struct AtlasBuildResult {
    bool ok = false;
    std::string error;
    AtlasDescription description;
};

// On failure logs one error line (the same text as `error`, which names the sprite or file at
// fault) and leaves the description of an earlier build as it was.
AtlasBuildResult BuildAtlas(const AtlasBuildSettings& settings);

struct AtlasDescriptionRead {
    bool ok = false;
    AtlasDescription description;
    std::string error;
};

AtlasDescriptionRead ReadAtlasDescription(const std::filesystem::path& path);

// "<outputDir>/<name>.json"
std::filesystem::path DescriptionPath(const AtlasBuildSettings& settings);

}  // namespace Tintora::Atlas
