#pragma once
// World positions of elements of a UI tree. A root canvas is placed on the screen, so the world
// position of a UI element is the screen point of its pivot; an object outside any canvas keeps
// its transform's world position.

#include "engine/Math.h"
#include "engine/image/ImageCodecs.h"

namespace Engine {
class SceneObject;
}

namespace Tintora::UI {

// The screen point of the pivot of a UI element (z 0), else the transform's world position.
Engine::Vector3 RectWorldPosition(const Engine::SceneObject& object);
// Moves the element (by its anchored position) so that its pivot lands on the world point; an
// object outside any canvas is moved by its transform. A root canvas, or an element under a
// parent scaled to zero, does not move.
void SetRectWorldPosition(Engine::SceneObject& object, Engine::Vector3 position);

// Moves a UI element (by its anchored position) so that its pivot is at this point of its
// parent's local space.
void SetRectLocalPosition(Engine::SceneObject& object, Engine::Vector2 localPosition);

// The size in screen pixels a UI element is drawn at: its rect in canvas units times its root
// canvas's scale, rounded up (the size a texture shown there needs, no more).
Engine::PixelSize ShownPixelSize(const Engine::SceneObject& object);

}  // namespace Tintora::UI
