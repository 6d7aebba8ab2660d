#pragma once
// The chosen wallpaper behind a world that a camera shows (the colouring field): a tiled quad on
// a child of the camera, far behind what the camera looks at and drawn before it, sized like the
// background image of WallpaperHandler but in the camera's world units (a square of _coef times
// the longer side of the view, the texture repeating 13 x 13 times). It follows the service's
// change event while enabled and keeps its size to the view as the camera zooms; with wallpapers
// off it shows nothing.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "presentation/wallpapers/IWallpaper.h"
#include "presentation/wallpapers/WallpaperSquare.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tintora::Presentation {

class WallpaperBackdrop final : public Engine::Component {
public:
    // Drawn before every other renderer the camera shows.
    static constexpr int SortingOrder = -1000;
    // The quad stands this far (world units) behind the origin plane the camera looks at.
    static constexpr float DepthBehind = 50.0f;

    // Configured.
    float _coef = DefaultWallpaperCoef;
    Engine::Ref<Engine::Camera> _camera;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void SetTexture(const std::string& id);

    // The quad's side in world units, last sized.
    float Side() const { return _side; }

private:
    void FitToView();

    Engine::Ref<IWallpaper> _wallpaper;
    Engine::Ref<Engine::MeshRenderer> _renderer;
    std::shared_ptr<Engine::Material> _material;
    Engine::SubscriptionId _changeSubscription = 0;
    float _side = 0.0f;
    float _fittedSize = -1.0f;
    float _fittedAspect = -1.0f;
};

}  // namespace Tintora::Presentation
