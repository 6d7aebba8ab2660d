/*
 * Turns a promo's settings text into a working banner: pictures load straight away, while page,
 * promo and popup targets are only stored until a press. Init feeds each parsed setting through
 * CheckParameter to its setter, and OnClickBanner later reads the stored targets. The derived
 * banners add a second picture, and both pass their teardown on to the base, which drops the click
 * listener.
 */
#include "ads/promo/banners/PromoBannerBase.h"

#include <memory>
#include <utility>

#include "ads/promo/banners/BannerPicture.h"
#include "ads/promo/banners/BannerSettings.h"
#include "core/constants/ConstantsConvert.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lobby/pages/PagesScrollList.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Ads {

void PromoBannerBase::Init(const PromoConfig& initialPromoConfig) {
    // The config is stored before the settings are read, because LoadPicture passes its PromoID on
    // with every picture request.
    _promoConfig = initialPromoConfig;
    if (!_promoConfig.CustomSettings.empty()) CheckSettings(_promoConfig.CustomSettings);
}

void PromoBannerBase::CheckSettings(const std::string& data) {
    for (const BannerSetting& setting : BannerSettings::Parse(data)) CheckParameter(setting.key, setting.value);
}

// An unknown key is ignored without a log. Page, promo and popup are plain overwrites, so of two
// "page" settings the later one counts.
void PromoBannerBase::CheckParameter(const std::string& parameter, const std::string& value) {
    if (parameter == BannerSettings::BannerKey) {
        SetBannerBodyImage(value);
    } else if (parameter == BannerSettings::InnerImageKey) {
        SetBannerInnerImage(value);
    } else if (parameter == BannerSettings::UrlKey) {
        SetBannerClickUrl(value);
    } else if (parameter == BannerSettings::PageKey) {
        SetBannerClickToPage(value);
    } else if (parameter == BannerSettings::PromoKey) {
        SetBannerClickToPromo(value);
    } else if (parameter == BannerSettings::PopupKey) {
        SetBannerClickToPopup(value);
    }
}

void PromoBannerBase::SetBannerBodyImage(const std::string& banner) {
    if (_bannerImage) LoadPicture(banner, _bannerImage, _mainTexture);
}

void PromoBannerBase::LoadPicture(const std::string& address, Engine::Ref<Engine::UI::RawImage> image,
                                  std::shared_ptr<Engine::Texture>& shown) {
    // The callback runs only while the view lives, so the texture it keeps is the view's.
    std::shared_ptr<Engine::Texture>* keep = &shown;
    // The image is captured as a Ref and looked up again on arrival, since it may be gone before
    // the view is; the texture is then dropped.
    BannerPicture::Load(*this, address, _promoConfig.PromoID, [image, keep](const Core::Files::TexturePtr& texture) {
        Engine::UI::RawImage* target = image.Get();
        if (!target) return;
        *keep = texture;
        target->SetTexture(texture);
    });
}

void PromoBannerBase::SetBannerClickUrl(const std::string& link) {
    if (link.empty()) return;
    // The link is restored before the check, so the text that is checked is the same text the
    // button gets. A refused link returns here and leaves both buttons as they were.
    const std::string restored = BannerSettings::RestoreLink(link);
    if (!BannerSettings::CheckWebLink(restored, GameObject().Name())) return;
    if (UI::OpenLinkButton* button = _openLinkButton.Get()) {
        button->GameObject().SetActive(true);
        button->SetLink(restored);
    }
    if (Engine::UI::Button* own = _button.Get(); own && _hideButtonIfUrl) own->GameObject().SetActive(false);
}

void PromoBannerBase::Start() {
    // A zero _clickListener means not attached; the test keeps one press from running
    // OnClickBanner twice.
    if (Engine::UI::Button* own = _button.Get(); own && !_clickListener) {
        _clickListener = own->OnClick().AddListener([this] { OnClickBanner(); });
    }
}

// The page step doesn't return, so it combines with what follows: page and popup set with no promo
// gives both the page change and the popup. A set promo ends the method even when no promo manager
// is found, so the popup is then never reached.
void PromoBannerBase::OnClickBanner() {
    const std::string name = GameObject().Name();
    if (!_page.empty()) {
        Engine::Log::Info("Banner " + name + " click: Show got to page: " + _page, this);
        Lobby::PagesScrollList::GoToPageGlobal(_page);
    }
    if (!_promo.empty()) {
        Engine::Log::Info("Banner " + name + " click: Show promo: " + _promo, this);
        if (auto* promos = Core::ServiceLocator::Get<IPromoManager>()) promos->ShowPromo(_promo);
        return;
    }
    if (_popup.empty()) return;
    Engine::Log::Info("Banner " + name + " click: Show got to popup: " + _popup, this);
    const POPUP popup = ConstantsConvert::StringToPopup(_popup);
    // A popup value of 0 counts as no popup, so nothing is shown for it.
    if (static_cast<int>(popup) == 0) return;
    if (auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>()) popups->ShowPopup(popup, UI::PopupShow::STACK);
}

void PromoBannerBase::OnDestroy() {
    if (Engine::UI::Button* own = _button.Get(); own && _clickListener) own->OnClick().RemoveListener(_clickListener);
    _clickListener = 0;
    _mainTexture.reset();
}

void PromoBannerWithImage::SetBannerInnerImage(const std::string& image) {
    if (!image.empty() && _contentPreview) LoadPicture(image, _contentPreview, _loadedTexture);
}

void PromoBannerWithImage::OnDestroy() {
    _loadedTexture.reset();
    PromoBannerBase::OnDestroy();
}

void PromoBannerDaily::Init(const PromoConfig& initialPromoConfig) {
    PromoBannerBase::Init(initialPromoConfig);
    _preview.Load(_contentPreview);
    // Set after the base Init, so it replaces any page the promo's settings gave.
    _page = DailyPage;
}

void PromoBannerDaily::OnDestroy() {
    _preview.Release();
    PromoBannerBase::OnDestroy();
}

}  // namespace Tintora::Ads
