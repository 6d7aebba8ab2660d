#include "coloring/screen/ExitPopupRequest.h"

#include <functional>

#include "coloring/screen/PopupContentExit.h"
#include "core/constants/Constants.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::Coloring {

ExitPopupRequest::ExitPopupRequest() : _state(std::make_shared<State>()) {}

bool ExitPopupRequest::IsOpen() const { return _state->onItsWay || _state->popup; }

bool ExitPopupRequest::IsChoosing(const UI::IPopupsManager& popups) const {
    if (!popups.IsPopupShowing(POPUP::PopupContentExit)) return false;
    const UI::Popup* current = popups.GetCurrentPopup();
    return !current || !current->IsClosing();
}

void ExitPopupRequest::Ask(UI::IPopupsManager& popups, float progress) {
    // A fresh state: the one of a popup that has gone may still be followed by its show.
    _state = std::make_shared<State>();
    _state->onItsWay = true;
    const std::shared_ptr<State> state = _state;
    std::function<void(PopupContentExit&)> keep = [state](PopupContentExit& popup) { state->popup = &popup; };
    Engine::Task<void> show = popups.ShowPopupAsync<PopupContentExit>(POPUP::PopupContentExit, UI::PopupShow::STACK,
                                                                     std::move(keep), progress);
    FollowTheShow(std::move(show), state).Forget();
}

Engine::Task<void> ExitPopupRequest::FollowTheShow(Engine::Task<void> show, std::shared_ptr<State> state) {
    try {
        co_await show;
    } catch (...) {
        // A popup that failed to come is not on its way any more; the failure is logged whole.
        state->onItsWay = false;
        throw;
    }
    state->onItsWay = false;
    if (state->screenGone) RemoveNow(*state);
}

void ExitPopupRequest::CloseWithTheScreen() {
    _state->screenGone = true;
    RemoveNow(*_state);
}

void ExitPopupRequest::RemoveNow(State& state) {
    // Without its hide animation: the screen under it is leaving, and a popup whose show has not
    // begun yet would never finish the animation (its animator still waits in its first state).
    if (PopupContentExit* popup = state.popup.Get(); popup && !popup->IsDestroyed()) popup->CloseForced();
}

}  // namespace Tintora::Coloring
