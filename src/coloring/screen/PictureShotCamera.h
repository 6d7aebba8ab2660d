#pragma once
// The camera that takes the square shots of a picture: the preview the saver writes and the
// screenshots of the completion popup. A shot renders the camera once into a square (whether
// or not the camera draws on its own: a disabled one draws only for shots) and reads the
// pixels back into a kept RGB texture, reused from shot to shot until it is reset (or
// destroyed by the caller).

#include <memory>

#include "coloring/share/ShareParts.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Camera;
class Texture2D;
}  // namespace Engine

namespace Tintora::Coloring {

class PictureShotCamera : public Engine::Component, public IPreviewShotCamera {
public:
    // The camera to render; the one on this object when not set.
    Engine::Ref<Engine::Camera> _camera;

    void Awake() override;

    // Null (logged) without a camera or when the shot can't be read.
    std::shared_ptr<Engine::Texture2D> TakeScreenShoot(int resolution) override;
    void ResetPreviewTexture() override;

private:
    std::shared_ptr<Engine::Texture2D> _shot;
};

}  // namespace Tintora::Coloring
