/*
 * Colours a key texture in memory and photographs the result with a camera of its own. Create has
 * to run once before Shoot, which uses the mesh and camera it stored without checking them.
 * ColoredPicture needs no scene and supplies the pixels that the caller puts into the texture for
 * Shoot.
 */
#include "tools/packager/PackagerPreview.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "tools/packager/PackagerConstants.h"

namespace Tintora::Tools::Packager {
namespace {

// Far from the game's own view so that its cameras never see the preview.
constexpr Engine::Vector3 PreviewPosition{100000.0f, 100000.0f, 0.0f};
constexpr float CameraDistance = 10.0f;
constexpr Engine::Color32 OutlineColor{0, 0, 0, 255};

// Adding 127 rounds to the nearest value instead of down: under 200, over 0, alpha 128 gives
// (25400 + 127) / 255 = 100, not 99. With alpha from 0 to 255 the result stays within a byte.
uint8_t Blend(uint8_t under, uint8_t over, int alpha) {
    return static_cast<uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
}

}  // namespace

std::vector<Engine::Color32> ColoredPicture(const Engine::Image& keys, const std::vector<Engine::Color32>& palette,
                                           bool pixelOutline, const Engine::Image* details) {
    std::vector<Engine::Color32> picture;
    picture.reserve(static_cast<size_t>(keys.Width()) * static_cast<size_t>(keys.Height()));
    // Details of another size are left out, as their texels would not match the keys one to one.
    const bool detailsFit = details && details->Width() == keys.Width() && details->Height() == keys.Height();
    for (int y = 0; y < keys.Height(); ++y) {
        for (int x = 0; x < keys.Width(); ++x) {
            const Engine::Color32 key = keys.GetPixel32(x, y);
            Engine::Color32 color = OutlineColor;
            // Red equal to RedMin names palette entry 0. A lower red gets palette.size(), which
            // fails the range test below, so the texel keeps the outline colour.
            const size_t position = key.r >= ColoringConstants::RedMin ? key.r - ColoringConstants::RedMin : palette.size();
            const bool outlineTexel = pixelOutline && key.b == ColoringConstants::ColorOutlineMap.b;
            if (position < palette.size() && !outlineTexel) {
                color = palette[position];
                // A softened texel's blue says how close the outline is.
                const int shade = pixelOutline ? key.b : 0;
                // Blue 51 takes a fifth of the colour away, so 200 becomes 160; blue 0 leaves it
                // as it is.
                color = {Blend(color.r, 0, shade), Blend(color.g, 0, shade), Blend(color.b, 0, shade), 255};
            }
            if (detailsFit) {
                const Engine::Color32 over = details->GetPixel32(x, y);
                color = {Blend(color.r, over.r, over.a), Blend(color.g, over.g, over.a), Blend(color.b, over.b, over.a), 255};
            }
            picture.push_back(color);
        }
    }
    return picture;
}

void PackagerPreview::Create(Engine::SceneObject& parent) {
    Engine::SceneObject& meshObject = parent.CreateChild("PackagerPreviewMesh");
    meshObject.SetLayer(PreviewLayer);
    meshObject.GetTransform().position = PreviewPosition;
    _mesh = &meshObject.AddComponent<Engine::SpriteRenderer>();
    meshObject.SetActive(false);

    Engine::SceneObject& cameraObject = parent.CreateChild("PackagerPreviewCamera");
    cameraObject.SetLayer(PreviewLayer);
    cameraObject.GetTransform().position = {PreviewPosition.x, PreviewPosition.y, PreviewPosition.z - CameraDistance};
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // The bit of PreviewLayer alone, so other layers stay out of the shot.
    camera.SetCullingMask(1 << PreviewLayer);
    camera.SetBackgroundColor(Engine::Color::White());
    camera.SetAspect(1.0f);
    // Set last, so IsCreated, which tests only the camera, also vouches for the mesh.
    _camera = &cameraObject.AddComponent<Presentation::ScreenShootQuadCamera>();
}

std::shared_ptr<Engine::Texture2D> PackagerPreview::Shoot(std::shared_ptr<Engine::Texture2D> picture,
                                                          std::shared_ptr<Engine::Material> material, int resolution) {
    // Read before the picture is moved into the sprite below.
    const int side = std::max(picture->Width(), picture->Height());
    _mesh->SetSprite(Engine::Sprite::FromTexture(std::move(picture), 1.0f));
    _mesh->SetMaterial(std::move(material));
    // The orthographic size is half the visible height. At one pixel per unit, an 800 x 600
    // picture gives 400 and a view of 800 x 800, which leaves 200 rows white.
    _camera->Camera()->SetOrthographicSize(static_cast<float>(side) * 0.5f);
    _mesh->GameObject().SetActive(true);
    std::shared_ptr<Engine::Texture2D> shot = _camera->TakeScreenShoot(resolution);
    _mesh->GameObject().SetActive(false);
    // Lets go of the picture, so the idle scene does not hold its texture until the next shot.
    _mesh->SetSprite(nullptr);
    return shot;
}

}  // namespace Tintora::Tools::Packager
