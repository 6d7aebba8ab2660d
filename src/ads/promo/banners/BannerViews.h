#pragma once
// Two more banner views of the promo feature. ContentCatalogDailyBanner is a button showing the
// preview of the last daily picture opened; a press goes to the daily page. BannerUrl shows a
// picture and opens a link, both from its promo's CustomSettings ("link,picture address"); a
// link that is not a web link or a picture address that is not a plain relative path is refused
// with an error log, and a picture that does not arrive hides the banner.

#include <memory>
#include <string>

#include "ads/promo/banners/DailyPreview.h"
#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/ButtonClickListener.h"
#include "ui/OpenLinkButton.h"

namespace Tintora::Ads {

class ContentCatalogDailyBanner : public UI::ButtonClickListener, public IPromoView {
public:
    static constexpr const char* DailyPage = "Daily";

    Engine::Ref<Engine::UI::RawImage> _contentPreview;

    void Init(const PromoConfig& config) override;
    void OnButtonClick() override;
    void OnDestroy() override;

    const DailyPreview& Preview() const { return _preview; }

private:
    PromoConfig _promoConfig;
    DailyPreview _preview;
};

class BannerUrl : public Engine::Component, public IPromoView {
public:
    Engine::Ref<UI::OpenLinkButton> _openLinkButton;
    Engine::Ref<Engine::UI::RawImage> _rawImage;

    void Init(const PromoConfig& config) override;
    void OnDestroy() override;
    // Finds the link button and the image among its descendants.
    void Reset();

private:
    void LoadPicture(const std::string& address);

    PromoConfig _promoConfig;
};

}  // namespace Tintora::Ads
