#pragma once
// Button: a selectable that raises onClick when clicked with the left button while it is
// interactable (see Selectable::IsInteractable).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

}  // namespace Engine::UI
