#pragma once
// The templates of the lobby: the lobby screen, its pages and their grids, the tab buttons and
// tab icons, the picture cells, the popups of a started or finished picture and the settings
// popup, registered at
// their addresses ("Screens/Lobby", "Pages/<id>", "Pages/TabIcons/<page>", "Cells/...",
// "Popups/<id>").

namespace Engine {
class Prefabs;
class SceneObject;
}  // namespace Engine

namespace Tintora::Lobby {

class ContentCatalogItemView;

inline constexpr const char* PictureCellAddress = "Cells/Picture";
inline constexpr const char* DailyCellAddress = "Cells/Daily";
inline constexpr const char* LobbyTabAddress = "Pages/TabButtons/LobbyTab";
inline constexpr const char* ProgressTabAddress = "Pages/TabButtons/ProgressTabButton";
inline constexpr const char* CategoryTabAddress = "Pages/TabButtons/CategoryTabButton";
inline constexpr const char* DailyCategoryTabAddress = "Pages/TabButtons/DailyCategoryTabButton";
// The daily quests' block of the feed page (its template comes with the quests).
inline constexpr const char* MyFeedQuestsAddress = "Feed/Quests";
// The achievements' block of the feed page and the feed tab's badge of things to collect (their
// templates come with the achievements).
inline constexpr const char* MyFeedAchievementsAddress = "Feed/Achievements";
inline constexpr const char* MyFeedBadgeAddress = "Feed/NewBadge";
// The offer wall's block of the feed page (its template comes with the offer wall).
inline constexpr const char* MyFeedOffersAddress = "Feed/Offers";
// The forget-me button of the settings popup's privacy row (its template comes with the consent
// flows).
inline constexpr const char* SettingsForgetMeButtonAddress = "Buttons/ForgetMe";
// The support button of the settings popup, the app version under its rows and, in debug builds,
// the button that shares the last run's log (their templates come with the support tools).
inline constexpr const char* SettingsSupportButtonAddress = "Buttons/Support";
inline constexpr const char* SettingsAppVersionAddress = "Labels/AppVersion";
inline constexpr const char* SettingsShareLastLogButtonAddress = "Buttons/ShareLastLog";
// The vibration switch of the settings popup (its template comes with the haptics).
inline constexpr const char* SettingsVibrationToggleAddress = "Buttons/VibrationToggle";
// The wallpaper chooser of the settings popup (its template comes with the wallpapers).
inline constexpr const char* SettingsWallpaperPanelAddress = "Panels/Wallpaper";
// The login and logout buttons of the settings popup's Facebook row (their template comes with
// the social login).
inline constexpr const char* SettingsFacebookButtonsAddress = "Buttons/Facebook";
// The button of the settings popup's debug row, which opens the debug panel (its template comes
// with the debug tools, which only a debug build has: without it there is no such row).
inline constexpr const char* SettingsDebugButtonAddress = "Buttons/Debug";
// The stories page's cover cell (its template comes with the stories).
inline constexpr const char* StoryCoverAddress = "Cells/Story";
// The layer that makes the lobby's background drift with the device's tilt: a layer filling the
// screen, which the background moves into (its template comes with the presentation's motion
// components).
inline constexpr const char* LobbyBackgroundMotionAddress = "Lobby/BackgroundMotion";
// The switch of the settings popup between the light and the dark palette board (its template
// comes with the themes; without it there is no such row).
inline constexpr const char* SettingsPaletteBoardToggleAddress = "Buttons/PaletteBoardToggle";

void RegisterLobbyPrefabs(Engine::Prefabs& prefabs);

// Each group on its own, for tests that need only some.
void RegisterCellPrefabs(Engine::Prefabs& prefabs);
void RegisterTabPrefabs(Engine::Prefabs& prefabs);
void RegisterPagePrefabs(Engine::Prefabs& prefabs);
void RegisterLobbyScreenPrefab(Engine::Prefabs& prefabs);
void RegisterPopupPrefabs(Engine::Prefabs& prefabs);
// The settings popup ("Popups/Settings"), which the lobby header's settings button opens.
void RegisterSettingsPopupPrefab(Engine::Prefabs& prefabs);

// A picture cell's card, preview, borders and badges around the cell component on root, for
// cells of other kinds that show a picture as the lobby does.
void BuildPictureCellParts(Engine::SceneObject& root, ContentCatalogItemView& cell);

// The list of all category pages over the lobby's body: a dimmed background and a sheet that
// grows from the bottom (the catalogue page's button beside its category strip opens it).
void AddCategoriesOverlay(Engine::SceneObject& body);

}  // namespace Tintora::Lobby
