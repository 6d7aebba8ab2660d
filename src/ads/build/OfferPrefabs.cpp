// The offers block of the feed: a white card with the wall's title and what it does, the banner
// that says offers are waiting (shown only while there are), and the button that opens the wall
// with the note that tells the player when it has nothing to show. The offer promo's popup: the
// same words, the button that opens the wall (and closes the popup) and the close cross.

#include "ads/build/OfferPrefabs.h"

#include "ads/build/AdapterTemplates.h"
#include "ads/offers/OfferPlatformStubs.h"
#include "ads/offers/OfferViews.h"
#include "core/constants/EnumNames.h"
#include "economy/build/EconomyLook.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"
#include "ui/promo/PromoPopup.h"

namespace Tintora::Ads {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;

// Gives the prefab table a builder function for each offers address, and each builder makes its
// object tree under the parent it is given and returns the root. Within a tree, the components
// find their partners through pointers set here: the feed's deactivator gets the banner, and its
// open button gets the note. Banner and note are both built inactive, so neither shows until one
// of those components turns it on. The popup carries the same open button without a note.
constexpr float BlockHeight = 440.0f;
constexpr float HeaderHeight = 110.0f;
constexpr float Inset = 30.0f;
constexpr float TextWidth = 960.0f;
constexpr Vector2 DescriptionSize{TextWidth, 100.0f};
// The description takes 110 to 210 from the card's top and the banner 215 to 287, so a taller
// header or description needs BannerTop moved too.
constexpr float DescriptionTop = -HeaderHeight;
constexpr Vector2 BannerSize{TextWidth, 72.0f};
constexpr float BannerTop = -215.0f;
constexpr Vector2 OpenButtonSize{380.0f, 86.0f};
// The bottom row takes 40 to 126 above the card's lower edge, which is 314 to 400 from the top of
// a 440 card, 27 under the banner. Across it, the note and the button need 30 + 560 + 380 + 30 =
// 1000 before they touch.
constexpr float BottomRowY = 40.0f;
constexpr Vector2 NoteSize{560.0f, 86.0f};

// Returned to the caller, because the component that switches the banner has to sit on another
// object: a component on the banner itself would be switched off with it.
Engine::SceneObject& AddBanner(Engine::SceneObject& card) {
    Engine::SceneObject& banner = Build::Placed(card, "OffersBanner", UI::Anchors::Top, {0.0f, BannerTop}, BannerSize);
    Build::Sprite(banner, "tab_selected", Palette::VioletMist);
    Build::LocalisedLabel(Build::Filling(banner, "Label"), "OffersWaiting", "New offers are waiting for you!", 36,
                          Palette::Violet, TextAnchor::MiddleCenter, true);
    banner.SetActive(false);
    return banner;
}

void AddOpenButton(Engine::SceneObject& card) {
    Engine::UI::Button& open = Build::PillButton(card, "ShowOffersButton", {1.0f, 0.0f}, {-Inset, BottomRowY},
                                                 OpenButtonSize, Palette::Violet, "Open offers");
    // Relies on the pill's label being its first child; a child put before it would get the
    // localisation key instead.
    Build::Localised(*open.GameObject().Child(0), "OffersOpen");
    Engine::SceneObject& note = Build::Placed(card, "NoOffersNote", {0.0f, 0.0f}, {Inset, BottomRowY}, NoteSize);
    Build::LocalisedLabel(note, "OffersNone", "No offers right now. Please come back later.", 32, Palette::Coral,
                          TextAnchor::MiddleLeft, false)
        .SetWrap(true);
    note.SetActive(false);
    // The note is a sibling of the button under the card, so both go when the card goes and the
    // pointer needs no other owner.
    open.GameObject().AddComponent<ShowOffersWindowButton>()._noOffersNote = &note;
}

// The LayoutElement on the root speaks to the parent's layout: it asks for 440 of height and a
// share of the spare width. What is seen hangs under Content, which fills whatever size the layout
// gives.
Engine::SceneObject& BuildFeedBlock(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("MyFeedOffers");
    auto& size = root.AddComponent<Engine::UI::LayoutElement>();
    size.SetPreferredHeight(BlockHeight);
    size.SetFlexibleWidth(1.0f);
    Engine::SceneObject& content = Build::Filling(root, "Content");
    Build::SoftShadow(content, 24.0f, 8.0f, 0.12f);
    // Shadow and background come before the header and the texts, since later siblings draw over
    // earlier ones.
    Build::Sprite(Build::Filling(content, "Background"), "panel_rounded", Palette::White, true);
    Engine::SceneObject& header = Lobby::Look::TopBand(content, "Header", 0.0f, HeaderHeight);
    Build::LocalisedLabel(Build::Placed(header, "Title", {0.0f, 0.5f}, {Inset, 0.0f}, {600.0f, 70.0f}), "OffersTitle",
                          "Offer wall", 50, Palette::Ink, TextAnchor::MiddleLeft, true);
    Build::LocalisedLabel(Build::Placed(content, "Description", UI::Anchors::Top, {0.0f, DescriptionTop}, DescriptionSize),
                          "OffersDescription", "Complete offers from our partners and earn coins.", 36, Palette::InkSoft,
                          TextAnchor::MiddleLeft, false)
        .SetWrap(true);
    // On the card, which stays active while the banner comes and goes.
    content.AddComponent<OffersBannerDeactivator>()._banner = &AddBanner(content);
    AddOpenButton(content);
    return root;
}

constexpr Vector2 PromoPanel{880.0f, 620.0f};
constexpr Vector2 PromoTextSize{760.0f, 90.0f};
constexpr Vector2 PromoButton{440.0f, 132.0f};

// From the panel's top the title takes 60 to 150 and the description 180 to 360; the button takes
// 60 to 192 from the bottom, which is 428 to 560 from the top of the 620 panel. That leaves 68 for
// the text to grow into.
Engine::SceneObject& BuildOfferPromoPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<UI::SimplePromoPopup>(parent, "PopupOfferWall", PromoPanel);
    Build::LocalisedLabel(Build::Placed(frame.panel, "Title", UI::Anchors::Top, {0.0f, -60.0f}, PromoTextSize),
                          "OffersPromoTitle", "Free coins", 60, Palette::Ink, TextAnchor::MiddleCenter, true);
    // Shares the key OffersDescription with the feed block, so one translation has to fit both
    // boxes, here at size 42 and there at 36.
    Build::LocalisedLabel(
        Build::Placed(frame.panel, "Description", UI::Anchors::Top, {0.0f, -180.0f}, {PromoTextSize.x, 180.0f}),
        "OffersDescription", "Complete offers from our partners and earn coins.", 42, Palette::InkSoft,
        TextAnchor::MiddleCenter, false)
        .SetWrap(true);
    Engine::UI::Button& open = Build::PillButton(frame.panel, "ShowOffersButton", UI::Anchors::Bottom, {0.0f, 60.0f},
                                                 PromoButton, Palette::Violet, "Open offers");
    Build::Localised(*open.GameObject().Child(0), "OffersOpen");
    // _noOffersNote keeps its default here, as the popup has no note object to point at.
    open.GameObject().AddComponent<ShowOffersWindowButton>();
    // Sits on the same object as the button above, so one press reaches both components.
    open.GameObject().AddComponent<UI::ButtonCloseCurrent>();
    Economy::Look::CloseCross(frame.panel);
    return frame.root;
}

Engine::SceneObject& BuildOfferPromoBehavior(Engine::SceneObject& parent) {
    Engine::SceneObject& root = parent.CreateChild("OfferCustomPromo");
    root.AddComponent<OfferCustomPromo>();
    return root;
}

}  // namespace

void RegisterOfferPrefabs(Engine::Prefabs& prefabs) {
    RegisterAdapterTemplate<OfferPlatformFyber>(prefabs, FyberOfferPlatformAddress, "OfferPlatformFyber");
    RegisterAdapterTemplate<OfferPlatformMistplay>(prefabs, MistplayOfferPlatformAddress, "OfferPlatformMistplay");
    prefabs.Register(OfferPromoBehaviorAddress, BuildOfferPromoBehavior);
    prefabs.Register(Lobby::MyFeedOffersAddress, BuildFeedBlock);
    // The address comes from the enum's name, giving Popups/PopupOfferWall; renaming the
    // enumerator moves the popup to a new address.
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupOfferWall), BuildOfferPromoPopup);
}

}  // namespace Tintora::Ads
