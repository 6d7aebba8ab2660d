#pragma once
// The frame every popup template starts from: the root over the whole screen, inactive until
// shown, with its canvas, the fading group, the animator and the popup component, and the game's
// panel in its centre: a rounded white card on a soft shadow, which takes presses so that none
// reaches the overlay below, grown in and shrunk out with the popup. The template builds its
// content on the panel.
//
//   auto frame = Build::PopupFrame<MessagePopup>(parent, "MessagePopup", {880.0f, 560.0f});
//   frame.popup.TitleText = &Title(frame.panel, "Message");
//   return frame.root;

#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Engine {
class Animator;
namespace UI {
class Button;
class CanvasGroup;
class Text;
}
}  // namespace Engine

namespace Tintora::UI::Build {

template <class TPopup>
struct PopupFrameParts {
    Engine::SceneObject& root;
    Engine::SceneObject& panel;
    TPopup& popup;
};

// The root without its popup component, and what its panel's animation drives.
struct PopupRoot {
    Engine::SceneObject& object;
    Engine::UI::CanvasGroup& group;
    Engine::Animator& animator;
};
PopupRoot PopupFrameRoot(Engine::SceneObject& parent, std::string name);
// The root's centred panel of that size, animated with the popup.
Engine::SceneObject& PopupFramePanel(const PopupRoot& root, Engine::Vector2 size);

// The width of a panel's texts and the places of its title and text, for a panel of PanelWidth.
inline constexpr float PopupPanelWidth = 880.0f;
inline constexpr float PopupContentWidth = 760.0f;
inline constexpr float PopupTitleTop = -60.0f;
inline constexpr float PopupTitleHeight = 84.0f;
inline constexpr float PopupBodyTop = -164.0f;
// The panel's bold title under its top edge, and its wrapped text under the title, each shown in
// English until its key's translation replaces it.
Engine::UI::Text& PopupTitle(Engine::SceneObject& panel, std::string key, std::string_view english);
Engine::UI::Text& PopupBody(Engine::SceneObject& panel, float height, std::string key, std::string_view english);


template <class TPopup>
PopupFrameParts<TPopup> PopupFrame(Engine::SceneObject& parent, std::string name, Engine::Vector2 panelSize) {
    const PopupRoot root = PopupFrameRoot(parent, std::move(name));
    TPopup& popup = root.object.AddComponent<TPopup>();
    Engine::SceneObject& panel = PopupFramePanel(root, panelSize);
    return {root.object, panel, popup};
}

}  // namespace Tintora::UI::Build
