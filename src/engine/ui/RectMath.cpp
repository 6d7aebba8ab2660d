#include "engine/ui/RectMath.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {
namespace {

// The corners of a local rect, in the same order as GetWorldCorners, moved by a matrix.
Corners CornersThrough(const Affine2D& matrix, Rect local) {
    return {matrix.Apply({local.x, local.y}), matrix.Apply({local.x, local.YMax()}),
            matrix.Apply({local.XMax(), local.YMax()}), matrix.Apply({local.XMax(), local.y})};
}

}  // namespace

bool IsRootCanvasObject(const SceneObject& object) {
    const Canvas* canvas = FirstCanvasOn(object);
    return canvas && canvas->Enabled() && canvas->IsRootCanvas();
}

Rect ParentRect(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent || IsRootCanvasObject(object)) return {};
    return LocalRect(*parent);
}

Vector2 RectSize(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    const Rect parent = ParentRect(object);
    return Scale({parent.width, parent.height}, rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
}

Rect LocalRect(const SceneObject& object) {
    const Vector2 size = RectSize(object);
    const Vector2 pivot = object.GetRectTransform().pivot;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 LocalPosition(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    const Rect parent = ParentRect(object);
    const Vector2 anchor = rect.anchorMin + Scale(rect.anchorMax - rect.anchorMin, rect.pivot);
    return Vector2{parent.x, parent.y} + Scale({parent.width, parent.height}, anchor) + rect.anchoredPosition;
}

Rect RectInParent(const SceneObject& object) {
    const Rect local = LocalRect(object);
    const Vector2 position = LocalPosition(object);
    return {local.x + position.x, local.y + position.y, local.width, local.height};
}

Vector2 OffsetMin(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    return rect.anchoredPosition - Scale(rect.sizeDelta, rect.pivot);
}

Vector2 OffsetMax(const SceneObject& object) {
    const RectTransform& rect = object.GetRectTransform();
    return rect.anchoredPosition + Scale(rect.sizeDelta, Vector2::One() - rect.pivot);
}

void SetOffsetMin(SceneObject& object, Vector2 offsetMin) {
    RectTransform& rect = object.GetRectTransform();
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
    At(rect.anchoredPosition, i) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
}

void PlaceFromTopLeft(SceneObject& object, int axis, float position, float size) {
    RectTransform& rect = object.GetRectTransform();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {0.0f, 1.0f};
    At(rect.sizeDelta, axis) = size;
    const float pivot = At(rect.pivot, axis);
    At(rect.anchoredPosition, axis) = axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot);
}

Affine2D LocalToParentMatrix(const SceneObject& object) {
    const Transform& transform = object.GetTransform();
    return Affine2D::TranslateRotateScale(LocalPosition(object), transform.rotationZ,
                                          {transform.scale.x, transform.scale.y});
}

Affine2D LocalToWorldMatrix(const SceneObject& object) {
    Affine2D matrix = LocalToParentMatrix(object);
    for (const SceneObject* child = &object; child->Parent() && !IsRootCanvasObject(*child);) {
        child = child->Parent();
        matrix = LocalToParentMatrix(*child) * matrix;
    }
    return matrix;
}

Corners GetWorldCorners(const SceneObject& object) {
    return CornersThrough(LocalToWorldMatrix(object), LocalRect(object));
}

Rect WorldRect(const SceneObject& object) { return BoundsOf(GetWorldCorners(object)); }

bool RectInLocalSpaceOf(const SceneObject& object, const SceneObject& space, Rect& rect) {
    const Affine2D spaceToWorld = LocalToWorldMatrix(space);
    if (!spaceToWorld.IsInvertible()) return false;
    rect = BoundsOf(CornersThrough(spaceToWorld.Inverse() * LocalToWorldMatrix(object), LocalRect(object)));
    return true;
}

bool ScreenPointToLocalPoint(const SceneObject& object, Vector2 screenPoint, Vector2& localPoint) {
    const Affine2D matrix = LocalToWorldMatrix(object);
    if (!matrix.IsInvertible()) return false;
    localPoint = matrix.Inverse().Apply(screenPoint);
    return true;
}

bool RectangleContainsScreenPoint(const SceneObject& object, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPoint(object, screenPoint, local) && LocalRect(object).Contains(local);
}

}  // namespace Engine::UI
