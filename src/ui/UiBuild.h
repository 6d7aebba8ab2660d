#pragma once
// Building blocks of the game's UI trees, in canvas units of the reference resolution: placed
// rectangles, sprites of the UI atlas, labels and buttons, and the game's palette.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Math.h"
#include "engine/text/TextSettings.h"

namespace Engine {
class SceneObject;
class Sprite;
class SpriteAtlas;
namespace UI {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tintora::UI {

// The canvas size UI trees are laid out for (a portrait phone).
inline constexpr Engine::Vector2 ReferenceResolution{1080.0f, 1920.0f};
// The sprite atlas of the UI, as its sprites are bound by name.
inline constexpr const char* UiAtlasName = "UiAtlas";

// Anchor and pivot points of a rect: the middle of its top edge, of its bottom edge, its centre.
namespace Anchors {
inline constexpr Engine::Vector2 Top{0.5f, 1.0f};
inline constexpr Engine::Vector2 Bottom{0.5f, 0.0f};
inline constexpr Engine::Vector2 Centre{0.5f, 0.5f};
}  // namespace Anchors

namespace Palette {
constexpr Engine::Color Hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}
inline constexpr Engine::Color Ink = Hex(0x2D2A3E);
inline constexpr Engine::Color InkSoft = Hex(0x6E6A85);
inline constexpr Engine::Color Coral = Hex(0xFF6F61);
inline constexpr Engine::Color Violet = Hex(0x7C5CFA);
inline constexpr Engine::Color Danger = Hex(0xFF4757);
inline constexpr Engine::Color Success = Hex(0x2FC47E);
inline constexpr Engine::Color Groove = Hex(0xECEAF2);
inline constexpr Engine::Color White = Hex(0xFFFFFF);
// The background of screens; the light text on violet.
inline constexpr Engine::Color Cream = Hex(0xFFF6EE);
inline constexpr Engine::Color VioletMist = Hex(0xE4DCFF);
}  // namespace Palette

// Shows a sprite of the UI atlas on the Image of its object: now when the atlas is bound,
// otherwise as soon as it is (the image draws its plain colour until then).
class UiAtlasSprite : public Engine::Component {
public:
    std::string spriteName;
    // Another atlas bound by name (the stickers' has its own).
    std::string atlasName = UiAtlasName;

    void Awake() override;
    void OnDestroy() override;
    // The sprite is on the image.
    bool IsApplied() const { return _applied; }

private:
    bool TryApply();

    Engine::SubscriptionId _registered = 0;
    bool _applied = false;
};

// Keeps what is under its object hidden (the CanvasGroup on it at alpha 0) until every atlas
// sprite there is on its image, so a view built before its atlas is bound shows no plain squares
// for a frame; then shows it and stops looking. Looks first when woken, so add it to an object
// whose children are built (a prefab's objects wake once the whole prefab is).
class RevealWhenSpritesApplied : public Engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    bool AllApplied() const;
    void ShowIf(bool shown);
};

namespace Build {

// Makes object a root canvas over the whole screen at the sorting order, scaled from the
// reference resolution (matching width and height alike), that takes presses.
Engine::UI::Canvas& RootCanvas(Engine::SceneObject& object, int sortingOrder);
// The same canvas for what is only shown (flying icons): presses go through to what is below.
Engine::UI::Canvas& DisplayCanvas(Engine::SceneObject& object, int sortingOrder);

// A child placed by anchors (0..1 of the parent), pivot, position from the anchor and size.
Engine::SceneObject& Placed(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                            Engine::Vector2 position, Engine::Vector2 size);
// A child that fills its parent, inset by margin on every side (negative: outset).
Engine::SceneObject& Filling(Engine::SceneObject& parent, std::string name, float margin = 0.0f);

// The soft shadow under a card or panel: a child spreading `outset` beyond it on every side,
// dropped `drop` below it, in ink at the given alpha. Build it before the card's background.
Engine::UI::Image& SoftShadow(Engine::SceneObject& card, float outset, float drop, float alpha);

// An image of the sprite (empty name: a plain rectangle), sliced when the sprite has a border.
Engine::UI::Image& Sprite(Engine::SceneObject& object, std::string_view spriteName, Engine::Color color,
                          bool raycastTarget = false);
Engine::UI::Text& Label(Engine::SceneObject& object, std::string_view text, int size, Engine::Color color,
                        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = false);
// Keeps the label on one line inside its rect: too long for its size, it shrinks (best fit) down
// to SmallestFitShare of that size and, still too long there, ends with "…" instead of running
// past the rect's edges. Translations often run longer than the English a label was sized for.
inline constexpr float SmallestFitShare = 0.6f;
void FitOnOneLine(Engine::UI::Text& label);
// The same for a label of lines wrapped at its width: too many lines for its height, it shrinks
// down to SmallestFitShare of its size, and the last line kept there ends with "…".
void FitInRect(Engine::UI::Text& label);
// Makes the label on object translated from the text key: its UniversalText (added when the
// object has none) and a LocalizedText holding the key.
void Localised(Engine::SceneObject& object, std::string key);
// A label on object showing its English text until the key's translation replaces it.
Engine::UI::Text& LocalisedLabel(Engine::SceneObject& object, std::string key, std::string_view english, int size,
                                 Engine::Color color, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                                 bool bold = false);
// A raised pill button with a centred bold label fitted on one line; its label's object is named
// "Label".
Engine::UI::Button& PillButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                               Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                               std::string_view label, std::string_view spriteName = "button_primary");
// The same pill filling its parent (a row's control), its label translated from the text key.
Engine::UI::Button& FillingPillButton(Engine::SceneObject& parent, std::string name, Engine::Color color, std::string key,
                                      std::string_view english);

}  // namespace Build
}  // namespace Tintora::UI
