#pragma once
// The update popup of the version audit. In hard mode it has no way out but its update button,
// which takes the player to the store: the close button is hidden and neither the back key nor
// the overlay closes it, so start-up stays where it is. In soft mode the update button (which
// also opens the store) and the close button both go on with start-up, and so does any other
// close of the popup; the callback runs once.

#include <functional>

#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/Popup.h"

namespace Tintora::Support {

class UpdateClientVersionPopup final : public UI::Popup {
public:
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _updateButton;

    void Init(bool isHardUpdate, std::function<void()> callbackAction);
    void OnDestroy() override;

    bool IsHardUpdate() const { return _isHardUpdate; }

private:
    void Continue();
    void UpdateClicked();

    bool _isHardUpdate = false;
    std::function<void()> _callback;
    Engine::UI::ListenerId _updateListener = 0;
    Engine::UI::ListenerId _closeListener = 0;
    Engine::SubscriptionId _closedSubscription = 0;
};

}  // namespace Tintora::Support
