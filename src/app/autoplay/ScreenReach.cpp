/*
 * Finds the screen rect of a UI object, asks the event system what a press at its centre would
 * hit, and taps a button only when the answer is the button itself or something beneath it in the
 * tree.
 */
#include "app/autoplay/ScreenReach.h"

#include <algorithm>

#include "app/autoplay/AutoplayInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"

namespace Tintora::App {

Engine::Rect ScreenRectOf(const Engine::SceneObject& object) { return Engine::UI::WorldRect(object); }

bool RectInside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

Engine::Rect Inset(const Engine::Rect& rect, float inset) {
    // The inset is capped at half of each side separately: a 10 by 4 rect inset by 3 becomes 4 by
    // 0, still around the same centre.
    const float x = std::min(inset, rect.width * 0.5f), y = std::min(inset, rect.height * 0.5f);
    return {rect.x + x, rect.y + y, rect.width - 2.0f * x, rect.height - 2.0f * y};
}

bool PressReaches(const Engine::UI::EventSystem& events, Engine::Vector2 point, const Engine::SceneObject& object) {
    if (events.TouchBlocked()) return false;
    const Engine::UI::RaycastResult hit = events.RaycastTopmost(point);
    const Engine::SceneObject* found = hit.object.Get();
    // The topmost target may be a label or icon inside the object, so a descendant counts as a hit
    // too.
    return found && (found == &object || found->IsChildOf(object));
}

bool TapShownButton(AutoplayInput& input, const Engine::UI::EventSystem& events, const Engine::UI::Button* button) {
    if (!button || !button->GameObject().ActiveInHierarchy() || !button->IsInteractable()) return false;
    const Engine::Vector2 centre = ScreenRectOf(button->GameObject()).Center();
    if (!PressReaches(events, centre, button->GameObject())) return false;
    input.Tap(centre);
    return true;
}

}  // namespace Tintora::App
