#pragma once
// Rebuilding layouts: now (ForceRebuildLayoutImmediate), or once before the next drawing
// (MarkLayoutForRebuild; the loop's UiSystem runs the queue). Layout components mark
// themselves when their settings change or they are enabled / disabled; code that adds,
// removes or resizes children of a layout group marks it.

#include "engine/SceneObject.h"

namespace Engine::UI::LayoutRebuilder {

// Both axes, horizontal first (see Layout.h), for the object and everything under it.
void ForceRebuildLayoutImmediate(SceneObject& object);

// Queues the layout the object belongs to: the highest object of the unbroken chain of layout
// groups above it (or the object itself when it controls its own layout).
void MarkLayoutForRebuild(SceneObject& object);

// Queues every layout under the object (a canvas that changed size).
void MarkLayoutsUnder(SceneObject& object);

}  // namespace Engine::UI::LayoutRebuilder
