/*
 * Decides, frame by frame, whether the screen has come to rest. AfterFrame asks WhatIsMoving for a
 * reason to wait and counts the frames in a row that give none.
 */
#include "app/ScreenSettling.h"

#include "core/services/ServiceLocator.h"
#include "engine/Loop.h"
#include "engine/gl/GlRenderDevice.h"
#include "ui/popups/IPopupsManager.h"
#include "ui/screens/IScreenService.h"
#include "ui/screens/Screen.h"

namespace Tintora::App {

ScreenSettling::ScreenSettling(Engine::Loop& loop, const Engine::GlRenderDevice* device)
    : _loop(loop), _device(device), _skippedBefore(device ? device->SkippedFrames() : 0) {}

bool ScreenSettling::AfterFrame() {
    // Must come before the skipped count is refreshed: the check compares against the previous
    // frame's count, and refreshing first would make every frame look changed.
    _unsettled = WhatIsMoving();
    if (_device) _skippedBefore = _device->SkippedFrames();
    // One moving frame discards the whole run: a count of 5 drops to 0, not 4.
    _settledFrames = _unsettled ? 0 : _settledFrames + 1;
    return _settledFrames >= SettledFrames;
}

// Returns the first reason found, as a string literal, or null when nothing moves.
const char* ScreenSettling::WhatIsMoving() const {
    if (!_device) return "nothing is drawn";
    const auto* screens = Core::ServiceLocator::Get<UI::IScreenService>(true);
    const UI::Screen* screen = screens ? screens->GetCurrentScreen() : nullptr;
    const auto* popups = Core::ServiceLocator::Get<UI::IPopupsManager>(true);
    // Before the first screen, a popup that start-up waits on is what a player sees.
    const bool popupShown = popups && popups->IsPopupShowing();
    if ((!screen || !screen->IsShowing()) && !popupShown) return "no screen is shown yet";
    if (_loop.Scenes().IsLoading()) return "a scene is loading";
    if (_loop.PrefabRegistry().PendingCount() > 0) return "an object is being made";
    if (_loop.TextureDecoding().PendingCount() > 0) return "a texture is being decoded";
    if (_loop.Web().RunningCount() > 0) return "a web request is running";
    if (_loop.Tasks().Dispatcher().PendingCount() > 0) return "work is queued for the main thread";
    if (_loop.Tweens().ActiveCount() > 0) return "a tween is running";
    // An unchanged count means the device skipped no frame since the last check.
    if (_device->SkippedFrames() == _skippedBefore) return "the frame changed";
    return nullptr;
}

}  // namespace Tintora::App
