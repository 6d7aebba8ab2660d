#pragma once
// What a press at a point of the screen would reach, as the UI's event system decides it, and
// where UI objects stand on the screen. Positions are screen pixels, y up.

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {
class Button;
}

namespace Tintora::App {

// The screen box of a UI object's rect.
Engine::Rect ScreenRectOf(const Engine::SceneObject& object);
// The object's rect lies inside the box (touching its edges counts).
bool RectInside(const Engine::Rect& inner, const Engine::Rect& outer);
// The rect shrunk by `inset` on every side (to nothing, not below).
Engine::Rect Inset(const Engine::Rect& rect, float inset);

// A press at the point would land on the object or one of its children: the topmost raycast
// target there is in the object's tree, and touch is not blocked.
bool PressReaches(const Engine::UI::EventSystem& events, Engine::Vector2 point, const Engine::SceneObject& object);
class AutoplayInput;
// Taps the middle of the button when it is shown, can be pressed and a press there reaches it;
// false (no tap) otherwise.
bool TapShownButton(AutoplayInput& input, const Engine::UI::EventSystem& events, const Engine::UI::Button* button);
// A press at the point would land in the tree of an object carrying a component of type T.
template <class T>
bool PressReachesA(const Engine::UI::EventSystem& events, Engine::Vector2 point) {
    if (events.TouchBlocked()) return false;
    const Engine::UI::RaycastResult hit = events.RaycastTopmost(point);
    for (const Engine::SceneObject* object = hit.object.Get(); object; object = object->Parent()) {
        if (object->GetComponent<T>()) return true;
    }
    return false;
}

}  // namespace Tintora::App
