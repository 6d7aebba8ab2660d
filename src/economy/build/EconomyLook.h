#pragma once
// The shared look of the economy's popups: the popup frame's panel with a bold title, body
// texts, pill buttons with translated captions, a coin price and a close cross, in the palette
// and sizes of the lobby's popups.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "ui/UiBuild.h"

namespace Engine {
class Material;
class SceneObject;
namespace UI {
class Button;
class ScrollRect;
}  // namespace UI
}  // namespace Engine

namespace Tintora::UI {
class UniversalText;
}

namespace Tintora::Economy::Look {

inline constexpr Engine::Color Gold = UI::Palette::Hex(0xFFC83A);
inline constexpr Engine::Color GoldShade = UI::Palette::Hex(0xE08A00);
inline constexpr int TitleSize = 60;
inline constexpr int BodySize = 42;
inline constexpr int PriceSize = 56;
inline constexpr float ContentWidth = 760.0f;

// A label across the panel, its top edge `top` below the panel's top.
UI::UniversalText& TextLine(Engine::SceneObject& panel, std::string name, float top, float height,
                            std::string_view text, int size, Engine::Color color, bool bold);
UI::UniversalText& Title(Engine::SceneObject& panel, std::string_view text);
// A pill button whose bottom edge's middle stands at position from the middle of the panel's
// bottom edge, labelled with the English text.
Engine::UI::Button& Action(Engine::SceneObject& panel, std::string name, Engine::Vector2 position, Engine::Vector2 size,
                           Engine::Color color, std::string_view english);
// The label of a pill button.
UI::UniversalText& ButtonLabel(Engine::UI::Button& button);
// A coin followed by an amount, centred at position from the anchor; answers the amount label.
UI::UniversalText& CoinPrice(Engine::SceneObject& parent, std::string name, Engine::Vector2 anchor,
                             Engine::Vector2 position, int size, Engine::Color color);
// Lays the object's children out one after another along the group's axis at their own sizes,
// spacing apart, aligned as given.
template <class TGroup>
TGroup& Stack(Engine::SceneObject& object, float spacing, Engine::UI::TextAnchor alignment) {
    auto& group = object.AddComponent<TGroup>();
    group.SetSpacing(spacing);
    group.SetChildAlignment(alignment);
    group.SetChildControlWidth(false);
    group.SetChildControlHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    return group;
}

// A round button of the lobby's header: its face (the button, tinted, with the sprite) over a
// caption band under it, wider than the face.
struct HeaderButton {
    Engine::SceneObject& root;
    Engine::SceneObject& face;
    Engine::SceneObject& caption;
};
HeaderButton RoundHeaderButton(Engine::SceneObject& parent, std::string name, Engine::Color color,
                               std::string_view sprite, float captionOverhang);
// A bold caption label filling the header button's caption band.
inline constexpr int HeaderCaptionSize = 28;
UI::UniversalText& HeaderCaption(Engine::SceneObject& caption, std::string name, Engine::Color color,
                                 int size = HeaderCaptionSize);

// The grey material of rewards that can no longer be had (one per run).
std::shared_ptr<Engine::Material> GreyMaterial();

// A list that scrolls vertically across the panel between `top` and `bottom` (from the panel's
// edges), clipping what it holds: its content stacks its children from the top, `spacing`
// apart, at their own sizes, and grows with them.
struct ScrollList {
    Engine::SceneObject& view;
    Engine::UI::ScrollRect& scroll;
    Engine::SceneObject& content;
};
ScrollList VerticalScrollList(Engine::SceneObject& panel, std::string name, float top, float bottom, float spacing);

// The round close cross in the panel's top right corner; it closes the current popup.
Engine::UI::Button& CloseCross(Engine::SceneObject& panel);

}  // namespace Tintora::Economy::Look
