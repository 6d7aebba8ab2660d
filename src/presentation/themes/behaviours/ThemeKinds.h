#pragma once
// The kinds of themed object the interface uses:
// - colour: the slot's colour on every target of its object that is present (a UI graphic, a
//   sprite renderer; a camera takes it as its background colour); loads nothing;
// - image: the slot's sprite on its UI image (the image on its own object when none is set);
// - sprite renderer: the slot's sprite on its sprite renderer;
// - font: the slot's font (a font of the run's font library, by name) on its UI text.
// A loading kind applies a preloaded (or cached) asset at once; otherwise it loads the address
// and, when that succeeds, applies it and offers it to the cache; a failed load keeps what the
// object showed. A missing target is an error when the object is created; it stays enabled.

#include <memory>

#include "engine/Ref.h"
#include "presentation/themes/behaviours/ThemeBehaviour.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
namespace UI {
class Image;
class Text;
}
}  // namespace Engine

namespace Tintora::Themes {

class ThemeColorBehaviour final : public ThemeBehaviour {
public:
    SkinType ItemSkinType() const override { return SkinType::Color; }
    void SetTheme(ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;
};

// The sprite of an image slot: the cached asset, else a load of its address; null on failure.
std::shared_ptr<Engine::Sprite> SlotSprite(ThemeBehaviour& behaviour, ThemeItem& item);

class ThemeImageBehaviour final : public ThemeBehaviour {
public:
    Engine::Ref<Engine::UI::Image> _image;

    void Awake() override;
    SkinType ItemSkinType() const override { return SkinType::Image; }
    void SetTheme(ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;
};

class ThemeSpriteRendererBehaviour final : public ThemeBehaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;

    void Awake() override;
    SkinType ItemSkinType() const override { return SkinType::Image; }
    void SetTheme(ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;
};

class ThemeFontBehavior final : public ThemeBehaviour {
public:
    Engine::Ref<Engine::UI::Text> _text;

    void Awake() override;
    SkinType ItemSkinType() const override { return SkinType::Font; }
    void SetTheme(ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;
};

}  // namespace Tintora::Themes
