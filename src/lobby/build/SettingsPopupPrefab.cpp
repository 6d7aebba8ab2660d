// The settings popup, opened from the lobby's header: a title, a close button and a list of
// rows, each a label on the left and its control on the right: the language, a dropdown of the
// localisation service's languages; the sound, music and vibration switches and the wallpaper
// chooser; the Facebook login; privacy, whose forget-me button is loaded by address; support,
// whose button is too (as are the switches, the chooser and the login); in debug builds the
// last log's share and the way to the debug tools' panel; the palette board's switch, when the
// themes bring it; the app version closes the list.

#include "core/constants/EnumNames.h"
#include "core/contracts/IMusicService.h"
#include "core/contracts/ISoundService.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/Text.h"
#include "lobby/build/LobbyLook.h"
#include "lobby/build/LobbyPrefabs.h"
#include "localisation/switch/LocalisationSwitch.h"
#include "ui/IconLoader.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupButtons.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupsManager.h"

namespace Tintora::Lobby {
namespace {

namespace Palette = UI::Palette;
namespace Build = UI::Build;
using Engine::TextAnchor;

constexpr float Inset = 60.0f;
constexpr float TitleTop = -60.0f;
constexpr float TitleHeight = 84.0f;
constexpr int TitleSize = 60;
constexpr float CloseSide = 84.0f;
constexpr float RowsTop = 200.0f;
constexpr float RowHeight = 108.0f;
constexpr float RowSpacing = 16.0f;
// One per row that BuildSettingsPopup adds in every build, and those it adds in debug builds only.
constexpr int RowCount = 9;
constexpr int DebugRowCount = 1;
// The panel holds the title and the rows.
constexpr float PanelHeight(int rows) { return RowsTop + rows * RowHeight + (rows - 1) * RowSpacing + Inset; }
constexpr Engine::Vector2 PanelSize{880.0f, PanelHeight(RowCount)};
constexpr int RowLabelSize = 46;
constexpr Engine::Vector2 DropdownSize{420.0f, 104.0f};
constexpr float DropdownItemHeight = 100.0f;
constexpr int DropdownTextSize = 44;
constexpr float DropdownTextInset = 36.0f;
constexpr float ArrowSide = 40.0f;
constexpr Engine::Vector2 ForgetMeButtonSize{420.0f, 104.0f};
constexpr Engine::Vector2 SupportButtonSize{420.0f, 104.0f};
constexpr Engine::Vector2 WallpaperPanelSize{420.0f, 104.0f};
constexpr Engine::Vector2 FacebookButtonsSize{420.0f, 104.0f};
constexpr Engine::Vector2 DebugButtonSize{420.0f, 104.0f};
// The atlas's arrow points left; a quarter turn points it down.
constexpr float ArrowDownDegrees = 90.0f;

void AddTitle(Engine::SceneObject& panel) {
    Engine::SceneObject& title = Build::Placed(panel, "Title", UI::Anchors::Top, {0.0f, TitleTop},
                                               {PanelSize.x - 2.0f * (Inset + CloseSide), TitleHeight});
    Build::Label(title, "Settings", TitleSize, Palette::Ink, TextAnchor::MiddleCenter, true);
    Build::Localised(title, "Settings");
}

void AddCloseButton(Engine::SceneObject& panel) {
    Engine::SceneObject& close = Look::RoundBadge(panel, "CloseButton", {1.0f, 1.0f}, {-Inset / 2.0f, -Inset / 2.0f},
                                                  CloseSide, Palette::Groove, "close_x");
    close.GetRectTransform().pivot = {1.0f, 1.0f};
    close.GetComponent<Engine::UI::Image>()->SetRaycastTarget(true);
    close.AddComponent<Engine::UI::Button>();
    close.AddComponent<UI::ButtonCloseCurrent>();
}

// The rows stack down from under the title, in the order they are added.
Engine::SceneObject& AddRows(Engine::SceneObject& panel) {
    Engine::SceneObject& rows = Look::Between(panel, "Rows", RowsTop, Inset);
    Engine::UI::SetOffsetMin(rows, {Inset, Inset});
    Engine::UI::SetOffsetMax(rows, {-Inset, -RowsTop});
    auto& stack = rows.AddComponent<Engine::UI::VerticalLayoutGroup>();
    stack.SetSpacing(RowSpacing);
    stack.SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
    stack.SetChildControlWidth(true);
    stack.SetChildControlHeight(false);
    stack.SetChildForceExpandWidth(true);
    stack.SetChildForceExpandHeight(false);
    return rows;
}

// A row with its translated label; the control goes on the returned object, on the right.
Engine::SceneObject& AddRow(Engine::SceneObject& rows, std::string name, const char* key, const char* english,
                            Engine::Vector2 controlSize) {
    Engine::SceneObject& row = rows.CreateChild(std::move(name));
    row.GetRectTransform().sizeDelta = {0.0f, RowHeight};
    Engine::SceneObject& label = Look::Between(row, "Label", 0.0f, 0.0f);
    Engine::UI::SetOffsetMax(label, {-controlSize.x, 0.0f});
    Build::Label(label, english, RowLabelSize, Palette::Ink, TextAnchor::MiddleLeft, true);
    Build::Localised(label, key);
    return Look::Pinned(row, "Control", {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, controlSize);
}

Engine::UI::Text& DropdownText(Engine::SceneObject& parent, std::string_view text) {
    Engine::SceneObject& object = Build::Filling(parent, "Label");
    Engine::UI::SetOffsetMin(object, {DropdownTextInset, 0.0f});
    Engine::UI::SetOffsetMax(object, {-DropdownTextInset - ArrowSide, 0.0f});
    return Build::Label(object, text, DropdownTextSize, Palette::Ink, TextAnchor::MiddleLeft);
}

// Each language of the open list on a white line, the chosen one tinted.
void DressDropdownItem(Engine::SceneObject& item, const Engine::UI::Dropdown::OptionData& option, bool chosen) {
    Build::Sprite(Build::Filling(item, "Background"), "", chosen ? Palette::VioletMist : Palette::White);
    DropdownText(item, option.text);
}

// The dropdown of languages; the popup's show sets it up and a pick switches the language.
void AddLanguageRow(Engine::SceneObject& rows, UI::Popup& popup) {
    Engine::SceneObject& control = AddRow(rows, "Language", "Language", "Language", DropdownSize);
    Build::Sprite(control, "input_field", Palette::Groove, true);
    auto& dropdown = control.AddComponent<Engine::UI::Dropdown>();
    dropdown.SetItemHeight(DropdownItemHeight);
    dropdown.SetItemBuilder(DressDropdownItem);
    dropdown.SetCaptionText(&DropdownText(control, ""));
    Engine::SceneObject& arrow = Look::Pinned(control, "Arrow", {1.0f, 0.5f}, {1.0f, 0.5f},
                                              {-DropdownTextInset / 2.0f, 0.0f}, {ArrowSide, ArrowSide});
    arrow.GetTransform().rotationZ = ArrowDownDegrees;
    Build::Sprite(arrow, "back_arrow", Palette::InkSoft).SetPreserveAspect(true);
    auto& languages = control.AddComponent<Localisation::LocalisationSwitch>();
    const Engine::Ref<Localisation::LocalisationSwitch> shown = languages;
    popup.PopupOpenedEvent().Subscribe([shown](UI::Popup&) {
        if (Localisation::LocalisationSwitch* languageSwitch = shown.Get()) languageSwitch->OnEnablePanel();
    });
    dropdown.OnValueChanged().AddListener([shown, &dropdown](int) {
        if (Localisation::LocalisationSwitch* languageSwitch = shown.Get()) languageSwitch->SwitchLang(dropdown);
    });
}

// The privacy row: the button that erases the player's data, made where the consent flows are.
void AddPrivacyRow(Engine::SceneObject& rows) {
    Engine::SceneObject& control = AddRow(rows, "Privacy", "Privacy/Title", "Privacy", ForgetMeButtonSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsForgetMeButtonAddress);
}

// The support row: the button that writes to the studio, made with the support tools.
void AddSupportRow(Engine::SceneObject& rows) {
    Engine::SceneObject& control = AddRow(rows, "Support", "Support/Title", "Support", SupportButtonSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsSupportButtonAddress);
}

// The app's version, across the whole row.
void AddAppVersionRow(Engine::SceneObject& rows) {
    Engine::SceneObject& row = rows.CreateChild("AppVersion");
    row.GetRectTransform().sizeDelta = {0.0f, RowHeight};
    row.AddComponent<UI::IconLoader>().LoadAsync(SettingsAppVersionAddress);
}

// Debug builds and editor runs: the row that shares the last run's development log.
bool AddDebugRows(Engine::SceneObject& rows) {
    if (!Engine::Log::IsDebugBuild() && !Engine::Log::IsEditorRun()) return false;
    Engine::SceneObject& control = AddRow(rows, "LastLog", "Support/LastLog", "Last log", SupportButtonSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsShareLastLogButtonAddress);
    return true;
}

// The switches for effects and for music, made where the sound and music services are.
constexpr Engine::Vector2 SwitchRowControlSize{150.0f, 84.0f};

void AddSoundRows(Engine::SceneObject& rows) {
    AddRow(rows, "Sound", "Settings/Sound", "Sound", SwitchRowControlSize)
        .AddComponent<UI::IconLoader>()
        .LoadAsync(Presentation::SettingsSoundToggleAddress);
    AddRow(rows, "Music", "Settings/Music", "Music", SwitchRowControlSize)
        .AddComponent<UI::IconLoader>()
        .LoadAsync(Presentation::SettingsMusicToggleAddress);
}

// The vibration row: the switch of the haptics, made where the haptics are.
void AddVibrationRow(Engine::SceneObject& rows) {
    Engine::SceneObject& control = AddRow(rows, "Vibration", "Settings/Vibration", "Vibration", SwitchRowControlSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsVibrationToggleAddress);
}

// The wallpaper row: the chooser of the background behind the pictures, made where the
// wallpapers are.
void AddWallpaperRow(Engine::SceneObject& rows) {
    Engine::SceneObject& control = AddRow(rows, "Wallpaper", "Settings/Wallpaper", "Wallpaper", WallpaperPanelSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsWallpaperPanelAddress);
}

// The Facebook row: its login and logout buttons, made where the social login is.
void AddFacebookRow(Engine::SceneObject& rows) {
    Engine::SceneObject& control = AddRow(rows, "Facebook", "Facebook/Row", "Facebook", FacebookButtonsSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsFacebookButtonsAddress);
}

// The debug row, only in a build that has the debug tools (they register its button); the panel
// grows by the row.
void AddDebugRowWhenBuilt(Engine::SceneObject& rows, Engine::SceneObject& panel) {
    if (!rows.GetScene().OwnerLoop().PrefabRegistry().IsRegistered(SettingsDebugButtonAddress)) return;
    Engine::SceneObject& control = AddRow(rows, "Debug", "Debug/Row", "Debug", DebugButtonSize);
    control.AddComponent<UI::IconLoader>().LoadAsync(SettingsDebugButtonAddress);
    panel.GetRectTransform().sizeDelta.y += RowHeight + RowSpacing;
}

// The palette board row: the switch between the light and the dark board under the colouring
// screen's palette, in a build whose themes register it; the panel grows by the row.
void AddPaletteBoardRow(Engine::SceneObject& rows, Engine::SceneObject& panel) {
    if (!rows.GetScene().OwnerLoop().PrefabRegistry().IsRegistered(SettingsPaletteBoardToggleAddress)) return;
    AddRow(rows, "PaletteBoard", "Settings/DarkPalette", "Dark palette", SwitchRowControlSize)
        .AddComponent<UI::IconLoader>()
        .LoadAsync(SettingsPaletteBoardToggleAddress);
    panel.GetRectTransform().sizeDelta.y += RowHeight + RowSpacing;
}

Engine::SceneObject& BuildSettingsPopup(Engine::SceneObject& parent) {
    auto [root, panel, popup] = Build::PopupFrame<UI::Popup>(parent, EnumToString(POPUP::Settings), PanelSize);
    AddTitle(panel);
    AddCloseButton(panel);
    Engine::SceneObject& rows = AddRows(panel);
    AddLanguageRow(rows, popup);
    AddSoundRows(rows);
    AddVibrationRow(rows);
    AddWallpaperRow(rows);
    AddFacebookRow(rows);
    AddPrivacyRow(rows);
    AddSupportRow(rows);
    if (AddDebugRows(rows)) panel.GetRectTransform().sizeDelta.y = PanelHeight(RowCount + DebugRowCount);
    AddDebugRowWhenBuilt(rows, panel);
    AddPaletteBoardRow(rows, panel);
    AddAppVersionRow(rows);
    return root;
}

}  // namespace

void RegisterSettingsPopupPrefab(Engine::Prefabs& prefabs) {
    prefabs.Register(UI::PopupsManager::PopupsAddressPrefix + EnumToString(POPUP::Settings), BuildSettingsPopup);
}

}  // namespace Tintora::Lobby
