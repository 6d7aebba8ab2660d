/*
 * Turns a left click on an interactable button into the UI system's ButtonClicked event, then its
 * own onClick.
 */
#include "engine/ui/Button.h"
#include "engine/LoopServices.h"
#include "engine/ui/UiSystem.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    OwnerLoop().Ui().ButtonClicked().Raise(*this);
    _onClick.Invoke();
}

}  // namespace Engine::UI
