/*
 * Chooses one of the load service's two preview calls by the catalogue's hidden flag, waits for
 * it, and sets the texture on the image if that still exists and the caller still wants it.
 */
#include "content/PicturePreview.h"

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/tasks/Cancellation.h"
#include "engine/ui/Image.h"
#include "ui/layout/RectPositions.h"

namespace Tintora::ContentApp {

Engine::Task<void> ShowPreviewAsCellShowsIt(IContentLoadService& service, const IContentCatalogService* catalog,
                                            std::string contentID, Engine::Ref<Engine::UI::Image> image,
                                            std::function<bool()> stillWanted) {
    const Engine::UI::Image* target = image.Get();
    if (!target) co_return;
    // Without a catalogue, or with no entry for the ID, the picture counts as not hidden.
    const ContentInfo* entry = catalog ? catalog->GetContentByID(contentID) : nullptr;
    const bool hidden = entry && entry->IsHiddenPattern;
    const Engine::PixelSize shown = UI::ShownPixelSize(target->GameObject());
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    Engine::Task<TexturePtr> load = hidden ? service.LoadHiddenContentPreview(std::move(contentID), source, shown)
                                           : service.LoadContentPreview(std::move(contentID), source, shown);
    TexturePtr preview = co_await load;
    // Looked up again because the image may have gone during the wait; `target` must not be used
    // from here on.
    Engine::UI::Image* live = image.Get();
    if (!preview || !live || (stillWanted && !stillWanted())) co_return;
    live->SetSprite(Engine::Sprite::FromTexture(std::move(preview)));
}

}  // namespace Tintora::ContentApp
