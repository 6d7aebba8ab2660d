#pragma once
// The wallpaper backdrop of a camera's world: a child of the slot (the camera's object) with a
// WallpaperBackdrop.

namespace Engine {
class SceneObject;
}

namespace Tintora::Presentation {

Engine::SceneObject& BuildWallpaperBackdrop(Engine::SceneObject& camera);

}  // namespace Tintora::Presentation
