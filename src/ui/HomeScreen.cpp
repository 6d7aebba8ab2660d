/*
 * Builds the home screen's template in code and hides the splash once the screen is shown.
 * RegisterHomeScreenPrefab hands BuildHomeScreen to the prefab registry; that function makes the
 * frame, fills its body from top to bottom with header, card, dots and button, and adds the
 * HomeScreen component to the root. Positions are offsets from an anchor with y pointing up, so
 * negative values lie below it.
 */
#include "ui/HomeScreen.h"

#include <string>

#include "core/constants/EnumNames.h"
#include "core/loading/SplashScreenService.h"
#include "core/services/ServiceLocator.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupButtons.h"
#include "ui/ScreenService.h"
#include "ui/ScreensLayer.h"
#include "ui/UiBuild.h"
#include "ui/UniversalText.h"

namespace Tintora::UI {
namespace {

using Engine::TextAnchor;
using Engine::Vector2;

using Anchors::Top;
using Anchors::Bottom;
using Anchors::Centre;
constexpr float ShadowOutset = 40.0f;
constexpr float ShadowDrop = 12.0f;
constexpr float ShadowAlpha = 0.22f;
// The part of the band below the screen's top edge; the overhang is added to it.
constexpr float HeaderHeight = 900.0f;
constexpr float HeaderOverhang = 80.0f;

// A label whose text comes from a text key (the English text stands on the template).
void LocalisedLabel(Engine::SceneObject& object, const char* key, std::string_view english, int size,
                    Engine::Color color, bool bold = false) {
    Build::Label(object, english, size, color, TextAnchor::MiddleCenter, bold);
    Build::Localised(object, key);
}

// A violet band over the top of the screen, its lower corners rounded, with the logo, the
// game's name and its tagline. It reaches above the screen's edge, so the show animation's
// rise never uncovers the top.
void AddHeader(Engine::SceneObject& body) {
    Engine::SceneObject& band = body.CreateChild("Header");
    Engine::RectTransform& rect = band.GetRectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = Top;
    // With the pivot at the top, the band starts 80 above the edge and is 900 + 80 = 980 high, so
    // it ends 900 below the edge. The two uses of HeaderOverhang must stay together, or the lower
    // corners move.
    rect.anchoredPosition = {0.0f, HeaderOverhang};
    rect.sizeDelta = {0.0f, HeaderHeight + HeaderOverhang};
    Build::Sprite(band, "panel_rounded", Palette::Violet);
    // The offset counts from the band's top, which is 80 above the screen: -80 - 70 = -150 there
    // puts the glow's top 70 below the screen's edge.
    Engine::SceneObject& glow = Build::Placed(band, "Glow", Top, {0.0f, -HeaderOverhang - 70.0f}, {760.0f, 760.0f});
    glow.GetRectTransform().pivot = Top;
    Build::Sprite(glow, "splash_glow", {1.0f, 1.0f, 1.0f, 0.2f});

    Engine::SceneObject& logo = Build::Placed(body, "Logo", Top, {0.0f, -250.0f}, {330.0f, 330.0f});
    Build::Sprite(logo, "splash_logo", Palette::White).SetPreserveAspect(true);
    Engine::SceneObject& title = Build::Placed(body, "Title", Top, {0.0f, -565.0f}, {900.0f, 150.0f});
    // The title is fixed text with no key, unlike the subtitle, which is bound to one.
    Build::Label(title, "Tintora", 124, Palette::White, TextAnchor::MiddleCenter, true);
    title.AddComponent<UniversalText>();
    Engine::SceneObject& subtitle = Build::Placed(body, "Subtitle", Top, {0.0f, -705.0f}, {900.0f, 70.0f});
    LocalisedLabel(subtitle, "home_subtitle", "Colour by number", 50, Palette::VioletMist);
}

// A white card with a soft shadow over the header's edge: a picture placeholder and two lines
// about the gallery.
void AddGalleryCard(Engine::SceneObject& body) {
    Engine::SceneObject& card = Build::Placed(body, "GalleryCard", Centre, {0.0f, -80.0f}, {880.0f, 460.0f});
    Build::SoftShadow(card, ShadowOutset, ShadowDrop, ShadowAlpha);
    Build::Sprite(Build::Filling(card, "Background"), "panel_rounded", Palette::White);

    Engine::SceneObject& picture = Build::Placed(card, "Picture", {0.0f, 0.5f}, {60.0f, 0.0f}, {300.0f, 300.0f});
    // The pivot on the left edge makes the offset a margin: the picture covers 60 to 360 of the
    // card's width of 880.
    picture.GetRectTransform().pivot = {0.0f, 0.5f};
    Build::Sprite(Build::Filling(picture, "Frame"), "panel_rounded", Palette::Groove);
    Build::Sprite(Build::Filling(picture, "Icon", 60.0f), "placeholder_picture", Palette::InkSoft).SetPreserveAspect(true);

    Engine::SceneObject& heading = Build::Placed(card, "Heading", {1.0f, 0.5f}, {-50.0f, 70.0f}, {420.0f, 80.0f});
    // Here the pivot is on the right edge, so the heading ends 50 before the card's right side and
    // covers 410 to 830, which leaves a gap of 50 to the picture. The body text uses the same
    // columns.
    heading.GetRectTransform().pivot = {1.0f, 0.5f};
    LocalisedLabel(heading, "home_gallery_title", "Your gallery", 52, Palette::Ink, true);
    // LocalisedLabel centres its text, so the alignment has to be changed after that call.
    heading.GetComponent<Engine::UI::Text>()->SetAlignment(TextAnchor::MiddleLeft);
    Engine::SceneObject& text = Build::Placed(card, "Text", {1.0f, 0.5f}, {-50.0f, -50.0f}, {420.0f, 150.0f});
    text.GetRectTransform().pivot = {1.0f, 0.5f};
    LocalisedLabel(text, "home_gallery_body", "Pictures you paint wait for you here.", 40, Palette::InkSoft);
    text.GetComponent<Engine::UI::Text>()->SetAlignment(TextAnchor::UpperLeft);
}

// The paints of the palette as a row of dots under the card.
void AddPaintDots(Engine::SceneObject& body) {
    constexpr Engine::Color Paints[] = {Palette::Coral, Palette::Hex(0xFFB321), Palette::Success,
                                        Palette::Hex(0x3FA9F5), Palette::Violet};
    constexpr float Step = 84.0f;
    constexpr float Size = 56.0f;
    // Centres the row for any number of paints: five give -84 * 4 / 2 = -168, so the dots stand at
    // -168, -84, 0, 84 and 168, with 84 - 56 = 28 between neighbours.
    const float first = -Step * (std::size(Paints) - 1) / 2.0f;
    for (size_t i = 0; i < std::size(Paints); ++i) {
        Engine::SceneObject& dot = Build::Placed(body, "Paint" + std::to_string(i), Centre,
                                                 {first + Step * static_cast<float>(i), -455.0f}, {Size, Size});
        Build::Sprite(dot, "palette_swatch", Paints[i]);
    }
}

void AddStartButton(Engine::SceneObject& body) {
    auto& button = Build::PillButton(body, "StartButton", Bottom, {0.0f, 200.0f}, {640.0f, 160.0f}, Palette::Coral,
                                     "Start painting");
    // Relies on the pill button having its label as the first child; the pointer is dereferenced
    // without a test, so a change to that layout must be followed here.
    Engine::SceneObject& label = *button.GameObject().Child(0);
    label.GetComponent<Engine::UI::Text>()->SetFontSize(56);
    Build::Localised(label, "home_start");
    auto& opener = button.GameObject().AddComponent<ButtonOpenPopupMessage>();
    opener.title = "home_soon_title";
    opener.description = "home_soon_body";
}

Engine::SceneObject& BuildHomeScreen(Engine::SceneObject& parent) {
    ScreenFrame frame = BuildScreenFrame(parent, EnumToString(HomeScreenId), Palette::Cream);
    // The header comes before the card, which overlaps the band's lower edge.
    AddHeader(frame.body);
    AddGalleryCard(frame.body);
    AddPaintDots(frame.body);
    AddStartButton(frame.body);
    // Added last, when the content below the root is complete.
    frame.root.AddComponent<HomeScreen>();
    return frame.root;
}

}  // namespace

void HomeScreen::Show(const std::any& data, bool returnedShow) {
    Screen::Show(data, returnedShow);
    // The splash stays until the first screen is there to take its place.
    if (auto* splash = Core::ServiceLocator::Get<Loading::ISplashScreenService>(true)) splash->Hide();
}

void RegisterHomeScreenPrefab(Engine::Prefabs& prefabs) {
    // The builder function itself is registered, so nothing is built at this point. The address
    // ends in the same enum name that BuildHomeScreen gives to the frame, and both follow
    // HomeScreenId.
    prefabs.Register(ScreenService::ScreensAddressPrefix + EnumToString(HomeScreenId), BuildHomeScreen);
}

}  // namespace Tintora::UI
