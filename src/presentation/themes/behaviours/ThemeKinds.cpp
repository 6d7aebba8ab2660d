/*
 * Applies a slot's value to the components of each kind of themed object. The image and sprite
 * renderer kinds get their sprite through SlotSprite, which prefers the cached asset and offers a
 * fresh load to the cache through SetPreloaded. The font kind follows the same path with a font
 * name in place of a loaded object. Awake fills in a target the scene left unset, so it has to run
 * before the first SetTheme.
 */
#include "presentation/themes/behaviours/ThemeKinds.h"

#include <utility>

#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/themes/engine/SkinAssets.h"

namespace Tintora::Themes {

void ThemeColorBehaviour::SetTheme(ThemeItem& item) {
    const Engine::Color color = item.GetColor();
    if (auto* graphic = GetComponent<Engine::UI::Graphic>()) graphic->SetColor(color);
    if (auto* renderer = GetComponent<Engine::SpriteRenderer>()) renderer->SetColor(color);
    if (auto* camera = GetComponent<Engine::Camera>()) camera->SetBackgroundColor(color);
}

std::shared_ptr<Engine::Sprite> SlotSprite(ThemeBehaviour& behaviour, ThemeItem& item) {
    // The cast is unchecked: an image slot's asset must be a Sprite. Both sprite kinds take image
    // slots, so what one caches serves the other.
    if (item.PreloadAsset) return std::static_pointer_cast<Engine::Sprite>(item.PreloadAsset);
    std::shared_ptr<Engine::Sprite> sprite = SkinAssets::LoadSprite(item.ResourcePath);
    if (sprite) behaviour.SetPreloaded(sprite);
    return sprite;
}

void ThemeImageBehaviour::Awake() {
    if (!_image) _image = GetComponent<Engine::UI::Image>();
    if (!_image) Engine::Log::Error("ThemeImageBehaviour: no image on " + GameObject().Name());
}

void ThemeImageBehaviour::SetTheme(ThemeItem& item) {
    std::shared_ptr<Engine::Sprite> sprite = SlotSprite(*this, item);
    if (!sprite || !_image) return;
    const Engine::Vector4 border = sprite->Border();
    // One border side above zero is enough for slicing: (0, 0, 12, 0) gives Sliced, (0, 0, 0, 0)
    // gives Simple. The type is set at each theme change because the next theme's sprite may
    // differ in this.
    const bool sliced = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;
    _image->SetType(sliced ? Engine::UI::ImageType::Sliced : Engine::UI::ImageType::Simple);
    _image->SetSprite(std::move(sprite));
}

void ThemeSpriteRendererBehaviour::Awake() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    if (!_spriteRenderer) Engine::Log::Error("ThemeSpriteRendererBehaviour: no sprite renderer on " + GameObject().Name());
}

void ThemeSpriteRendererBehaviour::SetTheme(ThemeItem& item) {
    std::shared_ptr<Engine::Sprite> sprite = SlotSprite(*this, item);
    if (sprite && _spriteRenderer) _spriteRenderer->SetSprite(std::move(sprite));
}

void ThemeFontBehavior::Awake() {
    if (!_text) _text = GetComponent<Engine::UI::Text>();
}

// A font "loads" when the run's font library has it; the cached value is its name.
void ThemeFontBehavior::SetTheme(ThemeItem& item) {
    if (!_text) return;
    // The cached value is a std::string here, not a font, and its presence means the library
    // lookup has already succeeded.
    if (item.PreloadAsset) {
        _text->SetFont(*std::static_pointer_cast<std::string>(item.PreloadAsset));
        return;
    }
    // An unknown name leaves the text in its present font and caches nothing, so the next dressing
    // looks it up again.
    if (!OwnerLoop().Fonts().HasFont(item.ResourcePath)) return;
    _text->SetFont(item.ResourcePath);
    SetPreloaded(std::make_shared<std::string>(item.ResourcePath));
}

}  // namespace Tintora::Themes
