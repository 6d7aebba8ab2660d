#pragma once
// The game's one tooltip panel (TooltipOverlay): a white card at the top of the screen, over the
// popups and the flying icons, with an icon at its left and a line of text, that slides in when a
// tooltip shows and slides out when it hides. It takes no presses: the screen below stays in use. Quest completions and the lobby's
// locked daily pictures show their messages on it.

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {

inline constexpr int TooltipSortingOrder = 300;

// The panel's canvas and card under the object.
void BuildTooltipPanel(Engine::SceneObject& object);

}  // namespace Tintora::UI
