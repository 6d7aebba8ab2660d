#pragma once
// Reads a sprite atlas built by the atlas tool: the description JSON and its page PNGs next to
// it become textures and named sprites (rect, pivot, 9-slice border, pixels per unit).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/tasks/Task.h"

namespace Engine {

class Loop;

// Null, with an error log naming the file, when the description or a page can't be read.
// A sprite that names a page the atlas does not have is left out with an error.
std::shared_ptr<SpriteAtlas> LoadSpriteAtlasFile(const std::filesystem::path& descriptionPath, std::string atlasName);

// An atlas file loaded ahead of need. The constructor reads the description and the page files
// and starts decoding the pages on the loop's texture decoder, so the decode runs off the main
// thread while the main thread goes on (opening the window, building the first scene); the
// pages come back as textures through the main-thread queue. Take hands over that atlas, first
// waiting for the pages still decoding and taking them from the queue at once, so the atlas is
// there on the same frame as a load would have made it. A later Take loads the file again, as
// LoadSpriteAtlasFile. What can't be read is refused with the same logs as LoadSpriteAtlasFile.
// Its pages are only drawn: on a GPU they keep no CPU copy of their pixels.
// Main thread, with the loop's task scheduler running; the loop outlives this.
class PrefetchedSpriteAtlasFile final {
public:
    PrefetchedSpriteAtlasFile(Loop& loop, std::filesystem::path descriptionPath, std::string atlasName);
    PrefetchedSpriteAtlasFile(const PrefetchedSpriteAtlasFile&) = delete;
    PrefetchedSpriteAtlasFile& operator=(const PrefetchedSpriteAtlasFile&) = delete;

    std::shared_ptr<SpriteAtlas> Take();

private:
    Loop& _loop;
    std::filesystem::path _descriptionPath;
    std::string _atlasName;
    Task<std::shared_ptr<SpriteAtlas>> _prefetch;  // empty once taken
};

}  // namespace Engine
