#include "app/PresentationPrefabs.h"

#include "coloring/build/ColoringPrefabs.h"
#include "engine/Prefabs.h"
#include "lobby/build/LobbyPrefabs.h"
#include "presentation/vibration/VibrationTogglePrefab.h"
#include "presentation/wallpapers/WallpaperBackdropPrefab.h"
#include "presentation/wallpapers/WallpaperPanelPrefab.h"

namespace Tintora::App {

void RegisterPresentationPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(Lobby::SettingsVibrationToggleAddress, Presentation::BuildVibrationToggle);
    prefabs.Register(Lobby::SettingsWallpaperPanelAddress, Presentation::BuildWallpaperPanel);
    prefabs.Register(Coloring::FieldBackdropAddress, Presentation::BuildWallpaperBackdrop);
}

}  // namespace Tintora::App
