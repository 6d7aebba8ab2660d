#pragma once
// ButtonClickListener: the base of button behaviours. At start it takes the UI button of its own
// object and, with AutoButtonClick, binds OnButtonClick (the most derived override) to its clicks.
// A subclass that overrides Start resolves its services first and then calls the base.

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace Tintora::UI {

class ButtonClickListener : public Engine::Component {
public:
    bool AutoButtonClick = true;

    Engine::UI::Button* GetButton() const { return button.Get(); }

    void Start() override;
    void OnDestroy() override;
    virtual void OnButtonClick() {}

protected:
    Engine::Ref<Engine::UI::Button> button;

private:
    Engine::UI::ListenerId _clickListener = 0;
};

}  // namespace Tintora::UI
