#pragma once
// A picture's preview as its cell in the lobby shows it, put on an image: the device's copy when
// the picture was started there (the picture as the player left it), else the CDN's, which for a
// hidden picture is its hidden preview and never the published one. It is decoded at the size
// the image is drawn at.

#include <functional>
#include <string>

#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "engine/Ref.h"
#include "engine/tasks/Task.h"

namespace Engine::UI {
class Image;
}

namespace Tintora::ContentApp {

// Loads the preview of `contentID` and makes it the image's sprite, unless the image has gone or
// `stillWanted` says no by the time it arrives; a preview that can't be loaded leaves the image
// as it is. The catalogue, when there is one, says whether the picture is hidden.
Engine::Task<void> ShowPreviewAsCellShowsIt(IContentLoadService& service, const IContentCatalogService* catalog,
                                            std::string contentID, Engine::Ref<Engine::UI::Image> image,
                                            std::function<bool()> stillWanted);

}  // namespace Tintora::ContentApp
