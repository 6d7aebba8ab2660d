// The consent popups share the game's popup frame: a bold title, a wrapped body text and pill
// buttons at the bottom. The consent layer adds a dimmed backdrop of its own, as it stands over
// the splash screen, above the popups' overlay.

#include "consent/build/ConsentPrefabs.h"

#include "consent/GDPRForgetMe.h"
#include "consent/GDPRPopup.h"
#include "consent/desktop/ConsentLayerPopup.h"
#include "core/constants/EnumNames.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/build/LobbyPrefabs.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::Consent {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;
using UI::Anchors::Bottom;
using UI::Anchors::Top;

constexpr float PanelWidth = Build::PopupPanelWidth;
constexpr float ContentWidth = Build::PopupContentWidth;
// For the age label and the loader's text; the body texts get their size from Build::PopupBody.
constexpr int BodySize = 40;
// The lowest buttons of all three popups start at this height. With their height of 132 they end
// at 192, which the positions of whatever stands above them have to clear.
constexpr float ButtonBottom = 60.0f;
constexpr Vector2 HalfButton{390.0f, 132.0f};
// Two half buttons at -205 and 205 are 410 apart, which leaves a gap of 20 between their widths of
// 390.
constexpr float HalfButtonOffset = 205.0f;
// The consent layer's two answers stand one above the other, each as wide as the text, so that
// every language's words fit at full size.
constexpr Vector2 WideButton{ContentWidth, 132.0f};
constexpr float ButtonSpacing = 24.0f;
constexpr float ConsentPanelHeight = 860.0f;
// Black at 55 percent, so the splash screen stays visible behind the layer.
constexpr Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.55f};

// The title shrinks to stay on one line in every language.
void Title(Engine::SceneObject& panel, const char* key, const char* english) {
    Build::FitOnOneLine(Build::PopupTitle(panel, key, english));
}

void Body(Engine::SceneObject& panel, float height, const char* key, const char* english) {
    Build::PopupBody(panel, height, key, english);
}

Engine::UI::Button& PlacedButton(Engine::SceneObject& panel, const char* name, Vector2 position, Vector2 size,
                                 Engine::Color color, const char* key, const char* english) {
    Engine::UI::Button& button = Build::PillButton(panel, name, Bottom, position, size, color, english);
    // The pill's label is its first child. It is built with the English text and then tied to the
    // key, so a change in the order of the pill's children would localise the wrong object.
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

// For two buttons side by side: the caller chooses only the horizontal offset, and the size and
// height are fixed.
Engine::UI::Button& Button(Engine::SceneObject& panel, const char* name, float x, Engine::Color color, const char* key,
                           const char* english) {
    return PlacedButton(panel, name, {x, ButtonBottom}, HalfButton, color, key, english);
}

// Assembled from root and panel separately, unlike the other two popups, because the canvas and
// the backdrop have to be set up between them.
Engine::SceneObject& BuildConsentLayer(Engine::SceneObject& parent) {
    const Build::PopupRoot root = Build::PopupFrameRoot(parent, "PopupConsent");
    // Relies on PopupFrameRoot to put a Canvas on the root, as the result is used without a check.
    Engine::UI::Canvas& canvas = *root.object.GetComponent<Engine::UI::Canvas>();
    // Gives the layer a sorting order of its own instead of its parent's, which the order set next
    // needs to take effect.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(ConsentLayerSortingOrder);
    // Created before the panel, which has to lie over it.
    Build::Sprite(Build::Filling(root.object, "Backdrop"), "", Backdrop, true);
    auto& popup = root.object.AddComponent<ConsentLayerPopup>();
    // The backdrop above already dims the screen, so the shared overlay is left out.
    popup.WithoutOverlay = true;
    Engine::SceneObject& panel = Build::PopupFramePanel(root, {PanelWidth, ConsentPanelHeight});
    Title(panel, "Consent/Title", "Your privacy");
    Body(panel, 300.0f, "Consent/Text",
         "We and our partners use data to improve the game and to show ads. Accept all to allow analytics and "
         "personalised ads, or keep only what is necessary.");
    // Raised by one button and the gap: 60 + 132 + 24 = 216. The position is derived from
    // WideButton, so a new height there moves this button along.
    popup._acceptButton = &PlacedButton(panel, "AcceptAllButton", {0.0f, ButtonBottom + WideButton.y + ButtonSpacing},
                                  WideButton, Palette::Coral, "Consent/AcceptAll", "Accept all");
    popup._refuseButton = &PlacedButton(panel, "OnlyNecessaryButton", {0.0f, ButtonBottom}, WideButton, Palette::Violet,
                                  "Consent/OnlyNecessary", "Only necessary");
    return root.object;
}

constexpr Vector2 ToggleSize{ContentWidth, 80.0f};
// Counted down from the panel's top. On the terms popup's 700 high panel the row covers 400 to
// 480, and the accept button starts at 700 - 192 = 508, so 28 stay free between them.
constexpr float ToggleTop = -400.0f;
constexpr float CheckSide = 64.0f;

Engine::UI::Toggle& AgeToggle(Engine::SceneObject& panel) {
    Engine::SceneObject& row = Build::Placed(panel, "EighteenToggle", Top, {0.0f, ToggleTop}, ToggleSize);
    Engine::SceneObject& box = Build::Placed(row, "Box", {0.0f, 0.5f}, {0.0f, 0.0f}, {CheckSide, CheckSide});
    Engine::UI::Image& background = Build::Sprite(box, "panel_rounded", Palette::Groove, true);
    Engine::UI::Image& check = Build::Sprite(Build::Filling(box, "Check", 12.0f), "panel_rounded", Palette::Success);
    // Starts at 64 + 24 = 88, which leaves 24 between the box and the text.
    Engine::SceneObject& label = Build::Placed(row, "Label", {0.0f, 0.5f}, {CheckSide + 24.0f, 0.0f}, {600.0f, 70.0f});
    Build::LocalisedLabel(label, "GDPR/Age", "I am 18 or older", BodySize, Palette::Ink, TextAnchor::MiddleLeft, false);
    // The toggle sits on the row, not on the box, so GDPRPopup::Init shows or hides box, check and
    // label together through the toggle's object.
    auto& toggle = row.AddComponent<Engine::UI::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetCheckGraphic(&check);
    // Hidden until Init finds eighteenToggleActive to be 1.
    row.SetActive(false);
    return toggle;
}

Engine::SceneObject& BuildTermsPopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<GDPRPopup>(parent, "GDPR", {PanelWidth, 700.0f});
    // Closing by the back key or the background would not run the gate's callback, and GDPRService
    // would go on waiting with its loading unfinished. The accept press has to be the way out.
    frame.popup.CloseByBackButton = false;
    frame.popup.CloseByBackgroundClick = false;
    Title(frame.panel, "GDPR/Title", "Terms of use");
    Body(frame.panel, 220.0f, "GDPR/Text", "Please accept our terms of use and privacy policy to play.");
    frame.popup._eighteenToggle = &AgeToggle(frame.panel);
    Engine::UI::Button& accept = Build::PillButton(frame.panel, "AcceptButton", Bottom, {0.0f, ButtonBottom},
                                                   {440.0f, 132.0f}, Palette::Coral, "Accept");
    Build::Localised(*accept.GameObject().Child(0), "GDPR/Accept");
    frame.popup._acceptButton = &accept;
    return frame.root;
}

Engine::SceneObject& BuildForgetMePopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<GDPRForgetMePopup>(parent, "GDPRForget", {PanelWidth, 640.0f});
    Title(frame.panel, "GDPRForget/Title", "Delete my data");
    Body(frame.panel, 220.0f, "GDPRForget/Text",
         "Everything the game knows about you will be erased, your pictures and progress too, and the game will "
         "close. This can't be undone.");
    Engine::UI::Button& close =
        Button(frame.panel, "CloseButton", -HalfButtonOffset, Palette::Violet, "Cancel", "Cancel");
    // This component does the closing; the reference kept below is there so that Lock can disable
    // the button while the erasure runs.
    close.GameObject().AddComponent<UI::ButtonCloseCurrent>();
    frame.popup._closeButton = &close;
    // No handler is bound here: GDPRForgetMePopup::Show adds it when the popup opens.
    frame.popup._acceptButton = &Button(frame.panel, "AcceptButton", HalfButtonOffset, Palette::Danger,
                                        "GDPRForget/Accept", "Delete");
    // At 210 the loader stands 18 above the buttons, which end at 192, so its text doesn't cover
    // them while they are locked.
    Engine::SceneObject& loader = Build::Placed(frame.panel, "Loader", Bottom, {0.0f, 210.0f}, {ContentWidth, 60.0f});
    Build::LocalisedLabel(loader, "GDPRForget/Deleting", "Deleting...", BodySize, Palette::InkSoft,
                          TextAnchor::MiddleCenter, true);
    // Lock switches it on when the erasure starts.
    loader.SetActive(false);
    frame.popup._loader = &loader;
    return frame.root;
}

// The settings popup's forget-me button, filling the row's control.
Engine::SceneObject& BuildForgetMeButton(Engine::SceneObject& parent) {
    Engine::SceneObject& object =
        Build::FillingPillButton(parent, "ForgetMeButton", Palette::Danger, "Privacy/ForgetMe", "Delete my data")
            .GameObject();
    // Needs no references set, unlike the popups: at a press it finds the popups manager through
    // the service locator.
    object.AddComponent<GDPRForgetMeButton>();
    return object;
}

}  // namespace

// Hands over the builders without running them, so nothing is built here. The popup addresses are
// derived from the POPUP members, not from the object names given in the builders. This has to
// happen before GDPRService loads, since a terms popup that can't be shown ends that gate without
// an acceptance.
void RegisterConsentPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupConsent), BuildConsentLayer);
    prefabs.Register("Popups/" + EnumToString(POPUP::GDPR), BuildTermsPopup);
    prefabs.Register("Popups/" + EnumToString(POPUP::GDPRForget), BuildForgetMePopup);
    prefabs.Register(Lobby::SettingsForgetMeButtonAddress, BuildForgetMeButton);
}

}  // namespace Tintora::Consent
