#pragma once
// The preview scene of the packager: the finished picture (every segment in its palette colour,
// the outline black, softened texels shaded toward it, the details layer over it) on a sprite
// that only a dedicated screenshot camera sees, shot as a square at the source width.

#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "presentation/ScreenShootQuadCamera.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::Tools::Packager {

// The layer of the preview objects; the preview camera draws only it.
inline constexpr int PreviewLayer = 30;

// The coloured picture of a key texture with its palette, bottom row first; details (same size)
// drawn over it by their alpha when given.
std::vector<Engine::Color32> ColoredPicture(const Engine::Image& keys, const std::vector<Engine::Color32>& palette, bool pixelOutline,
                             const Engine::Image* details);

class PackagerPreview {
public:
    // Makes the camera and picture objects as children of `parent`, away from the game's view.
    void Create(Engine::SceneObject& parent);
    bool IsCreated() const { return _camera != nullptr; }

    Presentation::ScreenShootQuadCamera* Camera() const { return _camera; }
    Engine::SpriteRenderer* Mesh() const { return _mesh; }

    // Shows the picture on the preview sprite with the material and shoots it, `resolution`
    // square. The picture fits the square; the rest is white.
    std::shared_ptr<Engine::Texture2D> Shoot(std::shared_ptr<Engine::Texture2D> picture,
                                             std::shared_ptr<Engine::Material> material, int resolution);

private:
    Presentation::ScreenShootQuadCamera* _camera = nullptr;
    Engine::SpriteRenderer* _mesh = nullptr;
};

}  // namespace Tintora::Tools::Packager
