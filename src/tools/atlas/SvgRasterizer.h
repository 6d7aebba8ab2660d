#pragma once
// Turns one SVG file into RGBA pixels with librsvg's rsvg-convert, at a whole-number scale of
// the size the SVG declares (its width and height at 1x, in whole pixels).

#include <filesystem>
#include <string>

#include "engine/image/Image.h"

namespace Tintora::Atlas {

struct SvgSize {
    int width = 0;
    int height = 0;
};

struct SvgSizeRead {
    bool ok = false;
    SvgSize size;
    std::string error;
};

// The width and height attributes of the root svg element, as whole pixels ("48" or "48px").
SvgSizeRead ReadSvgSize(const std::filesystem::path& svg);

struct RasterSettings {
    static constexpr const char* DefaultProgram = "rsvg-convert";

    std::string program = DefaultProgram;  // a path, or a name looked up on PATH
    int scale = 2;
    std::filesystem::path workDir;  // where the PNG and rsvg-convert's messages are written
};

struct RasterResult {
    bool ok = false;
    Engine::Image image;  // RGBA32, the declared size times the scale
    SvgSize size;         // as declared, at 1x
    std::string error;    // names the SVG file
};

// The work files are named after the SVG's stem, so two SVGs rasterised into the same folder
// need different stems.
RasterResult RasterizeSvg(const std::filesystem::path& svg, const RasterSettings& settings);

}  // namespace Tintora::Atlas
