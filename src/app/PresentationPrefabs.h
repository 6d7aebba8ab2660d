#pragma once
// The presentation's parts that other screens load by address: the settings popup's vibration
// switch and wallpaper chooser, the wallpaper behind the colouring field and the lobby
// background's tilt parallax.

namespace Engine {
class Prefabs;
}

namespace Tintora::App {

void RegisterPresentationPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::App
