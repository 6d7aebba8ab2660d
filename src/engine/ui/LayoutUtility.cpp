/*
 * Works out one size of an object by asking its components. The size getters share one search over
 * the enabled layout elements, each with its own property, and fall back to zero when no element
 * answers. Nothing is cached, so an answer reflects the components and the rect at the time of the
 * call.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/ui/Layout.h"
#include "engine/ui/RectMath.h"

namespace Engine::UI::LayoutUtility {

namespace {

template <class Property>
float LayoutProperty(const SceneObject& object, Property property, float fallback) {
    float value = fallback;
    int bestPriority = INT_MIN;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !component->IsActiveAndEnabled()) continue;
        const float reported = property(*element);
        // A negative report means the element has no say, so it does not hide a lower-priority
        // element that has one.
        if (reported < 0.0f) continue;
        const int priority = element->LayoutPriority();
        // With 80 at priority 0 and 50 at priority 1 the result is 50; another element reporting
        // 70 at priority 1 raises it to 70.
        if (priority > bestPriority) {
            bestPriority = priority;
            value = reported;
        } else if (priority == bestPriority && reported > value) {
            value = reported;
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const SceneObject& object, int axis) {
    return axis == 0 ? LayoutProperty(object, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : LayoutProperty(object, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float GetPreferredSize(const SceneObject& object, int axis) {
    float preferred;
    if (axis == 0) {
        preferred = LayoutProperty(object, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f);
    } else {
        // The width has to be laid out before this is asked, or the height answers for an outdated
        // width.
        const float width = RectSize(object).x;
        preferred = LayoutProperty(
            object, [width](const ILayoutElement& e) { return e.PreferredHeightForWidth(width); }, 0.0f);
    }
    // A min of 40 with a preferred size of 30 gives 40.
    return std::max(GetMinSize(object, axis), preferred);
}

float GetFlexibleSize(const SceneObject& object, int axis) {
    return axis == 0 ? LayoutProperty(object, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : LayoutProperty(object, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool IgnoresLayout(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* component = object.ComponentAt(i);
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component);
        if (ignorer && component->IsActiveAndEnabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine::UI::LayoutUtility
