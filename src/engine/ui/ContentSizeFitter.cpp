/*
 * Resizes its own object when the layout pass calls the two axis setters, while setting changes
 * only mark the layout for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectMath.h"

namespace Engine::UI {

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    // The axis indexes _fit directly and must be 0 (horizontal) or 1 (vertical). An unchanged mode
    // costs no rebuild.
    if (_fit[axis] == mode) return;
    _fit[axis] = mode;
    MarkDirty();
}

void ContentSizeFitter::OnEnable() { MarkDirty(); }
// Marked on disable as well, so the layout is worked out again without this fitter.
void ContentSizeFitter::OnDisable() { MarkDirty(); }

void ContentSizeFitter::MarkDirty() { LayoutRebuilder::MarkLayoutForRebuild(GameObject()); }

void ContentSizeFitter::FitAlongAxis(int axis) {
    if (_fit[axis] == FitMode::Unconstrained) return;
    SceneObject& object = GameObject();
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(object, axis)
                                                       : LayoutUtility::GetPreferredSize(object, axis);
    SetSizeWithCurrentAnchors(object, axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

}  // namespace Engine::UI
