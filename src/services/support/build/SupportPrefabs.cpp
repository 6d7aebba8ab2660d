// The update popup shares the game's popup frame: a bold title, a wrapped text and its buttons
// side by side at the bottom, centred, so the update button stands alone in the middle when the
// hard update hides the other. The settings popup's controls fill the row control they are made in.

#include "services/support/build/SupportPrefabs.h"

#include "core/constants/EnumNames.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyPrefabs.h"
#include "services/support/AppVersionText.h"
#include "services/support/logs/LastLogShareButton.h"
#include "services/support/mail/SupportEmailButton.h"
#include "services/support/version/UpdateClientVersionPopup.h"
#include "services/support/version/UpdateVersionButton.h"
#include "ui/LoadingViews.h"
#include "ui/UiBuild.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::Support {
namespace {

namespace Build = UI::Build;
namespace Palette = UI::Palette;
using Engine::TextAnchor;
using Engine::Vector2;

// Sizes in the popup's layout units. Two buttons and the gap between them take 360 + 40 + 360 =
// 760 of the row's width, so a wider button or gap has to be checked against PopupContentWidth.
constexpr Vector2 PanelSize{Build::PopupPanelWidth, 560.0f};
constexpr float BodyHeight = 180.0f;
constexpr float ButtonsBottom = 60.0f;
constexpr Vector2 HalfButton{360.0f, 132.0f};
constexpr float ButtonSpacing = 40.0f;
constexpr int VersionTextSize = 36;
constexpr Engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.55f};
// Over the splash, and over the consent layer that may stand there too.
constexpr int UpdatePopupSortingOrder = UI::SplashSortingOrder + 20;

// The row is exactly one button high (HalfButton.y), and its layout group places whatever children
// are added to it later.
Engine::SceneObject& ButtonRow(Engine::SceneObject& panel) {
    Engine::SceneObject& row = Build::Placed(panel, "Buttons", UI::Anchors::Bottom, {0.0f, ButtonsBottom},
                                             {Build::PopupContentWidth, HalfButton.y});
    auto& layout = row.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(ButtonSpacing);
    layout.SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    // With size control and forced expansion off, the group only positions the buttons: each keeps
    // its HalfButton size, and spare width stays outside the centred pair instead of being shared
    // out between them.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    return row;
}

Engine::UI::Button& RowButton(Engine::SceneObject& row, const char* name, Engine::Color color, const char* key,
                              const char* english) {
    // The zero position is only a starting value, since the row's layout group decides where the
    // button stands.
    Engine::UI::Button& button =
        Build::PillButton(row, name, UI::Anchors::Centre, {0.0f, 0.0f}, HalfButton, color, english);
    // Relies on PillButton making the label the button's first child: a child put before it would
    // be given the translation key instead.
    Build::Localised(*button.GameObject().Child(0), key);
    return button;
}

// The audit shows the popup during start-up, over the splash: it dims what is below with a
// backdrop of its own, as the popups' overlay stands under the splash.
void StandOverTheSplash(Engine::SceneObject& root, UI::Popup& popup) {
    // The root must already carry a Canvas, so this runs only on a root that PopupFrame has built.
    Engine::UI::Canvas& canvas = *root.GetComponent<Engine::UI::Canvas>();
    // The sorting order counts on its own only when the canvas overrides the sorting of the canvas
    // above it; both calls are needed.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(UpdatePopupSortingOrder);
    Engine::SceneObject& backdrop = Build::Filling(root, "Backdrop");
    Build::Sprite(backdrop, "", Backdrop, true);
    // The backdrop is made after the frame's own children and would be drawn over them; as first
    // sibling it lies behind the panel.
    backdrop.SetSiblingIndex(0);
    popup.WithoutOverlay = true;
}

// The frame hands back three things used differently: the root carries the canvas and the
// backdrop, the panel holds the title, text and buttons, and the popup component receives the
// references. The backdrop hangs on the root so that it is not bound to the panel's size.
Engine::SceneObject& BuildUpdatePopup(Engine::SceneObject& parent) {
    auto frame = Build::PopupFrame<UpdateClientVersionPopup>(parent, EnumToString(POPUP::Update), PanelSize);
    StandOverTheSplash(frame.root, frame.popup);
    Build::PopupTitle(frame.panel, "Update/Title", "New version");
    Build::PopupBody(frame.panel, BodyHeight, "Update/Text",
                     "A new version of the game is out. Update it to get the newest pictures and fixes.");
    Engine::SceneObject& buttons = ButtonRow(frame.panel);
    // The order of creation is the order in the row: "Later" comes first, then "Update". What a
    // button does comes from the component added to it, not from RowButton.
    Engine::UI::Button& close = RowButton(buttons, "CloseButton", Palette::Violet, "Update/Later", "Later");
    close.GameObject().AddComponent<UI::ButtonCloseCurrent>();
    Engine::UI::Button& update = RowButton(buttons, "UpdateButton", Palette::Coral, "Update/Button", "Update");
    update.GameObject().AddComponent<UpdateVersionButton>();
    // The popup gets its buttons through these fields, so a button replaced here must be assigned
    // again.
    frame.popup._closeButton = &close;
    frame.popup._updateButton = &update;
    return frame.root;
}

// The returned object is the button itself, with no wrapper around it.
Engine::SceneObject& BuildSupportButton(Engine::SceneObject& parent) {
    Engine::UI::Button& button =
        Build::FillingPillButton(parent, "SupportButton", Palette::Violet, "Support/Write", "Write to us");
    button.GameObject().AddComponent<SupportEmailButton>();
    return button.GameObject();
}

Engine::SceneObject& BuildShareLastLogButton(Engine::SceneObject& parent) {
    Engine::UI::Button& button =
        Build::FillingPillButton(parent, "ShareLastLogButton", Palette::Violet, "Support/ShareLog", "Share");
    button.GameObject().AddComponent<LastLogShareButton>();
    return button.GameObject();
}

Engine::SceneObject& BuildAppVersionLabel(Engine::SceneObject& parent) {
    Engine::SceneObject& label = Build::Filling(parent, "AppVersionText");
    // The text starts empty and is filled when AppVersionText starts. That component looks for a
    // Text on its own object only, so both must be added to the same label.
    Build::Label(label, "", VersionTextSize, Palette::InkSoft, TextAnchor::MiddleCenter);
    label.AddComponent<AppVersionText>();
    return label;
}

}  // namespace

// The popup's address is the manager's prefix plus the POPUP member's name, the same name that is
// passed to PopupFrame. The other three addresses are constants of the lobby, so a change there
// reaches this registration without an edit.
void RegisterSupportPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(UI::PopupsManager::PopupsAddressPrefix + EnumToString(POPUP::Update), BuildUpdatePopup);
    prefabs.Register(Lobby::SettingsSupportButtonAddress, BuildSupportButton);
    prefabs.Register(Lobby::SettingsShareLastLogButtonAddress, BuildShareLastLogButton);
    prefabs.Register(Lobby::SettingsAppVersionAddress, BuildAppVersionLabel);
}

}  // namespace Tintora::Support
