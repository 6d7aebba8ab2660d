/*
 * Turns anchors, pivots and offsets into rects and matrices, and back again for the setters. A
 * query first finds the top of the object's chain, then recurses up to it and computes each rect
 * on the way back down, since a size can depend on the parent's. The functions that take a parent
 * rect or placement skip that climb. Nothing is stored between calls, so a change to any rect
 * transform in the chain shows in the next query.
 */
#include "engine/ui/RectMath.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {
namespace {

// The corners of a local rect, in the same order as GetWorldCorners, moved by a matrix.
Corners CornersThrough(const Affine2D& matrix, Rect local) {
    return {matrix.Apply({local.x, local.y}), matrix.Apply({local.x, local.YMax()}),
            matrix.Apply({local.XMax(), local.YMax()}), matrix.Apply({local.XMax(), local.y})};
}

// In a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a sizeDelta of 10 makes the width
// 110. With both anchors at one point the size is sizeDelta alone.
Vector2 SizeIn(const RectTransform& rect, Rect parent) {
    return Scale({parent.width, parent.height}, rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
}

// The reference point lies between the two anchors, as far along as the pivot. For a parent from
// -100 to 100 with anchors 0 and 1, pivot 0.5 and anchoredPosition 5, x is -100 + 200 * 0.5 + 5 =
// 5.
Vector2 PositionIn(const RectTransform& rect, Rect parent) {
    const Vector2 anchor = rect.anchorMin + Scale(rect.anchorMax - rect.anchorMin, rect.pivot);
    return Vector2{parent.x, parent.y} + Scale({parent.width, parent.height}, anchor) + rect.anchoredPosition;
}

// Where the placement of the object's chain starts: its root canvas object (the highest with an
// enabled canvas), or null outside a canvas, where it starts at the parentless top.
const SceneObject* PlacementTop(const SceneObject& object) {
    const SceneObject* top = nullptr;
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const Canvas* canvas = FirstCanvasOn(*node);
        // The climb goes on after a match, so a canvas nested in another does not become the top.
        if (canvas && canvas->Enabled()) top = node;
    }
    return top;
}

bool StartsPlacement(const SceneObject& object, const SceneObject* top) { return &object == top || !object.Parent(); }

// The local rect, each rect of the chain above computed once on the way down.
Rect LocalRectBelow(const SceneObject& object, const SceneObject* top) {
    const Rect parent = StartsPlacement(object, top) ? Rect{} : LocalRectBelow(*object.Parent(), top);
    return LocalRectIn(object, parent);
}

Placement PlacementBelow(const SceneObject& object, const SceneObject* top) {
    // The top object is measured against an empty rect, so its anchors add nothing: its size is
    // its sizeDelta and its position its anchoredPosition.
    if (StartsPlacement(object, top)) return {LocalRectIn(object, {}), LocalToParentMatrixIn(object, {})};
    return ChildPlacement(object, PlacementBelow(*object.Parent(), top));
}

}  // namespace

bool IsRootCanvasObject(const SceneObject& object) {
    const Canvas* canvas = FirstCanvasOn(object);
    return canvas && canvas->Enabled() && canvas->IsRootCanvas();
}

Rect ParentRect(const SceneObject& object) {
    const SceneObject* top = PlacementTop(object);
    // Repeats the test for the start of a placement, because the object's parent may exist and
    // still be above the root canvas, where it must not count.
    if (!object.Parent() || &object == top) return {};
    return LocalRectBelow(*object.Parent(), top);
}

Vector2 RectSize(const SceneObject& object) { return SizeIn(object.GetRectTransform(), ParentRect(object)); }

Rect LocalRect(const SceneObject& object) { return LocalRectBelow(object, PlacementTop(object)); }

Rect LocalRectIn(const SceneObject& object, Rect parentRect) {
    const RectTransform& rect = object.GetRectTransform();
    const Vector2 size = SizeIn(rect, parentRect);
    return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

Vector2 LocalPosition(const SceneObject& object) { return PositionIn(object.GetRectTransform(), ParentRect(object)); }

Rect RectInParent(const SceneObject& object) {
    const Rect local = LocalRect(object);
    const Vector2 position = LocalPosition(object);
    return {local.x + position.x, local.y + position.y, local.width, local.height};
}

Vector2 OffsetMin(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    // The lower-left corner is pivot * size away from the pivot. The anchored span cancels out, so
    // the parent's rect is not needed.
    return rect.anchoredPosition - Scale(rect.sizeDelta, rect.pivot);
}

Vector2 OffsetMax(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    return rect.anchoredPosition + Scale(rect.sizeDelta, Vector2::One() - rect.pivot);
}

void SetOffsetMin(SceneObject& object, Vector2 offsetMin) {
    RectTransform& rect = object.GetRectTransform();
    // The change is taken before either field is written, as OffsetMin reads both. With sizeDelta
    // 100, pivot 0.5 and anchoredPosition 0, moving the min from -50 to -30 gives sizeDelta 80 and
    // anchoredPosition 10, and the max stays at 50.
    const Vector2 change = offsetMin - OffsetMin(object);
    rect.sizeDelta = rect.sizeDelta - change;
    rect.anchoredPosition = rect.anchoredPosition + Scale(change, Vector2::One() - rect.pivot);
}

void SetOffsetMax(SceneObject& object, Vector2 offsetMax) {
    RectTransform& rect = object.GetRectTransform();
    const Vector2 change = offsetMax - OffsetMax(object);
    rect.sizeDelta = rect.sizeDelta + change;
    rect.anchoredPosition = rect.anchoredPosition + Scale(change, rect.pivot);
}

void SetSizeWithCurrentAnchors(SceneObject& object, Axis axis, float size) {
    RectTransform& rect = object.GetRectTransform();
    const int i = AxisIndex(axis);
    const Rect parent = ParentRect(object);
    const float parentSize = i == 0 ? parent.width : parent.height;
    // Takes the anchored span off the wanted size: 150 in a parent of 200 with anchors 0 and 1
    // needs a sizeDelta of -50. The anchoredPosition is left alone, so the element grows or
    // shrinks around its pivot.
    At(rect.sizeDelta, i) = size - parentSize * (At(rect.anchorMax, i) - At(rect.anchorMin, i));
}

void SetInsetAndSizeFromParentEdge(SceneObject& object, RectEdge edge, float inset, float size) {
    RectTransform& rect = object.GetRectTransform();
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    At(rect.anchorMin, i) = anchor;
    At(rect.anchorMax, i) = anchor;
    At(rect.sizeDelta, i) = size;
    const float pivot = At(rect.pivot, i);
    // The position is that of the pivot, not of the edge. From the right with inset 10, size 100
    // and pivot 0.5 it is -10 - 50 = -60.
    At(rect.anchoredPosition, i) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

void PlaceFromTopLeft(SceneObject& object, int axis, float position, float size) {
    RectTransform& rect = object.GetRectTransform();
    // The anchors change on both axes, but size and position only on the one given, so a caller
    // that wants the full placement calls once for each axis.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {0.0f, 1.0f};
    At(rect.sizeDelta, axis) = size;
    const float pivot = At(rect.pivot, axis);
    // Positions run downwards while y runs up, hence the signs: 20 down with size 40 and pivot 0.5
    // gives -20 - 20 = -40.
    At(rect.anchoredPosition, axis) = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
}

Affine2D LocalToParentMatrix(const SceneObject& object) { return LocalToParentMatrixIn(object, ParentRect(object)); }

Affine2D LocalToParentMatrixIn(const SceneObject& object, Rect parentRect) {
    const Transform& transform = object.GetTransform();
    return Affine2D::TranslateRotateScale(PositionIn(object.GetRectTransform(), parentRect), transform.rotationZ,
                                          {transform.scale.x, transform.scale.y});
}

Affine2D LocalToWorldMatrix(const SceneObject& object) { return PlacementOf(object).localToWorld; }

Placement PlacementOf(const SceneObject& object) { return PlacementBelow(object, PlacementTop(object)); }

Placement ChildPlacement(const SceneObject& child, const Placement& parent) {
    // The right-hand matrix applies first: the child's point goes into the parent's space, then to
    // the screen. Swapping the factors would misplace children of rotated or scaled parents.
    return {LocalRectIn(child, parent.local), parent.localToWorld * LocalToParentMatrixIn(child, parent.local)};
}

Corners GetWorldCorners(const SceneObject& object) {
    const Placement placement = PlacementOf(object);
    return CornersThrough(placement.localToWorld, placement.local);
}

Rect WorldRect(const SceneObject& object) { return BoundsOf(GetWorldCorners(object)); }

Rect WorldRectOf(const Placement& placement) {
    return BoundsOf(CornersThrough(placement.localToWorld, placement.local));
}

bool RectInLocalSpaceOf(const SceneObject& object, const SceneObject& space, Rect& rect) {
    const Affine2D spaceToWorld = LocalToWorldMatrix(space);
    // On failure the caller's rect is left as it was.
    if (!spaceToWorld.IsInvertible()) return false;
    // Goes from the object to the screen and back into the other space, so neither has to be an
    // ancestor of the other. A rotated object gives a box larger than its own rect.
    rect = BoundsOf(CornersThrough(spaceToWorld.Inverse() * LocalToWorldMatrix(object), LocalRect(object)));
    return true;
}

bool ScreenPointToLocalPoint(const SceneObject& object, Vector2 screenPoint, Vector2& localPoint) {
    return ScreenPointThrough(LocalToWorldMatrix(object), screenPoint, localPoint);
}

bool ScreenPointThrough(const Affine2D& localToWorld, Vector2 screenPoint, Vector2& localPoint) {
    if (!localToWorld.IsInvertible()) return false;
    localPoint = localToWorld.Inverse().Apply(screenPoint);
    return true;
}

bool RectangleContainsScreenPoint(const SceneObject& object, Vector2 screenPoint) {
    return PlacementContainsScreenPoint(PlacementOf(object), screenPoint);
}

bool PlacementContainsScreenPoint(const Placement& placement, Vector2 screenPoint) {
    Vector2 local;
    // The point is brought into local space rather than tested against a screen box, so a rotated
    // element is hit only inside its true outline.
    return ScreenPointThrough(placement.localToWorld, screenPoint, local) && placement.local.Contains(local);
}

}  // namespace Engine::UI
