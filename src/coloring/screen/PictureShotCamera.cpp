/*
 * Renders a camera into a square texture on request and hands that texture out by shared pointer.
 * Awake falls back to the camera on the same object, shots draw into one kept texture, and a reset
 * drops it.
 */
#include "coloring/screen/PictureShotCamera.h"

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Format.h"

namespace Tintora::Coloring {

void PictureShotCamera::Awake() {
    if (!_camera) _camera = GetComponent<Engine::Camera>();
}

std::shared_ptr<Engine::Texture2D> PictureShotCamera::TakeScreenShoot(int resolution) {
    Engine::Camera* camera = _camera.Get();
    if (!camera) {
        Engine::Log::Error("PictureShotCamera: no camera to take the shot with", this);
        return nullptr;
    }
    // A caller may have destroyed the texture it was given (it is then 0 x 0).
    if (!_shot || _shot->Width() == 0) {
        _shot = std::make_shared<Engine::Texture2D>(resolution, resolution, Engine::PixelFormat::RGB24, false,
                                                    "PictureShot");
    }
    if (!OwnerLoop().Render().CaptureCamera(*camera, resolution, *_shot)) {
        Engine::Log::Error(Engine::Format("PictureShotCamera: the {0} x {0} shot could not be read", resolution), this);
        return nullptr;
    }
    // The caller shares this texture with the component, so a later shot overwrites the pixels it
    // holds.
    return _shot;
}

void PictureShotCamera::ResetPreviewTexture() {
    // Destroying before letting go also empties the texture for callers that still hold the
    // pointer.
    if (_shot) _shot->Destroy();
    _shot.reset();
}

}  // namespace Tintora::Coloring
