#pragma once
// What a pointer event carries to its handlers, and the result of a raycast against the UI.

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/input/Touch.h"

namespace Engine::UI {

class Graphic;

// The phases of the input layer's touches (a mouse is one finger).
using PointerPhase = TouchPhase;
enum class PointerButton { Left, Right, Middle };

struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    int sortingOrder = 0;
    Vector2 screenPosition;

    bool IsValid() const { return static_cast<bool>(object); }
};

// One per pointer, kept by the event system between its events.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    // Wheel ticks, x to the right and y away from the user (scroll events only).
    Vector2 scrollDelta;
    PointerButton button = PointerButton::Left;

    // The object under the pointer that received enter.
    Ref<SceneObject> pointerEnter;
    // The object that took the press (its down handler, or the click handler above the hit).
    Ref<SceneObject> pointerPress;
    // The object hit by the press, whether or not it handles it.
    Ref<SceneObject> rawPointerPress;
    // The object that takes the drag. A begin-drag handler may hand the drag to another object
    // by setting this.
    Ref<SceneObject> pointerDrag;
    // The press of the previous click, to count repeated clicks.
    Ref<SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    int clickCount = 0;
    double clickTime = 0.0;
    bool eligibleForClick = false;
    bool dragging = false;
    // An initialize-potential-drag handler may clear it to start dragging at once.
    bool useDragThreshold = true;

    bool IsUsed() const { return _used; }
    void Use() { _used = true; }
    void ResetUsed() { _used = false; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }

private:
    bool _used = false;
};

}  // namespace Engine::UI
