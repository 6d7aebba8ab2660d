/*
 * Feeds settings strings to promo banner views and checks what a press, a picture address or a
 * link leads to. Most banners are wired by hand with a button, a picture and an inactive link,
 * then initialised with a copy of one promo's config whose CustomSettings is replaced by the
 * case's text. Results are read back from the popups shown, the paths the bound file loader
 * recorded, the objects' active state and the captured log. The loader has to be bound and the
 * promo manager launched before a banner is made, since the config is copied from that manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/promo/banners/BannerTestSupport.h"
#include "ads/promo/banners/BannerViews.h"
#include "ads/promo/banners/PromoBannerBase.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace Tintora;
using namespace Tintora::PromoTests;

namespace {

class Banners : public PromoTest {
protected:
    void SetUp() override {
        // The component belongs to its scene object; files is just a borrowed pointer to it, and
        // it is also what gets bound as the loader.
        files = &CreateObject("Files").AddComponent<PictureFiles>();
        Core::ServiceLocator::Bind<Core::Files::IFilesLoader>(files);
        // These are the pictures the loader is given. promo/missing.png is left out on purpose, so
        // that a well-formed address can still fail to load.
        files->pictures = {"promo/banner.png", "promo/inner.png"};
        // Make copies the config of "banner", while "second" exists as the target of the bnr_promo
        // settings.
        promos = &Launch(ConfigOf({BannerPromo("banner"), BannerPromo("second")}));
    }

    // The view type is a template parameter so that a derived banner gets the same wiring as the
    // base one.
    template <class TView = Ads::PromoBannerBase>
    TView& Make(const std::string& settings) {
        // The name "B" is part of the expected log text: a press logs "Banner B click: ...".
        Engine::SceneObject& object = CreateObject("B");
        auto& view = object.AddComponent<TView>();
        Engine::SceneObject& button = object.CreateChild("Button");
        view._button = &button.AddComponent<Engine::UI::Button>();
        view._bannerImage = &object.CreateChild("Picture").AddComponent<Engine::UI::RawImage>();
        Engine::SceneObject& link = object.CreateChild("Link");
        link.AddComponent<Engine::UI::Button>();
        view._openLinkButton = &link.AddComponent<UI::OpenLinkButton>();
        // The link starts hidden, so finding it active later shows that Init turned it on.
        link.SetActive(false);
        // A copy, so replacing the settings leaves the manager's own config as launched. The
        // lookup result is dereferenced unchecked: the id must be among the promos given to
        // Launch.
        Ads::PromoConfig config = *promos->GetPromoConfigByID("banner");
        config.CustomSettings = settings;
        // The fields are wired before this first frame, and Init comes after it.
        PassFrames(1, Frame);
        view.Init(config);
        return view;
    }

    static constexpr double Frame = 1.0 / 60.0;
    PictureFiles* files = nullptr;
    Ads::PromoManagerLocal* promos = nullptr;
};

// A press goes to the page, then shows the promo; a popup is shown only without a promo.
TEST_F(Banners, APressGoesToThePageThenShowsThePromoOrElseThePopup) {
    struct Case {
        std::string settings;
        std::vector<POPUP> shown;
        std::vector<std::string> logs;
        // Lines that must not be logged; they show which of two competing settings lost.
        std::vector<std::string> absent;
    };
    // In the first row the page and the promo both act, in that order. In the second the promo
    // wins and the popup line is absent. An unknown popup name is still logged but shows nothing,
    // and empty settings do nothing at all.
    const std::vector<Case> cases = {
        {"bnr_page:Daily,bnr_promo:second",
         {POPUP::Message},
         {"Banner B click: Show got to page: Daily", "Banner B click: Show promo: second"},
         {}},
        {"bnr_promo:second,bnr_popup:PopupShop",
         {POPUP::Message},
         {"Banner B click: Show promo: second"},
         {"Banner B click: Show got to popup: PopupShop"}},
        {"bnr_popup:PopupShop", {POPUP::PopupShop}, {"Banner B click: Show got to popup: PopupShop"}, {}},
        {"bnr_popup:NoSuchPopup", {}, {"Banner B click: Show got to popup: NoSuchPopup"}, {}},
        {"", {}, {}, {"Banner B click: Show promo: second"}},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so popups of the previous case would otherwise
        // count in this one.
        popups->shown.clear();
        Ads::PromoBannerBase& banner = Make(c.settings);
        Engine::LogCapture log;
        banner._button->OnClick().Invoke();
        EXPECT_EQ(Shown(), c.shown) << c.settings;
        for (const std::string& line : c.logs) EXPECT_TRUE(log.Contains(line)) << c.settings << ": " << line;
        for (const std::string& line : c.absent) EXPECT_FALSE(log.Contains(line)) << c.settings << ": " << line;
    }
}

// Picture addresses come from remote-overridable settings: only a plain relative path reaches
// the files cache; a refused or missing picture hides the banner with one log line.
TEST_F(Banners, OnlyAPlainRelativePictureAddressIsLoadedAndAMissingPictureHidesTheBanner) {
    struct Case {
        std::string settings;
        std::vector<std::string> requested;
        bool shown;
    };
    // An accepted address is requested under "banners/", so promo/banner.png becomes
    // banners/promo/banner.png. An empty requested list means the address was turned down before
    // the loader was asked. A bare "C" has no extension but is still a relative path: it is
    // requested, not found, and the banner hides.
    const std::vector<Case> cases = {
        {"banner:promo/banner.png", {"banners/promo/banner.png"}, true},
        {"banner:promo/missing.png", {"banners/promo/missing.png"}, false},
        {"banner:../../secret.png", {}, false},
        {"banner:/etc/passwd", {}, false},
        {"banner:https//example.com/a.png", {}, false},
        {"banner:C", {"banners/C"}, false},
    };
    for (const Case& c : cases) {
        files->requested.clear();
        // Opened before Make, because the loading and its log line happen during Init.
        Engine::LogCapture log;
        Ads::PromoBannerBase& banner = Make(c.settings);
        EXPECT_EQ(files->requested, c.requested) << c.settings;
        EXPECT_EQ(banner.GameObject().ActiveSelf(), c.shown) << c.settings;
        EXPECT_EQ(banner._bannerImage->GetTexture() != nullptr, c.shown) << c.settings;
        // Warnings and errors are added together, so the case accepts either level but insists on
        // exactly one line.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), c.shown ? 0u : 1u)
            << c.settings;
    }
    files->requested.clear();
    auto& withImage = Make<Ads::PromoBannerWithImage>("banner:promo/banner.png,bnr_img:promo/inner.png");
    // The inner picture's target is attached after Init has run, so the inner image is set again
    // by an explicit call.
    withImage._contentPreview = &withImage.GameObject().CreateChild("Inner").AddComponent<Engine::UI::RawImage>();
    withImage.SetBannerInnerImage("promo/inner.png");
    EXPECT_NE(withImage._contentPreview->GetTexture(), nullptr);
    EXPECT_TRUE(withImage.GameObject().ActiveSelf());
}

// A link is given to the link button (which then shows, and the banner's own button hides) only
// when it is a web link.
TEST_F(Banners, OnlyAWebLinkReachesTheLinkButton) {
    struct Case {
        std::string settings;
        std::string url;
    };
    for (const Case& c : {Case{"bnr_url:https//example.com/offer", "https://example.com/offer"},
                          Case{"bnr_url:http//example.com", "http://example.com"}, Case{"bnr_url:file///etc/passwd", ""},
                          Case{"bnr_url:javascript", ""}, Case{"bnr_url:https", ""}}) {
        Engine::LogCapture log;
        Ads::PromoBannerBase& banner = Make(c.settings);
        const bool linked = !c.url.empty();
        EXPECT_EQ(banner._openLinkButton->url, c.url) << c.settings;
        EXPECT_EQ(banner._openLinkButton->GameObject().ActiveSelf(), linked) << c.settings;
        EXPECT_EQ(banner._button->GameObject().ActiveSelf(), !linked) << c.settings;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), linked ? 0u : 1u) << c.settings;
    }
    Engine::LogCapture log;
    Engine::SceneObject& object = CreateObject("Url");
    auto& url = object.AddComponent<Ads::BannerUrl>();
    object.CreateChild("Link").AddComponent<UI::OpenLinkButton>();
    object.CreateChild("Picture").AddComponent<Engine::UI::RawImage>();
    // The test assigns neither the link button nor the picture field. Both children are created
    // first, then Reset and Init run, and the checks below read the fields.
    url.Reset();
    Ads::PromoConfig config;
    config.PromoID = "url";
    // Here the settings are a link and a picture address parted by a comma, without keys. The
    // refused link costs one error and leaves url empty, but the picture after it still loads.
    config.CustomSettings = "mailto:someone@example.com,promo/banner.png";
    url.Init(config);
    EXPECT_EQ(url._openLinkButton->url, "");
    EXPECT_NE(url._rawImage->GetTexture(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

}  // namespace
