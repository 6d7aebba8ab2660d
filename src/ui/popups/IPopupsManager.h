#pragma once
// The popup service: creates popups by id from the templates at "Popups/<id name>", keeps the
// stack of open popups, applies a PopupShow option to each new one and re-shows the popup below
// when the current one closes.
//
// Show data: the one-object forms wrap their object (also an empty one) into an array of one
// element; the ...WithParams forms pass their array as it is, or no data when given none.
// The typed forms call initCallback with the new popup (as T) before it is shown.

#include <any>
#include <functional>
#include <optional>

#include "core/constants/Constants.h"
#include "core/services/ServiceType.h"
#include "engine/EventSource.h"
#include "engine/Log.h"
#include "engine/tasks/Task.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupShow.h"

namespace Tintora::UI {

using PopupInitCallback = std::function<void(Popup&)>;

class IPopupsManager {
    TINTORA_BINDABLE(Tintora::UI::IPopupsManager)
public:
    virtual ~IPopupsManager() = default;

    // Raised after every show, also the re-show of a stacked popup.
    virtual Engine::EventSource<>& PopupOpenedEvent() = 0;
    // Raised when the stack has become empty.
    virtual Engine::EventSource<>& PopupsAllClosedEvent() = 0;

    virtual void CloseAllPopups() = 0;
    virtual void CloseCurrentPopup() = 0;
    // Closes the current popup when its id is type.
    virtual void ClosePopup(POPUP type) = 0;
    virtual int GetOpenPopupsCount() const = 0;
    virtual bool IsPopupShowing() const = 0;
    virtual bool IsPopupShowing(POPUP type) const = 0;
    virtual bool IsPopupWasShowed(POPUP type) const = 0;
    virtual Popup* GetCurrentPopup() const = 0;
    template <class T>
    T* GetCurrentPopup() const {
        return dynamic_cast<T*>(GetCurrentPopup());
    }

    // Creates the popup by address on a later frame, then shows it; the task completes once it
    // was shown, discarded, or failed to load (an exception on the way faults it).
    virtual Engine::Task<void> ShowPopupAsync(POPUP type, PopupShow option = PopupShow::STACK,
                                              std::any optionalParams = {}) = 0;
    virtual Engine::Task<void> ShowPopupAsyncWithParams(POPUP type, PopupShow option,
                                                        std::optional<PopupArgs> optionalParams) = 0;
    template <class T>
    Engine::Task<void> ShowPopupAsync(POPUP type, PopupShow option, std::function<void(T&)> initCallback,
                                      std::any optionalParams = {}) {
        return ShowPopupAsyncWithInit(type, option, TypedInit(std::move(initCallback)),
                                      std::any(PopupArgs{std::move(optionalParams)}));
    }
    template <class T>
    Engine::Task<void> ShowPopupAsyncWithParams(POPUP type, PopupShow option, std::function<void(T&)> initCallback,
                                                std::optional<PopupArgs> optionalParams) {
        return ShowPopupAsyncWithInit(type, option, TypedInit(std::move(initCallback)),
                                      optionalParams ? std::any(std::move(*optionalParams)) : std::any());
    }

    // Creates the popup now from its template and shows it; null when there is no template or
    // the option discarded it.
    virtual Popup* ShowPopup(POPUP type, PopupShow option = PopupShow::STACK, std::any optionalParams = {}) = 0;
    virtual Popup* ShowPopupWithParams(POPUP type, PopupShow option, std::optional<PopupArgs> optionalParams) = 0;
    template <class T>
    T* ShowPopup(POPUP type, PopupShow option = PopupShow::STACK, std::any optionalParams = {}) {
        return dynamic_cast<T*>(ShowPopup(type, option, std::move(optionalParams)));
    }

    // The core of the asynchronous forms: data is the show data as the popup receives it.
    virtual Engine::Task<void> ShowPopupAsyncWithInit(POPUP type, PopupShow option, PopupInitCallback initCallback,
                                                      std::any data) = 0;

private:
    // A popup of another class than T is not handed to the callback (an error log says so).
    template <class T>
    static PopupInitCallback TypedInit(std::function<void(T&)> initCallback) {
        if (!initCallback) return {};
        return [callback = std::move(initCallback)](Popup& popup) {
            if (T* typed = dynamic_cast<T*>(&popup)) {
                callback(*typed);
            } else {
                Engine::Log::Error("PopupManager: the popup " + popup.IdName() +
                                   " is not of the class its init callback expects");
            }
        };
    }
};

}  // namespace Tintora::UI
