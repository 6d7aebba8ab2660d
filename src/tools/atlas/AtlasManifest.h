#pragma once
// Reads and checks the sprite manifest (see AtlasDescription.h for its format).

#include <filesystem>
#include <string>

#include "tools/atlas/AtlasDescription.h"

namespace Tintora::Atlas {

struct ManifestRead {
    bool ok = false;
    AtlasManifest manifest;
    std::string error;
};

// Refuses unreadable or malformed JSON, unknown members (a misspelt "border" would otherwise
// be dropped without a word), files that are not plain relative ".svg" paths, two sprites
// with the same name, negative borders and pivots that are not finite numbers.
ManifestRead ReadManifest(const std::filesystem::path& path);

// The sprite's name: its file name without the extension.
std::string SpriteName(const ManifestSprite& sprite);

}  // namespace Tintora::Atlas
