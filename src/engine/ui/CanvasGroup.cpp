/*
 * Works out the alpha, interactable and raycast flags that apply to an object by walking up its
 * parents, with nothing cached between calls. Changes that can alter the interactable result,
 * including enabling and disabling, make the selectables underneath refresh; an alpha change is
 * only stored.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/ui/Selectable.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    RefreshSelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    // Toggling this can let a non-interactable group higher up start or stop counting, so the
    // selectables need a refresh here too.
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    RefreshSelectables();
}

void CanvasGroup::OnEnable() { RefreshSelectables(); }
void CanvasGroup::OnDisable() { RefreshSelectables(); }

void CanvasGroup::RefreshSelectables() { Selectable::RefreshStatesUnder(GameObject()); }

CanvasGroup::State CanvasGroup::CombinedState(const SceneObject& object) {
    State state;
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        bool stop = false;
        for (size_t i = 0; i < node->ComponentCount(); ++i) {
            const Component& component = *node->ComponentAt(i);
            if (!component.IsKind(ComponentKind::UiCanvasGroup) || !component.IsActiveAndEnabled()) continue;
            const auto& group = static_cast<const CanvasGroup&>(component);
            // Two nested groups at 0.5 give 0.25.
            state.alpha *= group._alpha;
            state.interactable = state.interactable && group._interactable;
            state.blocksRaycasts = state.blocksRaycasts && group._blocksRaycasts;
            // Only noted here, so that other groups on this same object still count, whatever the
            // component order.
            stop = stop || group._ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

}  // namespace Engine::UI
