/*
 * Takes square pictures with a camera whose object is active only during a shot. Awake finds the
 * camera and switches the object off; TakeScreenShoot switches it on, renders into a new render
 * texture, reads that back into the picture and switches the object off again. The picture is kept
 * and shared with the callers, so the next shot of the same size overwrites the one handed out
 * before.
 */
#include "presentation/ScreenShootQuadCamera.h"

#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace Tintora::Presentation {

void ScreenShootQuadCamera::Awake() {
    _camera = GameObject().GetComponent<Engine::Camera>();
    GameObject().SetActive(false);
}

void ScreenShootQuadCamera::OnDisable() { ResetRenderTexture(); }

bool ScreenShootQuadCamera::HasUsablePicture() const {
    // A caller may have destroyed the picture it was given (it is then 0 x 0).
    return _previewTexture && _previewTexture->Width() > 0;
}

std::shared_ptr<Engine::Texture2D> ScreenShootQuadCamera::TakeScreenShoot(int resolution) {
    std::string error;
    if (!_camera) {
        Engine::Log::Error("ScreenShootQuadCamera : no camera on the object", &GameObject());
        return nullptr;
    }
    // Checked before anything changes, so a refused size leaves the object off and the kept
    // picture as it was.
    if (!Engine::Image::IsValidSize(resolution, resolution, &error)) {
        Engine::Log::Error(Engine::Format("ScreenShootQuadCamera : can't take a {0} x {0} shot: {1}", resolution, error),
                           &GameObject());
        return nullptr;
    }
    GameObject().SetActive(true);
    CreateRenderTexture(resolution);
    // A picture of another size (kept from an earlier shot) is made again at this one.
    if (HasUsablePicture() && _previewTexture->Width() != _previewRenderTexture->Width()) _previewTexture.reset();
    // With a 256 picture kept, a 256 shot reuses it, while a 512 shot has just dropped it and
    // makes a new one here.
    if (!HasUsablePicture()) {
        _previewTexture = std::make_shared<Engine::Texture2D>(_previewRenderTexture->Width(),
                                                              _previewRenderTexture->Height(),
                                                              Engine::PixelFormat::RGB24, false, PreviewTextureName);
        _previewTexture->SetWrap(Engine::TextureWrap::Clamp);
    }
    _camera->Render();
    // ReadPixels takes its pixels from the active render texture, so this one must be active
    // before the read.
    Engine::RenderTexture::SetActive(_previewRenderTexture);
    const bool read = _previewTexture->ReadPixels({0, 0, _previewRenderTexture->Width(), _previewRenderTexture->Height()}, 0, 0);
    if (read) _previewTexture->Apply(false);
    // Done before the result is checked, so a failed read leaves the object off as well.
    GameObject().SetActive(false);
    if (!read) {
        Engine::Log::Error("ScreenShootQuadCamera : can't read the shot", &GameObject());
        return nullptr;
    }
    return _previewTexture;
}

void ScreenShootQuadCamera::CreateRenderTexture(int resolution) {
    // Releases the former texture and detaches it from the camera before its pointer is
    // overwritten.
    ResetRenderTexture();
    _previewRenderTexture = std::make_shared<Engine::RenderTexture>(resolution, resolution, RenderTextureName,
                                                                    Engine::TextureFilter::Bilinear,
                                                                    Engine::TextureWrap::Clamp);
    if (_camera) _camera->SetTargetTexture(_previewRenderTexture);
}

void ScreenShootQuadCamera::ResetPreviewTexture() {
    // Destroys the picture for callers that still hold it too. The change of size in
    // TakeScreenShoot only drops the pointer, so an earlier picture lives on with its holders.
    if (_previewTexture) _previewTexture->Destroy();
    _previewTexture.reset();
}

void ScreenShootQuadCamera::ResetRenderTexture() {
    // The active texture is cleared before the release, so a released one doesn't stay active.
    if (_previewRenderTexture && Engine::RenderTexture::Active() == _previewRenderTexture.get()) {
        Engine::RenderTexture::SetActive(nullptr);
    }
    // A target that was set to some other texture in the meantime is left alone.
    if (_camera && _camera->TargetTexture() == _previewRenderTexture) _camera->SetTargetTexture(nullptr);
    if (_previewRenderTexture) _previewRenderTexture->Release();
    _previewRenderTexture.reset();
}

}  // namespace Tintora::Presentation
