#pragma once
// The promo feature's banner views, made from a banner template by address and given their
// promo's config (IPromoView). PromoBannerBase configures itself from the promo's CustomSettings
// (BannerSettings): its picture from the CDN, a link for its link button, and what a press on
// its own button does: go to a lobby page, then show a promo by id, or else show a popup.
//
// What comes from remote-overridable text is checked before use: a picture address must be a
// plain relative path (PromoAddress) and a link must be a web link (BannerSettings::IsWebLink);
// each refusal is one error log. A picture that does not arrive hides the banner with one
// warning, so no blank banner is left to tap.
//
// PromoBannerWithImage also shows an inner picture ("bnr_img"); PromoBannerDaily shows the
// preview of the last daily picture opened and always goes to the daily page.

#include <memory>
#include <string>

#include "ads/promo/banners/DailyPreview.h"
#include "core/contracts/IPromoManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "ui/OpenLinkButton.h"

namespace Engine {
class Texture;
}

namespace Tintora::Ads {

class PromoBannerBase : public Engine::Component, public IPromoView {
public:
    // Template settings, each optional.
    Engine::Ref<UI::OpenLinkButton> _openLinkButton;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::RawImage> _bannerImage;
    bool _hideButtonIfUrl = true;

    void Init(const PromoConfig& initialPromoConfig) override;
    virtual void SetBannerInnerImage(const std::string& /*image*/) {}

    void Start() override;
    void OnDestroy() override;

    void CheckSettings(const std::string& data);
    void CheckParameter(const std::string& parameter, const std::string& value);
    void SetBannerBodyImage(const std::string& banner);
    void SetBannerClickUrl(const std::string& link);
    void SetBannerClickToPage(const std::string& page) { _page = page; }
    void SetBannerClickToPromo(const std::string& promo) { _promo = promo; }
    void SetBannerClickToPopup(const std::string& popup) { _popup = popup; }
    void OnClickBanner();

    const PromoConfig& Config() const { return _promoConfig; }
    const std::string& Page() const { return _page; }
    const std::string& PromoToShow() const { return _promo; }
    const std::string& Popup() const { return _popup; }

protected:
    // Loads a banner picture into the image when its address may be used; a picture that does
    // not arrive hides the banner. `shown` keeps the texture while the view lives.
    void LoadPicture(const std::string& address, Engine::Ref<Engine::UI::RawImage> image,
                     std::shared_ptr<Engine::Texture>& shown);

    PromoConfig _promoConfig;
    std::string _promo;
    std::string _page;
    std::string _popup;
    std::shared_ptr<Engine::Texture> _mainTexture;

private:
    Engine::UI::ListenerId _clickListener = 0;
};

class PromoBannerWithImage : public PromoBannerBase {
public:
    Engine::Ref<Engine::UI::RawImage> _contentPreview;

    void SetBannerInnerImage(const std::string& image) override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Texture> _loadedTexture;
};

class PromoBannerDaily : public PromoBannerBase {
public:
    // The lobby page a press goes to.
    static constexpr const char* DailyPage = "Daily";

    Engine::Ref<Engine::UI::RawImage> _contentPreview;

    void Init(const PromoConfig& initialPromoConfig) override;
    void OnDestroy() override;

    const DailyPreview& Preview() const { return _preview; }

private:
    DailyPreview _preview;
};

}  // namespace Tintora::Ads
