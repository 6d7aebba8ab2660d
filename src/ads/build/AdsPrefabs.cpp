/*
 * Builds the ad objects that other screens request by address, and registers a builder for each. A
 * builder creates its object under the given parent, adds the component that does the work and
 * fills in its place, booster or child references. Handlers hold an Engine::Ref instead of a raw
 * pointer and test it when they run, because the event can outlive the object. The reward bubbles'
 * templates are registered through the same entry point.
 */
#include "ads/build/AdsPrefabs.h"

#include "ads/build/RewardBubblePrefabs.h"
#include "ads/views/AdsBoosterButtons.h"
#include "ads/views/AdsPlaceViews.h"
#include "ads/views/BannerAdPlacer.h"
#include "ads/views/PermitInterstitialPopup.h"
#include "coloring/boosters/GameFieldBoosterButton.h"
#include "core/constants/EnumNames.h"
#include "economy/build/EconomyLook.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::Ads {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
namespace Look = Economy::Look;

// These addresses are the link between a template and the screens that make it, so a change here
// has to be made wherever the same address is requested.
constexpr const char* HintAdsAddress = "Boosters/Ads/Hint";
constexpr const char* ColoringBannerAddress = "Ads/BannerPlacer/Coloring";
constexpr const char* ShopCloseAddress = "Ads/ShopClose";
constexpr PLACE ColoringBannerPlace = PLACE::Project;
constexpr PLACE ShopClosePlace = PLACE::Shop;

// The two buttons and their gap take 330 + 40 + 330 = 700 of the panel's 860 width, which leaves
// 80 at each side.
constexpr Engine::Vector2 PermitPanel{860.0f, 580.0f};
constexpr Engine::Vector2 PermitButton{330.0f, 120.0f};
constexpr float PermitButtonGap = 40.0f;
constexpr float PermitButtonBottom = 60.0f;
// Below the title, from the panel's top edge.
constexpr float PermitTextY = -190.0f;
constexpr float PermitTextHeight = 120.0f;
constexpr int PermitTextSize = 40;
// The player is asked for a short time, then the break comes by itself.
constexpr float PermitAutoCloseSeconds = 5.0f;

// The hint button's ad badge: a coral video mark at the button's corner while no hint is left and
// an ad is ready; a press on it plays the ad and uses the hint the ad earned.
Engine::SceneObject& BuildHintAds(Engine::SceneObject& parent) {
    Engine::SceneObject& root = Build::Filling(parent, "BoosterAdsHint");
    root.AddComponent<Engine::UI::Button>();
    auto& ads = root.AddComponent<AdsButtonBooster>();
    ads._place = PLACE::BoosterHint;
    ads._booster = CURRENCY::Hint;
    Engine::SceneObject& badge = Build::Filling(root, "AdBadge");
    Build::Sprite(badge, "ad_badge", Palette::White, true);
    // The badge starts hidden and is handed to AdsButtonBooster through _adsObject, so it does not
    // flash up before that component has decided.
    badge.SetActive(false);
    ads._adsObject = &badge;
    const Engine::Ref<Engine::SceneObject> part = &root;
    ads.OnBoosterUse.Subscribe([part] {
        // The booster button is searched for upwards from the badge's root when the event fires,
        // not at build time. Without such a parent the event has no effect here.
        auto* button = part ? part->GetComponentInParent<Booster::GameFieldBoosterButton>() : nullptr;
        if (button) button->UseBooster();
    });
    return root;
}

Engine::SceneObject& BuildColoringBanner(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("BannerAdPlacer");
    // The placer only learns its place here; the template adds no graphic of its own.
    root.AddComponent<BannerAdPlacer>().Place = ColoringBannerPlace;
    return root;
}

// Made into the shop's close button: its press plays the shop's interstitial.
Engine::SceneObject& BuildShopClose(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("AdsPlaceCloseShop");
    auto& close = root.AddComponent<AdsPlaceCloseShop>();
    // The place is stored by its enum name, not by its value, so renaming the PLACE member changes
    // this string too.
    close._adsPlace = EnumToString(ShopClosePlace);
    // The listener goes on the parent's button, since the new object has none. Under a parent
    // without a Button the object is still made, but no press reaches OnPressClose.
    if (auto* button = parent.GetComponent<Engine::UI::Button>()) {
        const Engine::Ref<AdsPlaceCloseShop> ref = &close;
        button->OnClick().AddListener([ref] {
            if (AdsPlaceCloseShop* shop = ref.Get()) shop->OnPressClose();
        });
    }
    return root;
}

// Title, description and button labels are built empty: the labels get their text from the
// localisation keys set here, the title and description from the popup's parameters.
Engine::SceneObject& BuildPermitPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<PermitInterstitialPopup>(parent, EnumToString(POPUP::PopupPermitInterstitial), PermitPanel);
    PermitInterstitialPopup& popup = frame.popup;
    popup._body = &frame.panel;
    popup._title = &Look::Title(frame.panel, "");
    popup._descriptionText1 = &Look::TextLine(frame.panel, "Description", PermitTextY, PermitTextHeight, "",
                                              PermitTextSize, Palette::Ink, false);
    // (330 + 40) / 2 = 185, so the buttons are centred at -185 and 185, and their inner edges at
    // -20 and 20 leave the gap of 40.
    const float offset = (PermitButton.x + PermitButtonGap) * 0.5f;
    popup._noButton = &Look::Action(frame.panel, "No", {-offset, PermitButtonBottom}, PermitButton, Palette::Violet, "");
    popup._yesButton = &Look::Action(frame.panel, "Yes", {offset, PermitButtonBottom}, PermitButton, Palette::Coral, "");
    Build::Localised(Look::ButtonLabel(*popup._noButton).GameObject(), "AdsPermitNo");
    Build::Localised(Look::ButtonLabel(*popup._yesButton).GameObject(), "AdsPermitYes");
    // The values are positional and must keep the order of the parameter type's fields. The title
    // and description keys travel here, together with the five seconds before the popup closes by
    // itself.
    popup.defaultParameters = {"", PermitAutoCloseSeconds, true, "AdsPermitTitle", "AdsPermitDescription", ""};
    return frame.root;
}

}  // namespace

void RegisterAdsViewPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(HintAdsAddress, BuildHintAds);
    prefabs.Register(ColoringBannerAddress, BuildColoringBanner);
    prefabs.Register(ShopCloseAddress, BuildShopClose);
    // The address is put together from the POPUP member's name, so renaming that member moves the
    // template to another address.
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupPermitInterstitial), BuildPermitPopup);
    RegisterRewardBubblePrefabs(prefabs);
}

}  // namespace Tintora::Ads
