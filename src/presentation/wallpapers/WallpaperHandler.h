#pragma once
// Shows the chosen wallpaper as a tiled background image. Each time it is enabled it takes the
// wallpaper service: with wallpapers off it hides the image; otherwise it follows the service's
// change event, sizes its rectangle to a square of _coef times the longer screen side, tiles the
// texture 13 x 13 times and shows the chosen wallpaper (its colour at once, its texture when the
// load ends). Disabled, it stops following.

#include <string>

#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/wallpapers/IWallpaper.h"
#include "presentation/wallpapers/WallpaperSquare.h"

namespace Tintora::Presentation {

class WallpaperHandler final : public Engine::Component {
public:
    // Configured.
    float _coef = DefaultWallpaperCoef;
    Engine::Ref<Engine::UI::RawImage> _bgRaw;
    Engine::Ref<Engine::SceneObject> _rectTransform;

    void OnEnable() override;
    void OnDisable() override;
    void SetTexture(const std::string& id);

private:
    Engine::Ref<IWallpaper> _wallpaper;
    Engine::SubscriptionId _changeSubscription = 0;
};

}  // namespace Tintora::Presentation
