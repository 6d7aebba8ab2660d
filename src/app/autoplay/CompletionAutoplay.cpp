/*
 * Step makes at most one move a frame: it waits out a gesture or a touch lock, then gives the
 * frame to the popup on top, and looks whether the run is over only when no popup took it. Inside
 * the popup the order matters: rewards first, then the stickers and the sharing, and only then the
 * button that leaves it. The picture's ID has to be set beforehand, since the final check asks for
 * that picture.
 */
#include "app/autoplay/CompletionAutoplay.h"

#include "app/autoplay/ScreenReach.h"
#include "coloring/complete/PopupContentComplete.h"
#include "coloring/format/ColoringConstants.h"
#include "content/IContentLoadService.h"
#include "core/screen/UITouchBlockerHandler.h"
#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/popups/Popup.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::App {
bool CompletionAutoplay::PictureSaved() const {
    const auto* contents = Core::ServiceLocator::Get<ContentApp::IContentLoadService>(true);
    // The completed mark alone does not end the run; the progress file must also be found on disk.
    if (!contents || !contents->IsLocalContentCompleted(_pictureID)) return false;
    const auto progress = contents->GetLocalContentPartPath(_pictureID, Coloring::ColoringConstants::ProgressMeta);
    return progress && Engine::Files::Exists(*progress);
}

bool CompletionAutoplay::TapPopupButton(Engine::Loop& loop) {
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    const UI::Popup* current = popups ? popups->GetCurrentPopup() : nullptr;
    if (!current || !current->IsShowing() || current->IsClosing()) return false;
    if (_rewards.Step(loop)) return true;
    ++_framesWithPopup;
    const Engine::UI::EventSystem& events = loop.Ui().Events();
    if (const auto* complete = dynamic_cast<const Coloring::PopupContentComplete*>(current)) {
        if (_stickers.Step(loop, *complete)) return true;
        if (_share.Step(loop, *complete)) return true;
        if (TapShownButton(_input, events, complete->_completeBtn.Get())) return true;
        if (complete->_updatePreviewOnClose && TapShownButton(_input, events, complete->_closePopupBtn.Get())) return true;
    }
    // The back key goes out on the 600th counted frame, and the count then starts over, so a popup
    // that stays gets another full wait. Frames taken by the reward step are not counted.
    if (_framesWithPopup < FramesBeforeBackKey || !current->CloseByBackButton) return false;
    _framesWithPopup = 0;
    _input.Back();
    return true;
}

CompletionAutoplay::Status CompletionAutoplay::Step(Engine::Loop& loop) {
    if (_input.Playing()) return Status::Playing;
    if (loop.Ui().Events().TouchBlocked() || Core::UITouchBlockerHandler::TouchLocked()) return Status::Waiting;
    if (TapPopupButton(loop)) return Status::Playing;
    const auto* screens = Core::ServiceLocator::Get<UI::IScreenService>(true);
    const UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    const bool lobbyBack = screen && screen->IdName() == "Lobby" && screen->IsShowing();
    // The lobby can be current with a popup still over it, so that is ruled out too.
    if (lobbyBack && !(popups && popups->IsPopupShowing()) && PictureSaved()) return Status::Saved;
    return Status::Waiting;
}

}  // namespace Tintora::App
