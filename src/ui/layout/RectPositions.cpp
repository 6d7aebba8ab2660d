/*
 * Converts between world points, a parent's local space and anchored positions. Each
 * world-position function first asks whether the object has a canvas, and falls back to the plain
 * transform if not.
 */
#include "ui/layout/RectPositions.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/tween/TransformSpace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMath.h"

namespace Tintora::UI {

Engine::Vector3 RectWorldPosition(const Engine::SceneObject& object) {
    if (!Engine::UI::CanvasOf(object)) return Engine::WorldPosition(object);
    // The local origin of a rect is its pivot, so mapping (0, 0) gives the pivot's point.
    const Engine::Vector2 pivot = Engine::UI::LocalToWorldMatrix(object).Apply(Engine::Vector2{});
    return {pivot.x, pivot.y, 0.0f};
}

void SetRectWorldPosition(Engine::SceneObject& object, Engine::Vector3 position) {
    if (!Engine::UI::CanvasOf(object)) {
        Engine::SetWorldPosition(object, position);
        return;
    }
    const Engine::SceneObject* parent = object.Parent();
    if (!parent || Engine::UI::IsRootCanvasObject(object)) return;
    Engine::Vector2 inParent;
    if (!Engine::UI::ScreenPointToLocalPoint(*parent, {position.x, position.y}, inParent)) return;
    SetRectLocalPosition(object, inParent);
}

void SetRectLocalPosition(Engine::SceneObject& object, Engine::Vector2 localPosition) {
    Engine::Vector2& anchored = object.GetRectTransform().anchoredPosition;
    // Only the difference is added, so the anchors needn't be known: going from local x 10 to 50
    // turns an anchored x of 5 into 45.
    anchored = anchored + (localPosition - Engine::UI::LocalPosition(object));
}

Engine::PixelSize ShownPixelSize(const Engine::SceneObject& object) {
    const Engine::Vector2 size = Engine::UI::RectSize(object);
    const Engine::UI::Canvas* canvas = Engine::UI::CanvasOf(object);
    const float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    // A rect 33 units wide at scale 1.5 needs 49.5 pixels and gets 50. Without a canvas the scale
    // is 1.
    return {static_cast<int>(std::ceil(size.x * scale)), static_cast<int>(std::ceil(size.y * scale))};
}

}  // namespace Tintora::UI
