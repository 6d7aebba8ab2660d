#pragma once
// The templates of the lobby: the lobby screen, its pages and their grids, the tab buttons and
// tab icons, the picture cells and the popups of a started or finished picture, registered at
// their addresses ("Screens/Lobby", "Pages/<id>", "Pages/TabIcons/<page>", "Cells/...",
// "Popups/<id>").

namespace Engine {
class Prefabs;
}

namespace Tintora::Lobby {

inline constexpr const char* PictureCellAddress = "Cells/Picture";
inline constexpr const char* DailyCellAddress = "Cells/Daily";
inline constexpr const char* LobbyTabAddress = "Pages/TabButtons/LobbyTab";
inline constexpr const char* ProgressTabAddress = "Pages/TabButtons/ProgressTabButton";

void RegisterLobbyPrefabs(Engine::Prefabs& prefabs);

// Each group on its own, for tests that need only some.
void RegisterCellPrefabs(Engine::Prefabs& prefabs);
void RegisterTabPrefabs(Engine::Prefabs& prefabs);
void RegisterPagePrefabs(Engine::Prefabs& prefabs);
void RegisterLobbyScreenPrefab(Engine::Prefabs& prefabs);
void RegisterPopupPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::Lobby
