/*
 * Sizes and places a UI subtree, and decides which object a later rebuild starts from. Each axis
 * takes a sizing walk from the leaves up, then a placing walk from the top down, both driven by
 * the enabled components on each object. The marking functions calculate nothing themselves: they
 * find the top object of a layout and queue it with the Ui of the scene's loop.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/LoopServices.h"
#include "engine/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI::LayoutRebuilder {

namespace {

template <class Interface>
bool HasEnabled(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        if (component->IsActiveAndEnabled() && dynamic_cast<const Interface*>(component)) return true;
    }
    return false;
}

template <class Interface>
std::vector<Interface*> EnabledComponents(const SceneObject& object) {
    std::vector<Interface*> found;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* match = dynamic_cast<Interface*>(component)) found.push_back(match);
    }
    return found;
}

// Children first, then the object's elements.
template <class Pass>
void CalculateSizes(SceneObject& object, Pass pass) {
    if (!object.ActiveInHierarchy()) return;
    const std::vector<ILayoutElement*> elements = EnabledComponents<ILayoutElement>(object);
    // An object with no enabled layout element ends the walk, so nothing below it is sized in this
    // pass.
    if (elements.empty()) return;
    for (size_t i = 0; i < object.ChildCount(); ++i) CalculateSizes(*object.Child(i), pass);
    for (ILayoutElement* element : elements) pass(*element);
}

// The object's controllers (self-controllers first), then its children.
template <class Pass>
void SetRects(SceneObject& object, Pass pass) {
    if (!object.ActiveInHierarchy()) return;
    const std::vector<ILayoutController*> controllers = EnabledComponents<ILayoutController>(object);
    if (controllers.empty()) return;
    // A self-controller can change the object's own rect, so it acts before the controllers that
    // place children inside that rect.
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller)) pass(*controller);
    }
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<ILayoutSelfController*>(controller)) pass(*controller);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) SetRects(*object.Child(i), pass);
}

}  // namespace

void ForceRebuildLayoutImmediate(SceneObject& object) {
    CalculateSizes(object, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    SetRects(object, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights wait until the widths are set, because a preferred height can depend on the object's
    // current width.
    CalculateSizes(object, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    SetRects(object, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void MarkLayoutForRebuild(SceneObject& object) {
    // Climbs only while the direct parent has an enabled group: for a row in a column in a plain
    // panel, the column is queued.
    SceneObject* root = &object;
    while (root->Parent() && HasEnabled<ILayoutGroup>(*root->Parent())) root = root->Parent();
    if (root == &object && !HasEnabled<ILayoutController>(object)) return;
    object.GetScene().OwnerLoop().Ui().QueueLayoutRebuild(*root);
}

void MarkLayoutsUnder(SceneObject& object) {
    object.VisitTree(
        [](const SceneObject& node) {
            // Groups nested in one another climb to the same root, so one walk can hand that root
            // to the queue more than once.
            if (HasEnabled<ILayoutController>(node)) MarkLayoutForRebuild(const_cast<SceneObject&>(node));
            return true;
        },
        false);
}

}  // namespace Engine::UI::LayoutRebuilder
