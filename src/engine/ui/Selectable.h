#pragma once
// Selectable: the base of the interactive widgets. It tracks the pointer (inside, pressed) and
// shows its state as a colour tint on its target graphic (by default the Graphic on its own
// object):
//   Disabled     not interactable: its own flag is off, or a canvas group above forbids it
//   Pressed      pressed with the pointer inside
//   Highlighted  the pointer inside
//   Normal       otherwise

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine::UI {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Its own flag, enabled and active, and every canvas group above allows interaction.
    bool IsInteractable() const;

    SelectionState CurrentSelectionState() const;
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);
    // The tint of the current state, as the target graphic shows it.
    Color StateColor() const;

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }

    // Shows the current state on the target graphic.
    void RefreshState();
    // Every selectable under the object shows its current state (a canvas group changed).
    static void RefreshStatesUnder(SceneObject& object);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
};

}  // namespace Engine::UI
