#pragma once
// CanvasGroup: alpha, interactable and blocksRaycasts for an object and everything under it.
// Nested groups multiply their alphas and combine their flags (all must allow); a group with
// ignoreParentGroups does not look further up.

#include "engine/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    CanvasGroup() { MarkKind(ComponentKind::UiCanvasGroup); }

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float Alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // The combined state of the enabled groups on the object and above it.
    static State CombinedState(const SceneObject& object);

    void OnEnable() override;
    void OnDisable() override;

private:
    // Selectables under the group show the new interactable state.
    void RefreshSelectables();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine::UI
