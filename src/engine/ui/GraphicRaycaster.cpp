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

// What a raycast passes down the tree: an object's own placement, and the clip rectangle, the
// canvas groups' verdict and the nearest enabled canvas of the objects above it (its own added
// once its components are seen).
struct TreeState {
    Placement placement;
    bool clipped = false;
    Rect clip;
    bool blocksRaycasts = true;
    const Canvas* canvas = nullptr;
};

bool HasOwnRaycaster(const SceneObject& object) {
    const Component* raycaster = object.FirstOfKind(ComponentKind::UiRaycaster);
    return raycaster && raycaster->IsActiveAndEnabled() && FirstCanvasOn(object);
}

// The state above the raycaster's own object, found up the chain once per raycast.
TreeState StateAbove(const SceneObject& object) {
    TreeState state;
    const SceneObject* parent = object.Parent();
    if (!parent) return state;
    // Clippers count up to the root canvas: none above one.
    if (!IsRootCanvasObject(object)) state.clipped = ClipRectFor(*parent, state.clip);
    state.blocksRaycasts = CanvasGroup::CombinedState(*parent).blocksRaycasts;
    state.canvas = CanvasOf(*parent);
    return state;
}

// The object's own clippers, groups and canvas added to what is above it. A group that ignores
// its parents' groups starts the combination again, as CanvasGroup::CombinedState stops there.
void AddOwnState(const SceneObject& object, TreeState& state) {
    bool blocks = true, ignoresParents = false;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = *object.ComponentAt(i);
        if (component.HasNoKind() || !component.IsActiveAndEnabled()) continue;
        if (component.IsKind(ComponentKind::UiClipper)) {
            const Rect rect = WorldRectOf(state.placement);
            state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
            state.clipped = true;
        } else if (component.IsKind(ComponentKind::UiCanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            blocks = blocks && group.BlocksRaycasts();
            ignoresParents = ignoresParents || group.IgnoreParentGroups();
        }
    }
    state.blocksRaycasts = ignoresParents ? blocks : state.blocksRaycasts && blocks;
    const Canvas* canvas = FirstCanvasOn(object);
    if (canvas && canvas->Enabled()) state.canvas = canvas;
}

bool IsHit(const Graphic& graphic, const TreeState& state, Vector2 screenPosition) {
    if (!state.blocksRaycasts) return false;
    if (state.clipped && !state.clip.Contains(screenPosition)) return false;
    if (!PlacementContainsScreenPoint(state.placement, screenPosition)) return false;
    return graphic.RaycastFilter(screenPosition);
}

// Appends the hits of the object's graphics, then walks its children; `root` is the
// raycaster's own object, whose raycaster is the one walking.
void RaycastTree(const SceneObject& object, const SceneObject& root, TreeState state, Vector2 screenPosition,
                 std::vector<RaycastResult>& results) {
    if (&object != &root && HasOwnRaycaster(object)) return;
    AddOwnState(object, state);
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (!component->IsKind(ComponentKind::UiGraphic)) continue;
        const auto* graphic = static_cast<const Graphic*>(component);
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        if (!IsHit(*graphic, state, screenPosition)) continue;
        results.push_back({const_cast<SceneObject*>(&object), const_cast<Graphic*>(graphic),
                           state.canvas ? state.canvas->EffectiveSortingOrder() : 0, screenPosition});
    }
    const Placement placement = state.placement;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        state.placement = ChildPlacement(child, placement);
        RaycastTree(child, root, state, screenPosition, results);
    }
}

}  // namespace

void GraphicRaycaster::OnEnable() { OwnerLoop().Ui().Events().AddRaycaster(*this); }

void GraphicRaycaster::OnDisable() { OwnerLoop().Ui().Events().RemoveRaycaster(*this); }

void GraphicRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    const SceneObject& object = GameObject();
    if (!IsActiveAndEnabled() || !CanvasOf(object) || !object.ActiveInHierarchy()) return;
    TreeState state = StateAbove(object);
    // The raycaster's object may be a root canvas, placed by itself whatever is above it; nothing
    // under it is one.
    state.placement = PlacementOf(object);
    RaycastTree(object, object, state, screenPosition, results);
}

}  // namespace Engine::UI
