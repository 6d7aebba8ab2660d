#pragma once
// The screens' layer of the game: a root canvas below the popups holding the screen service and
// the screens it creates, and the frame every screen template starts from.

#include <string>

#include "engine/Color.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {

class ScreenService;

inline constexpr int ScreensSortingOrder = 0;

// Makes object the screens layer and returns its service (bind and load it as any).
ScreenService& BuildScreensLayer(Engine::SceneObject& object);

// A screen template's root and the body its content goes in.
struct ScreenFrame {
    Engine::SceneObject& root;
    Engine::SceneObject& body;
};

// The root of a screen template under parent, inactive until shown, over the whole layer: its
// own canvas (sorting overridden, so the service orders screens), a fading group, the screen
// animation and a full-screen background; the body fills it. The caller adds the Screen.
ScreenFrame BuildScreenFrame(Engine::SceneObject& parent, std::string name, Engine::Color background);

}  // namespace Tintora::UI
