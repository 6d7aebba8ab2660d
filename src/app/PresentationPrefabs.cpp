/*
 * Ties addresses that the lobby and the colouring screen define to functions that build
 * presentation objects. Those screens can then ask for a part by address without naming the
 * presentation code behind it.
 */
#include "app/PresentationPrefabs.h"

#include "coloring/build/ColoringPrefabs.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "lobby/build/LobbyPrefabs.h"
#include "presentation/components/MotionComponents.h"
#include "presentation/vibration/VibrationTogglePrefab.h"
#include "presentation/wallpapers/WallpaperBackdropPrefab.h"
#include "presentation/wallpapers/WallpaperPanelPrefab.h"
#include "ui/UiBuild.h"

namespace Tintora::App {
namespace {

// The layer under which the lobby's background drifts against the device's tilt.
Engine::SceneObject& BuildBackgroundMotion(Engine::SceneObject& parent) {
    Engine::SceneObject& layer = UI::Build::Filling(parent, "Tilt Parallax");
    // The parallax sits on the layer itself, so whatever is to drift has to be placed under the
    // object returned here.
    layer.AddComponent<Presentation::ParallaxGyroscope>();
    return layer;
}

}  // namespace

// Passes the builders as functions; none of them is run here.
void RegisterPresentationPrefabs(Engine::Prefabs& prefabs) {
    prefabs.Register(Lobby::SettingsVibrationToggleAddress, Presentation::BuildVibrationToggle);
    prefabs.Register(Lobby::SettingsWallpaperPanelAddress, Presentation::BuildWallpaperPanel);
    prefabs.Register(Coloring::FieldBackdropAddress, Presentation::BuildWallpaperBackdrop);
    prefabs.Register(Lobby::LobbyBackgroundMotionAddress, BuildBackgroundMotion);
}

}  // namespace Tintora::App
