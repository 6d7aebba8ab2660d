/*
 * Stores sizes set by hand and asks for a layout rebuild when one really changes; setting an equal
 * value costs nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    MarkDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (_layoutPriority == priority) return;
    _layoutPriority = priority;
    MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (_ignoreLayout == ignore) return;
    _ignoreLayout = ignore;
    MarkDirty();
}

// Enabling or disabling changes which elements count for the object's sizes, so both request a
// rebuild.
void LayoutElement::OnEnable() { MarkDirty(); }
void LayoutElement::OnDisable() { MarkDirty(); }

void LayoutElement::MarkDirty() { LayoutRebuilder::MarkLayoutForRebuild(GameObject()); }

}  // namespace Engine::UI
