#pragma once
// What the lobby's templates share: its colours, sizes and a few building blocks on top of the
// UI's (ui/UiBuild.h), in canvas units of the 1080 x 1920 reference.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "ui/UiBuild.h"

namespace Engine {
class Material;
class SceneObject;
}  // namespace Engine
namespace Engine::UI {
class ScrollRect;
}

namespace Tintora::Lobby::Look {

inline constexpr Engine::Color Amber = UI::Palette::Hex(0xFFB321);
inline constexpr Engine::Color Gold = UI::Palette::Hex(0xFFC83A);
inline constexpr Engine::Color Silver = UI::Palette::Hex(0xB9B5CC);
inline constexpr Engine::Color Frame = UI::Palette::Hex(0xECEAF2);
inline constexpr Engine::Color Sky = UI::Palette::Hex(0x3FA9F5);
inline constexpr Engine::Color Dim = UI::Palette::Hex(0x2D2A3E, 0.45f);

inline constexpr float HeaderHeight = 150.0f;
inline constexpr float TabBarHeight = 196.0f;
inline constexpr float StripHeight = 130.0f;
inline constexpr float CellCornerInset = 16.0f;
// Canvas units a scroll view moves for one notch of a mouse wheel: three notches scroll about
// one row of picture cells.
inline constexpr float WheelStep = 160.0f;

// A rect under parent anchored to its top edge, stretched across, `height` high, `top` down.
Engine::SceneObject& TopBand(Engine::SceneObject& parent, std::string name, float top, float height);
// A rect under parent stretched over it but for `top` and `bottom` insets.
Engine::SceneObject& Between(Engine::SceneObject& parent, std::string name, float top, float bottom);
// A rect placed at the anchor point of its parent with the given pivot.
Engine::SceneObject& Pinned(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                            Engine::Vector2 pivot, Engine::Vector2 position, Engine::Vector2 size);
// A round badge of `size`: a tinted disc with a white icon.
Engine::SceneObject& RoundBadge(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                                Engine::Vector2 position, float size, Engine::Color color, std::string_view icon);
// A pill with a label (and an optional icon left of it).
Engine::SceneObject& Pill(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor, Engine::Vector2 position,
                          Engine::Vector2 size, Engine::Color color, std::string_view text, std::string_view icon = {});

// A scroll view over the whole of object: its content a direct child, anchored to the top
// (vertical) or left edge (horizontal).
Engine::UI::ScrollRect& ScrollView(Engine::SceneObject& object, bool horizontal, bool nested);

// The grey material of previews not started (one per run).
std::shared_ptr<Engine::Material> GreyPreviewMaterial();

}  // namespace Tintora::Lobby::Look
