#include "app/PresentationPrefabs.h"

#include "coloring/build/ColoringPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "lobby/build/LobbyPrefabs.h"
#include "presentation/components/MotionComponents.h"
#include "presentation/vibration/VibrationTogglePrefab.h"
#include "presentation/wallpapers/WallpaperBackdropPrefab.h"
#include "presentation/wallpapers/WallpaperPanelPrefab.h"

namespace Tintora::App {
namespace {

// The lobby's background drifts against the device's tilt; the template's own object is an
// empty marker under it.
Engine::SceneObject& BuildBackgroundMotion(Engine::SceneObject& background) {
    background.AddComponent<Presentation::ParallaxGyroscope>();
    return background.CreateChild("Tilt Parallax");
}

}  // namespace

void RegisterPresentationPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(Lobby::SettingsVibrationToggleAddress, Presentation::BuildVibrationToggle);
    prefabs.Register(Lobby::SettingsWallpaperPanelAddress, Presentation::BuildWallpaperPanel);
    prefabs.Register(Coloring::FieldBackdropAddress, Presentation::BuildWallpaperBackdrop);
    prefabs.Register(Lobby::LobbyBackgroundMotionAddress, BuildBackgroundMotion);
}

}  // namespace Tintora::App
