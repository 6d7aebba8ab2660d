/*
 * Finds the daily picture opened last in the content catalogue and puts its preview into an image.
 * Load records the picture's id at once, then starts Show without waiting for it, so ContentID is
 * filled before the preview arrives.
 */
#include "ads/promo/banners/DailyPreview.h"

#include <memory>
#include <utility>

#include "content/IContentLoadService.h"
#include "content/catalog/IContentCatalogService.h"
#include "core/services/ServiceLocator.h"
#include "engine/tasks/Cancellation.h"

namespace Tintora::Ads {

void DailyPreview::Load(Engine::Ref<Engine::UI::RawImage> image) {
    _image = image;
    auto* catalog = Core::ServiceLocator::Get<ContentApp::IContentCatalogService>(true);
    const ContentApp::ContentInfo* daily = catalog ? catalog->GetLastDailyOpenedContent() : nullptr;
    if (!daily) return;
    _contentID = daily->ID;
    Show(_contentID, image).Forget();
}

// A static coroutine with by-value arguments: it outlives the call that starts it, so it touches
// no member and looks the image up again after the wait.
Engine::Task<void> DailyPreview::Show(std::string contentID, Engine::Ref<Engine::UI::RawImage> image) {
    auto* loads = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    if (!loads) co_return;
    ContentApp::TexturePtr texture =
        co_await loads->LoadContentPreview(std::move(contentID), std::make_shared<Engine::CancellationTokenSource>());
    if (!texture) co_return;
    if (Engine::UI::RawImage* shown = image.Get()) shown->SetTexture(std::move(texture));
}

void DailyPreview::Release() {
    if (Engine::UI::RawImage* image = _image.Get()) image->SetTexture(nullptr);
}

}  // namespace Tintora::Ads
