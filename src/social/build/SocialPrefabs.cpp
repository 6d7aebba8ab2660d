// The sign-in dialog shares the game's popup frame: a bold title, a wrapped line and two pill
// buttons at the bottom. The settings row's two buttons fill the row's control, one at a time.

#include "social/build/SocialPrefabs.h"

#include "core/constants/EnumNames.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyPrefabs.h"
#include "social/FacebookButtons.h"
#include "social/desktop/FacebookLoginPopup.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupFrame.h"

namespace Tintora::Social {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;

constexpr Vector2 DialogSize{880.0f, 500.0f};
constexpr float ContentWidth = 760.0f;
constexpr int TitleSize = 60;
constexpr int BodySize = 40;
constexpr float TitleTop = -60.0f;
constexpr float TitleHeight = 84.0f;
// Follows from the title: -60 - 84 - 20 = -164, a gap of 20 under it. A change of TitleTop or
// TitleHeight has to be carried over here.
constexpr float BodyTop = -164.0f;
constexpr float BodyHeight = 110.0f;
constexpr float ButtonBottom = 60.0f;
constexpr Vector2 HalfButton{390.0f, 132.0f};
// Half of a button's width plus half of the gap: 390 / 2 + 10 = 205, so the two buttons stand 20
// apart. Their outer edges lie at 205 + 195 = 400 from the middle, 40 inside the panel's half
// width of 440. A wider button needs a new offset.
constexpr float HalfButtonOffset = 205.0f;
// Facebook's own blue, so that the row and the dialog read as its login.
constexpr Engine::Color FacebookBlue = Palette::Hex(0x1877F2);

Engine::UI::Button& DialogButton(Engine::SceneObject& panel, const char* name, float x, Engine::Color color,
                                 const char* key, const char* english) {
    Engine::UI::Button& button =
        Build::PillButton(panel, name, UI::Anchors::Bottom, {x, ButtonBottom}, HalfButton, color, english);
    // Relies on the pill's label being its first child; the key is attached to that label, while
    // the English text was given to the pill itself.
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

Engine::SceneObject& BuildLoginDialog(Engine::SceneObject& parent) {
    // The enum's name is used both for the object and, after "Popups/", for the address registered
    // below, so renaming the enum value changes both.
    auto frame = Build::PopupFrame<FacebookLoginPopup>(parent, EnumToString(POPUP::PopupFacebookLogin), DialogSize);
    Engine::SceneObject& title =
        Build::Placed(frame.panel, "Title", UI::Anchors::Top, {0.0f, TitleTop}, {ContentWidth, TitleHeight});
    Build::LocalisedLabel(title, "Facebook/Title", "Log in with Facebook", TitleSize, Palette::Ink,
                          TextAnchor::MiddleCenter, true);
    Engine::SceneObject& body =
        Build::Placed(frame.panel, "Description", UI::Anchors::Top, {0.0f, BodyTop}, {ContentWidth, BodyHeight});
    // At size 40 the 69 characters would have to average about 11 units each to fit the width of
    // 760 on one line, hence the wrapping.
    Build::LocalisedLabel(body, "Facebook/LocalLogin",
                          "This desktop build signs you in locally: nothing is sent to Facebook.", BodySize,
                          Palette::InkSoft, TextAnchor::UpperCenter, false)
        .SetWrap(true);
    // FacebookLoginPopup::Init binds its clicks through these two references; a button left out
    // here would be drawn but would answer nothing.
    frame.popup._cancelButton =
        &DialogButton(frame.panel, "CancelButton", -HalfButtonOffset, Palette::Violet, "Cancel", "Cancel");
    frame.popup._loginButton =
        &DialogButton(frame.panel, "LoginButton", HalfButtonOffset, FacebookBlue, "Facebook/Login", "Log in");
    return frame.root;
}

// A pill filling the control; its behaviour shows it only in its state.
template <class TBehaviour>
void AddRowButton(Engine::SceneObject& parent, const char* name, Engine::Color color, const char* key,
                  const char* english) {
    // The behaviour must sit on the pill's own object, because it switches its own object on and
    // off; on the shared parent it would hide both buttons.
    Build::FillingPillButton(parent, name, color, key, english).GameObject().AddComponent<TBehaviour>();
}

Engine::SceneObject& BuildRowButtons(Engine::SceneObject& parent) {
    // Both pills fill the same area and may overlap, since their conditions exclude each other:
    // login needs LoginCompleted false, logout needs it true. While a login waits for its answer
    // neither is shown.
    Engine::SceneObject& buttons = Build::Filling(parent, "FacebookButtons");
    AddRowButton<FacebookButtonLogin>(buttons, "FacebookButtonLogin", FacebookBlue, "Facebook/Login", "Log in");
    AddRowButton<FacebookButtonLogout>(buttons, "FacebookButtonLogout", Palette::Violet, "Facebook/Logout", "Log out");
    return buttons;
}

}  // namespace

void RegisterSocialPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register("Popups/" + EnumToString(POPUP::PopupFacebookLogin), BuildLoginDialog);
    prefabs.Register(Lobby::SettingsFacebookButtonsAddress, BuildRowButtons);
}

}  // namespace Tintora::Social
