#pragma once
// The last step of opening a picture, after the unlocker has let it through: the content load
// handler decides what the player sees (the colouring screen, or a popup of a finished or
// started picture).

#include <string>

#include "content/catalog/ContentInfo.h"
#include "core/files/IFilesLoader.h"
#include "engine/Task.h"

namespace Tintora::ContentApp {

class IContentOpenHandler {
public:
    virtual ~IContentOpenHandler() = default;
    // Shows the picture opened from the category.
    virtual Engine::Task<void> LoadContentAsync(ContentInfo contentInfo, std::string category) = 0;
    // The preview image of a content ID; null when there is none.
    virtual Engine::Task<Core::Files::TexturePtr> LoadContentPreviewTexture(std::string name) = 0;
};

}  // namespace Tintora::ContentApp
