#pragma once
// What the colouring templates share: their colours and sizes (canvas units of the 1080 x 1920
// reference, world units for the play field) and a few building blocks on top of the UI's
// (ui/UiBuild.h): round icon buttons, bands along the screen's edges and the animations of the
// field's interface.

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "ui/UiBuild.h"

namespace Engine {
class Animator;
class SceneObject;
namespace UI {
class Button;
class CanvasGroup;
}  // namespace UI
}  // namespace Engine

namespace Tintora::Coloring {
class GameFieldUIElement;
}

namespace Tintora::Coloring::Look {

// ---- colours ----
inline constexpr Engine::Color FieldBackground = UI::Palette::Hex(0xF4F1EC);
inline constexpr Engine::Color NumberInk = UI::Palette::Hex(0x6E6A85);
inline constexpr Engine::Color SelectionRing = UI::Palette::Violet;

// ---- the interface, canvas units ----
inline constexpr float TopPanelHeight = 176.0f;
inline constexpr float PaletteHeight = 250.0f;
inline constexpr Engine::Vector2 PaletteCellSize{168.0f, 230.0f};
inline constexpr float SwatchSide = 128.0f;
inline constexpr float RoundButtonSide = 124.0f;

// ---- the play field, world units ----
// The picture is this wide (and high, for a square key texture), centred on the origin.
inline constexpr float PictureWorldSide = 8.0f;
// World layers: the picture and its outline (what the preview shots see), the completion
// popup's replay (far from the field, seen only by its own camera).
inline constexpr int PictureLayer = 8;
inline constexpr int ReplayLayer = 9;
inline constexpr float CameraDistance = 10.0f;

// A rect under parent anchored to its top (or bottom) edge, stretched across, `height` high.
Engine::SceneObject& TopBand(Engine::SceneObject& parent, std::string name, float height);
Engine::SceneObject& BottomBand(Engine::SceneObject& parent, std::string name, float height);

// A round button of `side` at the anchor (its pivot there too): a disc of `color` with an icon
// sprite of `iconColor` over it (empty: none).
Engine::UI::Button& RoundIconButton(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                                    Engine::Vector2 position, float side, Engine::Color color, std::string_view icon,
                                    Engine::Color iconColor = UI::Palette::White);
// An icon sprite filling object, inset.
Engine::SceneObject& Icon(Engine::SceneObject& parent, std::string name, std::string_view sprite, float inset,
                          Engine::Color color = UI::Palette::White);

// The animation of a message effect driven by its "isVisible": it pops in, stays `seconds`,
// fades out and then hides its object (the element's hide end).
void AttachMessageAnimation(Engine::Animator& animator, Engine::UI::CanvasGroup& group, GameFieldUIElement& element,
                            double seconds);
// The look of the selected palette cell, driven by the cell's "Selected": the ring shows and the
// swatch grows a little.
void AttachPaletteCellAnimation(Engine::Animator& animator, Engine::SceneObject& ring, Engine::SceneObject& swatch);

}  // namespace Tintora::Coloring::Look
