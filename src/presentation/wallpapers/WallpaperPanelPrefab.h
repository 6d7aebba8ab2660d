#pragma once
// The wallpaper chooser of the settings: a row of swatches, one per wallpaper, built into the
// slot it is given; it fills its cells when it first starts.

namespace Engine {
class SceneObject;
}

namespace Tintora::Presentation {

Engine::SceneObject& BuildWallpaperPanel(Engine::SceneObject& parent);

}  // namespace Tintora::Presentation
