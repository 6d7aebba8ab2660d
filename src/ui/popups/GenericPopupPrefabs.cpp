// The templates of the generic popups: a dimmed-background modal made of a rounded white panel
// with a soft shadow, a bold title, a body text and pill buttons, animated in and out.

#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LoadingViews.h"
#include "ui/UiBuild.h"
#include "ui/popups/GenericPopups.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsLayer.h"
#include "ui/text/UniversalText.h"

namespace Tintora::UI {
namespace {

using Engine::TextAnchor;
using Engine::Vector2;

constexpr float PanelWidth = 880.0f;
// Leaves 60 units free on each side of the 880 wide panel.
constexpr float ContentWidth = 760.0f;
constexpr int TitleSize = 60;
constexpr int BodySize = 42;
// Tops are negative because they run down from the panel's top edge. The title covers 60 to 144,
// which leaves 20 units before the body at 164; changing one of these values means checking the
// others.
constexpr float TitleTop = -60.0f;
constexpr float TitleHeight = 84.0f;
constexpr float BodyTop = -164.0f;
constexpr float ButtonBottom = 60.0f;
constexpr Vector2 WideButton{440.0f, 132.0f};
constexpr Vector2 HalfButton{360.0f, 132.0f};
// The two half buttons sit this far left and right of the middle. Their centres are 392 apart and
// each is 360 wide, so 32 units remain between them, and the pair's 752 units fit the content
// width.
constexpr float HalfButtonOffset = 196.0f;

using Anchors::Top;
using Anchors::Bottom;

// The popup's frame with the panel of the generic popups' width.
template <class TPopup>
Build::PopupFrameParts<TPopup> MakeFrame(Engine::SceneObject& parent, std::string name, float panelHeight) {
    return Build::PopupFrame<TPopup>(parent, std::move(name), {PanelWidth, panelHeight});
}

// Makes one centred line or block of text of the content width. The label is created before the
// UniversalText that is returned, and Title reaches that label again through GetTextUI.
UniversalText& TextLine(Engine::SceneObject& panel, std::string name, float top, float height, std::string_view text,
                        int size, Engine::Color color, bool bold) {
    Engine::SceneObject& object = Build::Placed(panel, std::move(name), Top, {0.0f, top}, {ContentWidth, height});
    Build::FitInRect(Build::Label(object, text, size, color, TextAnchor::MiddleCenter, bold));
    return object.AddComponent<UniversalText>();
}

UniversalText& Title(Engine::SceneObject& panel, std::string_view text) {
    UniversalText& title = TextLine(panel, "Title", TitleTop, TitleHeight, text, TitleSize, Palette::Ink, true);
    // TextLine has already fitted the text to its rect; a title must also stay on one line.
    if (Engine::UI::Text* label = title.GetTextUI()) Build::FitOnOneLine(*label);
    return title;
}

UniversalText& Body(Engine::SceneObject& panel, float height, std::string_view text) {
    return TextLine(panel, "Description", BodyTop, height, text, BodySize, Palette::InkSoft, false);
}

// Relies on the label being the button's first child and doesn't check that there is one. If
// PillButton put another child first, the callers would attach their text components to the wrong
// object.
Engine::SceneObject& LabelOf(Engine::UI::Button& button) { return *button.GameObject().Child(0); }

// The body covers 164 to 344 and the button starts at 560 - 60 - 132 = 368, so 24 units separate
// them. A taller body needs a taller panel. The frame is a local bundle, but the root returned and
// the pointers stored in the popup refer to scene objects and components that outlive it.
Engine::SceneObject& BuildMessage(Engine::SceneObject& parent) {
    auto frame = MakeFrame<MessagePopup>(parent, "MessagePopup", 560.0f);
    frame.popup.TitleText = &Title(frame.panel, "Message");
    frame.popup.DescriptionText = &Body(frame.panel, 180.0f, "");
    auto& accept = Build::PillButton(frame.panel, "AcceptButton", Bottom, {0.0f, ButtonBottom}, WideButton,
                                     Palette::Coral, "OK");
    Build::Localised(LabelOf(accept), "OK");
    frame.popup.acceptButton = &accept;
    return frame.root;
}

// Builds one decline button and two accept buttons, a normal and a red one, and hands all three to
// the popup with their labels. The title and body start empty. The body ends at 384 and the
// buttons start at 600 - 60 - 132 = 408.
Engine::SceneObject& BuildConfirm(Engine::SceneObject& parent) {
    auto frame = MakeFrame<PopupConfirm>(parent, "PopupConfirm", 600.0f);
    PopupConfirm& popup = frame.popup;
    popup._titleText = &Title(frame.panel, "");
    popup._descriptionText = &Body(frame.panel, 220.0f, "");
    auto& decline = Build::PillButton(frame.panel, "DeclineButton", Bottom, {-HalfButtonOffset, ButtonBottom},
                                      HalfButton, Palette::Violet, PopupConfirm::DefaultCancelKey);
    auto& accept = Build::PillButton(frame.panel, "AcceptButton", Bottom, {HalfButtonOffset, ButtonBottom}, HalfButton,
                                     Palette::Coral, PopupConfirm::DefaultConfirmKey);
    // The red button has the same place and size as the normal accept button, so only one of the
    // two should be active at a time. The template starts with the normal one.
    auto& acceptRed = Build::PillButton(frame.panel, "AcceptRedButton", Bottom, {HalfButtonOffset, ButtonBottom},
                                        HalfButton, Palette::Danger, PopupConfirm::DefaultConfirmKey);
    acceptRed.GameObject().SetActive(false);
    popup._declineButton = &decline;
    popup._acceptButton = &accept;
    popup._acceptRedButton = &acceptRed;
    // Each button has a label object of its own, so the two accept buttons need separate text
    // components, and a new confirm text has to reach both or at least the one that is shown.
    popup._buttonCancelText = &LabelOf(decline).AddComponent<UniversalText>();
    popup._buttonConfirmText = &LabelOf(accept).AddComponent<UniversalText>();
    popup._buttonConfirmRedText = &LabelOf(acceptRed).AddComponent<UniversalText>();
    return frame.root;
}

Engine::SceneObject& BuildError(Engine::SceneObject& parent) {
    auto frame = MakeFrame<PopupError>(parent, "PopupError", 640.0f);
    PopupError& popup = frame.popup;
    Build::Localised(Title(frame.panel, "Error").GameObject(), "Error");
    // The swatch covers 160 to 256 and the text 272 to 422, while the button starts at 640 - 60 -
    // 132 = 448. The title above keeps the common position.
    Engine::SceneObject& swatch = Build::Placed(frame.panel, "Color", Top, {0.0f, -160.0f}, {96.0f, 96.0f});
    popup._colorImage = &Build::Sprite(swatch, "palette_swatch", Palette::White);
    Engine::SceneObject& text = Build::Placed(frame.panel, "ErrorText", Top, {0.0f, -272.0f}, {ContentWidth, 150.0f});
    popup._errorText = &Build::Label(text, "", BodySize, Palette::InkSoft);
    // A long message shrinks to its rect rather than running over the close button.
    Build::FitInRect(*popup._errorText);
    auto& close = Build::PillButton(frame.panel, "CloseButton", Bottom, {0.0f, ButtonBottom}, WideButton,
                                    Palette::Coral, "OK");
    Build::Localised(LabelOf(close), "OK");
    popup._closeBtn = &close;
    return frame.root;
}

// This popup has no button of its own, so nothing in the template lets the player close it. From
// the top, the message covers 60 to 170, the bar 210 to 254 and the percentage 290 to 360, in a
// panel 440 high.
Engine::SceneObject& BuildProgress(Engine::SceneObject& parent) {
    auto frame = MakeFrame<PopupProgress>(parent, "PopupProgress", 440.0f);
    PopupProgress& popup = frame.popup;
    Engine::SceneObject& message = Build::Placed(frame.panel, "Message", Top, {0.0f, -60.0f}, {ContentWidth, 110.0f});
    popup._messageText = &Build::Label(message, "", BodySize, Palette::Ink, TextAnchor::MiddleCenter, true);
    popup._progressImage = &BuildProgressBar(frame.panel, "Bar", Top, {0.0f, -210.0f}, {720.0f, 44.0f},
                                             Palette::Groove, Palette::Success, 0.0f);
    Engine::SceneObject& percent = Build::Placed(frame.panel, "Percent", Top, {0.0f, -290.0f}, {ContentWidth, 70.0f});
    // The text matches the bar's starting fill of 0, so the popup looks right before its first
    // progress update; change the two together.
    popup._progressText = &Build::Label(percent, "0.00%", 46, Palette::InkSoft, TextAnchor::MiddleCenter, true);
    return frame.root;
}

// No network: an icon, a title, a hint and a button that closes the popup.
Engine::SceneObject& BuildConnectionProblem(Engine::SceneObject& parent) {
    // The frame uses the plain Popup type, so there are no fields to connect here, and the close
    // button has to bring its own behaviour.
    auto frame = MakeFrame<Popup>(parent, "ConnectionProblemPopup", 660.0f);
    Engine::SceneObject& icon = Build::Placed(frame.panel, "Icon", Top, {0.0f, -56.0f}, {132.0f, 132.0f});
    Build::Sprite(icon, "no_connection", Palette::White);
    // The icon covers 56 to 188, so the title has to start lower, at 204. That is why this calls
    // TextLine directly: Title always places its text at the common top.
    UniversalText& title = TextLine(frame.panel, "Title", -204.0f, TitleHeight, "No connection", TitleSize, Palette::Ink, true);
    if (Engine::UI::Text* label = title.GetTextUI()) Build::FitOnOneLine(*label);
    Build::Localised(title.GameObject(), "NoConnectionTitle");
    // The English text is what the label is built with, and the key after it is what the
    // localisation looks up. The fixed height of 130 ends the text at 426, above the button at
    // 468.
    Build::Localised(TextLine(frame.panel, "Description", -296.0f, 130.0f, "Check your internet connection and try again.",
                              BodySize, Palette::InkSoft, false)
                         .GameObject(),
                     "NoConnectionMessage");
    auto& close = Build::PillButton(frame.panel, "CloseButton", Bottom, {0.0f, ButtonBottom}, WideButton,
                                    Palette::Coral, "OK");
    Build::Localised(LabelOf(close), "OK");
    // This component makes the button close the popup. In the other templates with buttons, the
    // popup type is given pointers to them instead.
    close.GameObject().AddComponent<ButtonCloseCurrent>();
    return frame.root;
}

}  // namespace

// Kept apart from the generic popups, so this template can be registered without them; registering
// the generic ones doesn't include it.
void RegisterConnectionProblemPopupPrefab(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/ConnectionProblem", BuildConnectionProblem);
}

// The builders are only handed over here and none of them runs yet. The addresses are plain
// strings, so code that opens a popup must use exactly the same text.
void RegisterGenericPopupPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/Message", BuildMessage);
    prefabs.Register("Popups/PopupConfirm", BuildConfirm);
    prefabs.Register("Popups/PopupError", BuildError);
    prefabs.Register("Popups/PopupProgress", BuildProgress);
}

}  // namespace Tintora::UI
