/*
 * Finds the rectangle that limits an object by intersecting the enabled clippers on the way up to
 * its root canvas.
 */
#include "engine/ui/Clipping.h"

#include "engine/ui/RectMath.h"

namespace Engine::UI {

Rect RectClipper::ClipRect() const { return WorldRect(GameObject()); }

bool ClipRectFor(const SceneObject& object, Rect& clip) {
    bool clipped = false;
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        for (size_t i = 0; i < node->ComponentCount(); ++i) {
            const Component& component = *node->ComponentAt(i);
            if (!component.IsKind(ComponentKind::UiClipper) || !component.IsActiveAndEnabled()) continue;
            const Rect rect = static_cast<const RectClipper&>(component).ClipRect();
            // The first clipper replaces whatever the caller passed in; clip is left untouched
            // when the result is false.
            clip = clipped ? Intersect(clip, rect) : rect;
            clipped = true;
        }
        // Tested after the component loop, so a clipper on the root canvas object itself still
        // counts.
        if (IsRootCanvasObject(*node)) break;
    }
    return clipped;
}

}  // namespace Engine::UI
