#pragma once
// Turns what a dedicated camera sees into a square RGB24 picture. The camera's object stays
// switched off except while a shot is taken (or a recording holds it on), so it costs nothing
// between shots. The picture is kept and reused from shot to shot; callers receive the kept
// picture itself and may destroy it, after which the next shot makes a new one.

#include <memory>

#include "engine/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Tintora::Presentation {

class ScreenShootQuadCamera final : public Engine::Component {
public:
    static constexpr const char* RenderTextureName = "_ScreenShootQuadCameraRenderTexture";
    static constexpr const char* PreviewTextureName = "ScreenShootQuadCamera _previewTexture";

    // Renders the camera once into a new resolution x resolution target and reads it into the
    // kept picture. Null (logged) when the object has no camera or the size is refused.
    std::shared_ptr<Engine::Texture2D> TakeScreenShoot(int resolution);
    // Resets the old target, makes a new square one and sets it as the camera's target.
    void CreateRenderTexture(int resolution);
    // Drops the kept picture so the next shot makes one at its own size.
    void ResetPreviewTexture();
    // Clears the active render target, detaches the target from the camera and drops it.
    void ResetRenderTexture();

    Engine::Camera* Camera() const { return _camera; }
    const std::shared_ptr<Engine::RenderTexture>& PreviewRenderTexture() const { return _previewRenderTexture; }
    const std::shared_ptr<Engine::Texture2D>& PreviewTexture() const { return _previewTexture; }

    void Awake() override;
    void OnDisable() override;

private:
    bool HasUsablePicture() const;

    std::shared_ptr<Engine::RenderTexture> _previewRenderTexture;
    std::shared_ptr<Engine::Texture2D> _previewTexture;
    Engine::Camera* _camera = nullptr;
};

}  // namespace Tintora::Presentation
