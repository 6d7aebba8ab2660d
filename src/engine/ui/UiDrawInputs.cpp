#include "engine/ui/UiDrawInputs.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {
namespace {

// Written for a child that draws in its own turn, in place of its active flag.
constexpr uint32_t DrawnInItsOwnTurn = 2;

void RecordPlacement(const SceneObject& object, InputRecord& record) {
    const RectTransform& rect = object.GetRectTransform();
    record.AddVector(rect.anchorMin);
    record.AddVector(rect.anchorMax);
    record.AddVector(rect.pivot);
    record.AddVector(rect.anchoredPosition);
    record.AddVector(rect.sizeDelta);
    const Transform& transform = object.GetTransform();
    record.AddFloat(transform.rotationZ);
    record.AddFloat(transform.scale.x);
    record.AddFloat(transform.scale.y);
}

void RecordGraphic(const Graphic& graphic, InputRecord& record) {
    record.AddWord(graphic.DrawVersion());
    record.AddWord(graphic.IsGeometryDirty() ? 1 : 0);
    record.AddColor(graphic.GetColor());
    record.AddColor(graphic.TintColor());
    record.AddPointer(graphic.MaterialOverride().get());
}

void RecordComponents(const SceneObject& object, InputRecord& record) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = *object.ComponentAt(i);
        if (component.HasNoKind()) continue;
        record.AddId(component.Id());
        record.AddWord((component.IsActiveAndEnabled() ? 1u : 0u) | (component.Enabled() ? 2u : 0u));
        if (component.IsKind(ComponentKind::UiGraphic)) {
            RecordGraphic(static_cast<const Graphic&>(component), record);
        } else if (component.IsKind(ComponentKind::UiCanvasGroup)) {
            const auto& group = static_cast<const CanvasGroup&>(component);
            record.AddFloat(group.Alpha());
            record.AddWord(group.IgnoreParentGroups() ? 1 : 0);
        } else if (component.IsKind(ComponentKind::UiMask)) {
            record.AddWord(static_cast<const Mask&>(component).ShowMaskGraphic() ? 1 : 0);
        } else if (component.IsKind(ComponentKind::UiCanvas)) {
            const auto& canvas = static_cast<const Canvas&>(component);
            record.AddWord(canvas.OverrideSorting() ? 1 : 0);
            record.AddWord(static_cast<uint32_t>(canvas.SortingOrder()));
        }
    }
}

void RecordTree(const SceneObject& object, const Canvas& canvas, InputRecord& record) {
    record.AddId(object.Id());
    record.AddWord(object.ActiveInHierarchy() ? 1 : 0);
    if (!object.ActiveInHierarchy()) return;
    RecordPlacement(object, record);
    RecordComponents(object, record);
    record.AddWord(static_cast<uint32_t>(object.ChildCount()));
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        if (IsDrawnInItsOwnTurn(child, canvas)) {
            record.AddId(child.Id());
            record.AddWord(DrawnInItsOwnTurn);
            continue;
        }
        RecordTree(child, canvas, record);
    }
}

}  // namespace

bool IsDrawnInItsOwnTurn(const SceneObject& child, const Canvas& canvas) {
    const Canvas* nested = FirstCanvasOn(child);
    return nested && nested != &canvas && nested->IsActiveAndEnabled() && nested->OverrideSorting();
}

bool RecordCanvasInputs(const Canvas& canvas, Vector2 uiScreen, Vector2 toTarget, FrameRecord& inputs) {
    InputRecord record(inputs);
    record.AddVector(uiScreen);
    record.AddVector(toTarget);
    const SceneObject& canvasObject = canvas.GameObject();
    for (const SceneObject* above = canvasObject.Parent(); above; above = above->Parent()) {
        record.AddId(above->Id());
        RecordPlacement(*above, record);
        RecordComponents(*above, record);
    }
    RecordTree(canvasObject, canvas, record);
    return record.Finish();
}

}  // namespace Engine::UI
