/*
 * Fetches a banner's picture and hands it to the caller's callback, or hides the banner when its
 * address is refused, no files loader exists or the load fails. The result may come after the
 * banner is destroyed, so both callbacks go through a reference that is tested first.
 */
#include "ads/promo/banners/BannerPicture.h"

#include <utility>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tasks/Cancellation.h"
#include "ui/promo/PromoAddress.h"

namespace Tintora::Ads {

void BannerPicture::Load(Engine::Component& banner, const std::string& address, const std::string& promoID,
                         std::function<void(const Core::Files::TexturePtr&)> arrived) {
    auto* files = Core::ServiceLocator::Get<Core::Files::IFilesLoader>(true);
    // A refused address has its error line already.
    if (!UI::PromoAddress::Check(address, promoID, "banner picture")) {
        banner.GameObject().SetActive(false);
        return;
    }
    if (!files) {
        HideBanner(banner, address);
        return;
    }
    // A raw pointer captured here could dangle by the time the load ends; the Ref tests as empty
    // once the banner is gone.
    const Engine::Ref<Engine::Component> self = &banner;
    auto shown = [self, arrived = std::move(arrived)](const Core::Files::TexturePtr& texture) {
        // `arrived` runs only with a live banner and a real texture, so callers need not test
        // either.
        if (self && texture) arrived(texture);
    };
    auto failed = [self, address] {
        if (Engine::Component* view = self.Get()) HideBanner(*view, address);
    };
    files->GetTextureFromCdn(address, CacheGroup, std::make_shared<Engine::CancellationTokenSource>(), std::move(shown),
                             std::move(failed), true)
        .Forget();
}

void BannerPicture::HideBanner(Engine::Component& banner, const std::string& address) {
    Engine::Log::Warning("Banner " + banner.GameObject().Name() + ": the picture '" + address +
                             "' is missing; the banner is hidden",
                         &banner);
    banner.GameObject().SetActive(false);
}

}  // namespace Tintora::Ads
