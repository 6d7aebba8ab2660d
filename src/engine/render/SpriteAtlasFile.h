#pragma once
// Reads a sprite atlas built by the atlas tool: the description JSON and its page PNGs next to
// it become textures and named sprites (rect, pivot, 9-slice border, pixels per unit).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"

namespace Engine {

// Null, with an error log naming the file, when the description or a page can't be read.
// A sprite that names a page the atlas does not have is left out with an error.
std::shared_ptr<SpriteAtlas> LoadSpriteAtlasFile(const std::filesystem::path& descriptionPath, std::string atlasName);

}  // namespace Engine
