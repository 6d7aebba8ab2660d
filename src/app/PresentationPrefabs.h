#pragma once
// The presentation's parts that other screens load by address: the settings popup's vibration
// switch and wallpaper chooser, and the wallpaper behind the colouring field.

namespace Engine {
class Prefabs;
}

namespace Tintora::App {

void RegisterPresentationPrefabs(Engine::Prefabs& prefabs);

}  // namespace Tintora::App
