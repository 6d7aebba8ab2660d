#include "engine/ui/GraphicRaycaster.h"

#include "engine/LoopServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

namespace {

bool IsHit(const Graphic& graphic, Vector2 screenPosition) {
    const SceneObject& object = graphic.GameObject();
    if (!RectangleContainsScreenPoint(object, screenPosition)) return false;
    Rect clip;
    if (ClipRectFor(object, clip) && !clip.Contains(screenPosition)) return false;
    if (!CanvasGroup::CombinedState(object).blocksRaycasts) return false;
    return graphic.RaycastFilter(screenPosition);
}

bool HasOwnRaycaster(const SceneObject& object) {
    const auto* raycaster = object.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->IsActiveAndEnabled() && object.GetComponent<Canvas>();
}

}  // namespace

void GraphicRaycaster::OnEnable() { OwnerLoop().Ui().Events().AddRaycaster(*this); }

void GraphicRaycaster::OnDisable() { OwnerLoop().Ui().Events().RemoveRaycaster(*this); }

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    if (!IsActiveAndEnabled() || !CanvasOf(GameObject())) return;
    RaycastTree(GameObject(), screenPosition, results);
}

void GraphicRaycaster::RaycastTree(const SceneObject& object, Vector2 screenPosition,
                                   std::vector<RaycastResult>& results) const {
    if (!object.ActiveInHierarchy()) return;
    if (&object != &GameObject() && HasOwnRaycaster(object)) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(object.ComponentAt(i));
        if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        if (!IsHit(*graphic, screenPosition)) continue;
        const Canvas* canvas = graphic->GetCanvas();
        results.push_back({const_cast<SceneObject*>(&object), const_cast<Graphic*>(graphic),
                           canvas ? canvas->EffectiveSortingOrder() : 0, screenPosition});
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) RaycastTree(*object.Child(i), screenPosition, results);
}

}  // namespace Engine::UI
