/*
 * Connects two banner views to their promo's config. One loads a preview and sends a press to a
 * page; the other splits the custom settings into a link, checked before the button gets it, and a
 * picture loaded asynchronously into its image. Both let go of their pictures when destroyed.
 */
#include "ads/promo/banners/BannerViews.h"

#include "ads/promo/banners/BannerPicture.h"
#include "ads/promo/banners/BannerSettings.h"
#include "core/services/ServiceLocator.h"
#include "engine/SceneObject.h"
#include "lobby/pages/PagesScrollList.h"

namespace Tintora::Ads {

void ContentCatalogDailyBanner::Init(const PromoConfig& config) {
    _promoConfig = config;
    _preview.Load(_contentPreview);
}

void ContentCatalogDailyBanner::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    Lobby::PagesScrollList::GoToPageGlobal(DailyPage);
}

void ContentCatalogDailyBanner::OnDestroy() {
    _preview.Release();
    UI::ButtonClickListener::OnDestroy();
}

void BannerUrl::Init(const PromoConfig& config) {
    _promoConfig = config;
    const std::optional<BannerLinkSettings> settings = BannerSettings::ParseLink(config.CustomSettings);
    // With fewer than two items neither the button nor the image is touched.
    if (!settings) return;
    if (UI::OpenLinkButton* button = _openLinkButton.Get()) {
        // The link is used as written, but only a web link is given to the button.
        button->SetLink(BannerSettings::CheckWebLink(settings->link, GameObject().Name()) ? settings->link : std::string());
    }
    if (_rawImage) LoadPicture(settings->picture);
}

void BannerUrl::LoadPicture(const std::string& address) {
    // Cleared first, so an earlier picture is not shown while the new one loads. Init has already
    // tested that `_rawImage` is set.
    _rawImage->SetTexture(nullptr);
    // The callback captures this reference instead of the view, and tests it again because the
    // image can be gone before the picture arrives.
    const Engine::Ref<Engine::UI::RawImage> target = _rawImage;
    BannerPicture::Load(*this, address, _promoConfig.PromoID, [target](const Core::Files::TexturePtr& texture) {
        if (Engine::UI::RawImage* shown = target.Get()) shown->SetTexture(texture);
    });
}

void BannerUrl::OnDestroy() {
    if (Engine::UI::RawImage* image = _rawImage.Get()) image->SetTexture(nullptr);
}

void BannerUrl::Reset() {
    _openLinkButton = GameObject().GetComponentInChildren<UI::OpenLinkButton>(true);
    _rawImage = GameObject().GetComponentInChildren<Engine::UI::RawImage>(true);
}

}  // namespace Tintora::Ads
