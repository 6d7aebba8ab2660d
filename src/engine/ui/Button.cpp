#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace Engine::UI
