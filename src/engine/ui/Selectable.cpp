/*
 * Turns pointer events and the interactable flags into a tint on the target graphic. The state is
 * never stored: CurrentSelectionState derives it from the flags when asked, and RefreshState
 * pushes the resulting colour out. Code that changes an input of that state must therefore call
 * RefreshState afterwards, or the graphic keeps the old tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/LoopServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

void Selectable::Awake() {
    if (!_targetGraphic) _targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

// Both pointer flags are dropped so that a press or hover from before the disable cannot show when
// the widget is enabled again.
void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    RefreshState();
}

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    if (!value) {
        // Only the current selection is cleared, so disabling one widget leaves another's
        // selection alone.
        EventSystem& events = OwnerLoop().Ui().Events();
        if (events.CurrentSelected() == &GameObject()) events.SetSelected(nullptr);
    }
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::CombinedState(GameObject()).interactable;
}

// The order of the tests is the priority. Dragging off while pressed shows Normal, and coming back
// shows Pressed again, because _pointerDown lasts until the release.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    RefreshState();
}

Color Selectable::StateColor() const {
    Color color;
    switch (CurrentSelectionState()) {
        case SelectionState::Normal: color = _colors.normalColor; break;
        case SelectionState::Highlighted: color = _colors.highlightedColor; break;
        case SelectionState::Pressed: color = _colors.pressedColor; break;
        case SelectionState::Disabled: color = _colors.disabledColor; break;
    }
    // The multiplier scales alpha too and nothing is clamped here: 0.78 with a multiplier of 1.5
    // gives 1.17.
    return {color.r * _colors.colorMultiplier, color.g * _colors.colorMultiplier, color.b * _colors.colorMultiplier,
            color.a * _colors.colorMultiplier};
}

Graphic* Selectable::TargetGraphic() const { return _targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = graphic;
    RefreshState();
}

void Selectable::RefreshState() {
    if (Graphic* graphic = _targetGraphic.Get()) graphic->SetTintColor(StateColor());
}

void Selectable::RefreshStatesUnder(SceneObject& object) {
    for (Selectable* selectable : object.GetComponentsInChildren<Selectable>()) selectable->RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) OwnerLoop().Ui().Events().SetSelected(&GameObject());
    _pointerDown = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    _pointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    RefreshState();
}

}  // namespace Engine::UI
