#pragma once
// The screen service: shows one full screen at a time, created from the template at
// "Screens/<id name>", keeps the back stack of what was shown with which data, and goes back one
// screen on the back key.

#include <any>
#include <optional>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"

namespace Tintora::UI {

class Screen;

class IScreenService {
    TINTORA_BINDABLE(Tintora::UI::IScreenService)
public:
    virtual ~IScreenService() = default;

    // With the new current screen's id, at the end of every show that changes the current screen.
    virtual Engine::EventSource<std::optional<SCREEN>>& ScreenShowEvent() = 0;
    // With the id, when a screen has finished opening.
    virtual Engine::EventSource<std::optional<SCREEN>>& ScreenShowedEvent() = 0;
    // Before the current screen is closed to make room for another.
    virtual Engine::EventSource<>& ScreenStartCloseEvent() = 0;

    // Loads the screen (when it is not loaded) and shows it with data; a loaded screen is shown
    // before the call returns. returnedShow opens it without its show animation;
    // waitAnimBeforeDestroy closes the current screen, and waits for that, before loading.
    virtual void ShowScreenAsync(std::optional<SCREEN> type, std::any data = {}, bool returnedShow = false,
                                 bool waitAnimBeforeDestroy = false) = 0;
    // Goes back one screen, when there is one to go back to and the current screen allows it.
    virtual Engine::Task<void> CloseCurrentScreen() = 0;
    virtual Screen* GetCurrentScreen() const = 0;

    virtual bool EnabledBackButton() const = 0;
    virtual void SetEnabledBackButton(bool enabled) = 0;
    virtual bool EnabledWaitAnim() const = 0;
    virtual void SetEnabledWaitAnim(bool enabled) = 0;
};

}  // namespace Tintora::UI
