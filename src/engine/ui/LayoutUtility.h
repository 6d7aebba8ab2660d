#pragma once
// The sizes an object reports to a layout, combined from its enabled layout elements (see
// ILayoutElement for the rule). Axis 0 is horizontal, 1 vertical; the vertical preferred size
// is asked for the object's current width.

#include "engine/SceneObject.h"
#include "engine/ui/UiMath.h"

namespace Engine::UI::LayoutUtility {

float GetMinSize(const SceneObject& object, int axis);
// Never below the min size.
float GetPreferredSize(const SceneObject& object, int axis);
float GetFlexibleSize(const SceneObject& object, int axis);

inline float GetMinWidth(const SceneObject& object) { return GetMinSize(object, 0); }
inline float GetPreferredWidth(const SceneObject& object) { return GetPreferredSize(object, 0); }
inline float GetMinHeight(const SceneObject& object) { return GetMinSize(object, 1); }
inline float GetPreferredHeight(const SceneObject& object) { return GetPreferredSize(object, 1); }

// True when an enabled component of the object says to leave it out of its parent's layout.
bool IgnoresLayout(const SceneObject& object);

}  // namespace Engine::UI::LayoutUtility
