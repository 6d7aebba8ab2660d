#pragma once
// The maths of rect transforms (the RectTransform data every SceneObject carries).
//
// A UI element is placed by its rect transform: its pivot sits at the anchor reference point in
// its parent's rect plus anchoredPosition, and its size is the anchored span of the parent plus
// sizeDelta. The Transform's rotationZ and scale apply around the pivot; Transform::position is
// not used for UI elements. A root canvas (see Canvas.h) ignores whatever is above it: it is
// placed on the screen, so world coordinates of a UI tree are screen pixels, y-up, origin at the
// bottom-left.
//
// "Local" coordinates of an element have their origin at its pivot; its local rect runs from
// -pivot * size to (1 - pivot) * size.

#include <array>

#include "engine/SceneObject.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI {

enum class RectEdge { Left, Right, Top, Bottom };

// Bottom-left, top-left, top-right, bottom-right.
using Corners = std::array<Vector2, 4>;

// The element's rect in its own local space.
Rect LocalRect(const SceneObject& object);
Vector2 RectSize(const SceneObject& object);
// The parent's local rect the anchors refer to; empty for a root canvas or a parentless object.
Rect ParentRect(const SceneObject& object);
// The pivot's position in the parent's local space.
Vector2 LocalPosition(const SceneObject& object);
// The element's rect in the parent's local space, before its own rotation and scale.
Rect RectInParent(const SceneObject& object);
// LocalRect and LocalToParentMatrix from the parent's local rect (what ParentRect gives) when the
// caller has it already: a pass that walks a tree down computes each rect once, instead of again
// up the parent chain for every element.
Rect LocalRectIn(const SceneObject& object, Rect parentRect);
Affine2D LocalToParentMatrixIn(const SceneObject& object, Rect parentRect);

// Edges relative to the anchors: offsetMin is the lower-left corner's offset from anchorMin,
// offsetMax the upper-right corner's offset from anchorMax. Setting one keeps the other.
Vector2 OffsetMin(const SceneObject& object);
Vector2 OffsetMax(const SceneObject& object);
void SetOffsetMin(SceneObject& object, Vector2 offsetMin);
void SetOffsetMax(SceneObject& object, Vector2 offsetMax);

// Sets the size along an axis whatever the anchors span.
void SetSizeWithCurrentAnchors(SceneObject& object, Axis axis, float size);
// Anchors the element to one edge of its parent, inset from it, with the given size along that
// edge's axis.
void SetInsetAndSizeFromParentEdge(SceneObject& object, RectEdge edge, float inset, float size);

// Anchors the element to its parent's top-left corner and puts its start edge (left, or top)
// `position` in from that corner along the axis (0: x, 1: y, downwards), with this size.
void PlaceFromTopLeft(SceneObject& object, int axis, float position, float size);

Affine2D LocalToParentMatrix(const SceneObject& object);
// Local to screen (world) coordinates, up to the root canvas.
Affine2D LocalToWorldMatrix(const SceneObject& object);

// An element's local rect and local-to-screen matrix, found together: the chain above is placed
// once, from its root canvas (or parentless top) down.
struct Placement {
    Rect local;
    Affine2D localToWorld;
};
Placement PlacementOf(const SceneObject& object);
// A child's placement from its parent's, for passes that walk a tree down; the child must not be
// a root canvas (nothing under a canvas is).
Placement ChildPlacement(const SceneObject& child, const Placement& parent);
// The rect's corners in screen coordinates, including every scale and rotation above.
Corners GetWorldCorners(const SceneObject& object);
// The axis-aligned screen box around the world corners.
Rect WorldRect(const SceneObject& object);
// The same from the element's placement.
Rect WorldRectOf(const Placement& placement);
// The axis-aligned box around the object's rect in the local space of `space` (another element
// of the same UI tree); false when `space` (or a parent) has a zero scale.
bool RectInLocalSpaceOf(const SceneObject& object, const SceneObject& space, Rect& rect);

// False when the element (or a parent) has a zero scale.
bool ScreenPointToLocalPoint(const SceneObject& object, Vector2 screenPoint, Vector2& localPoint);
bool ScreenPointThrough(const Affine2D& localToWorld, Vector2 screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(const SceneObject& object, Vector2 screenPoint);
bool PlacementContainsScreenPoint(const Placement& placement, Vector2 screenPoint);

// True when the object carries an enabled Canvas with no canvas above it.
bool IsRootCanvasObject(const SceneObject& object);

}  // namespace Engine::UI
