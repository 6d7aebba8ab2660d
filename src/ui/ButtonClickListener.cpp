/*
 * Binds the click listener in Start and removes it in OnDestroy, with an id of 0 standing for
 * nothing bound.
 */
#include "ui/ButtonClickListener.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tintora::UI {

void ButtonClickListener::Start() {
    button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* target = button.Get(); target && AutoButtonClick) {
        _clickListener = target->OnClick().AddListener([this] { OnButtonClick(); });
    }
}

void ButtonClickListener::OnDestroy() {
    if (Engine::UI::Button* target = button.Get(); target && _clickListener != 0) {
        target->OnClick().RemoveListener(_clickListener);
    }
    // Forgetting the id makes a repeated call remove nothing.
    _clickListener = 0;
}

}  // namespace Tintora::UI
