/*
 * Turns a click into a popup request: the base class handles the click first, then the popups
 * manager is looked up, and without one an error is logged and nothing opens.
 */
#include "economy/trophyroad/TrophyRoadButton.h"

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::Economy {

void TrophyRoadButton::OnButtonClick() {
    UI::ButtonClickListener::OnButtonClick();
    auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    if (!popups) {
        Engine::Log::Error("TrophyRoadButton: no popups manager; the trophy road is not shown", this);
        return;
    }
    popups->ShowPopupAsync(POPUP::PopupTrophyRoad, UI::PopupShow::STACK).Forget();
}

}  // namespace Tintora::Economy
