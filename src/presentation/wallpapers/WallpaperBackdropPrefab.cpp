/*
 * Leaves the backdrop's _camera unset, so Awake looks it up through the parents; the given object
 * must therefore carry the camera.
 */
#include "presentation/wallpapers/WallpaperBackdropPrefab.h"

#include "engine/SceneObject.h"
#include "presentation/wallpapers/WallpaperBackdrop.h"

namespace Tintora::Presentation {

Engine::SceneObject& BuildWallpaperBackdrop(Engine::SceneObject& camera) {
    Engine::SceneObject& object = camera.CreateChild("WallpaperBackdrop");
    object.AddComponent<WallpaperBackdrop>();
    return object;
}

}  // namespace Tintora::Presentation
