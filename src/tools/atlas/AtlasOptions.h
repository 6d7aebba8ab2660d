#pragma once
// Command-line options of tintora-atlas.

#include <optional>
#include <string>
#include <vector>

#include "tools/atlas/AtlasBuilder.h"

namespace Tintora::Atlas {

struct ParsedAtlasOptions {
    std::optional<AtlasBuildSettings> settings;  // empty when the command line is wrong
    std::string error;
};

// --manifest and --output-dir are required; the others keep AtlasBuildSettings' defaults.
ParsedAtlasOptions ParseAtlasOptions(const std::vector<std::string>& arguments);
const char* AtlasUsage();

}  // namespace Tintora::Atlas
