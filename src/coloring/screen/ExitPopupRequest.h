#pragma once
// A play screen's exit popup, from the back press that asks for it until it has gone. It keeps
// the popup one at a time: while it is asked for and still on its way (its template loads over
// frames), stacked away under another popup or playing its hide animation, it is open, and the
// screen asks for no other. Only a popup shown as the current one and not leaving lets the
// player choose in it. When the screen goes, its exit popup goes with it, at once: a shown one
// now, one still on its way as it arrives.

#include <memory>

#include "engine/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Coloring {

class PopupContentExit;

class ExitPopupRequest final {
public:
    ExitPopupRequest();

    // Asked for and not yet gone: on its way, shown, stacked away or leaving.
    bool IsOpen() const;
    // Shown as the popups manager's current popup and not leaving.
    bool IsChoosing(const UI::IPopupsManager& popups) const;
    // Shows the exit popup with the picture's progress (0..1), stacked over what is shown.
    void Ask(UI::IPopupsManager& popups, float progress);
    // The screen goes: the popup is removed now, or as soon as it arrives.
    void CloseWithTheScreen();

private:
    // Shared with the show still under way, which may outlive the screen.
    struct State {
        bool onItsWay = false;
        bool screenGone = false;
        Engine::Ref<PopupContentExit> popup;
    };

    static Engine::Task<void> FollowTheShow(Engine::Task<void> show, std::shared_ptr<State> state);
    static void RemoveNow(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace Tintora::Coloring
