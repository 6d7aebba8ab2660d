#pragma once
// Two scene components that show the player that a content is loading. ContentLoadSpinner shows
// its spinner object from the content load service's started event until the next completed or
// failed event (of whichever load). DontShowContentLoadSpinner makes the spinner invisible, through
// a canvas group's opacity, while one of a configured set of popups is the current popup, so that
// a load started from such a popup does not cover it.

#include <string>
#include <vector>

#include "content/IContentLoadService.h"
#include "core/services/LocatorMarks.h"
#include "engine/Component.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/popups/IPopupsManager.h"

namespace Tintora::ContentApp {

// The three load events of the service, subscribed together and dropped together.
class ContentLoadEventsSubscription final {
public:
    template <class OnStarted, class OnEnded>
    void Subscribe(IContentLoadService& service, OnStarted onStarted, OnEnded onEnded) {
        _service = &service;
        _started = service.ContentLoadStartedEvent().Subscribe([onStarted](const std::string&) { onStarted(); });
        _completed = service.ContentLoadCompletedEvent().Subscribe([onEnded](const ContentPtr&) { onEnded(); });
        _failed = service.ContentLoadFailedEvent().Subscribe(onEnded);
    }
    // Unsubscribes when the service is still there.
    void Unsubscribe();

private:
    Engine::Ref<IContentLoadService> _service;
    Engine::SubscriptionId _started = 0;
    Engine::SubscriptionId _completed = 0;
    Engine::SubscriptionId _failed = 0;
};

class ContentLoadSpinner : public Engine::Component, public Core::LocatorMarks {
    TINTORA_INJECT_SERVICES(ContentLoadSpinner, Core::LocatorMarks, TINTORA_INJECT(_contentLoadService))
public:
    // Resolves the service, hides the spinner object (its own object when none is set) and
    // follows the load events.
    void Start() override;
    void OnDestroy() override;

    // Shown while loading; the component's own object when not set.
    Engine::Ref<Engine::SceneObject> _spinnerObject;

protected:
    Engine::Ref<IContentLoadService> _contentLoadService;

private:
    void ShowSpinner(bool shown);

    ContentLoadEventsSubscription _subscription;
};

class DontShowContentLoadSpinner : public Engine::Component {
public:
    // Takes the load service and the popups manager from the service locator and follows the
    // load events.
    void Start() override;
    void OnDestroy() override;

    // POPUP member names; a name that is no member converts to the zero value, with a warning.
    std::vector<std::string> _popupsId;
    // Hidden when a load ends.
    Engine::Ref<Engine::SceneObject> _spinnerObject;
    // Its opacity hides the spinner.
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;

private:
    void OnLoadStarted();
    void OnLoadEnded();

    Engine::Ref<IContentLoadService> _contentLoadService;
    Engine::Ref<UI::IPopupsManager> _popupsManager;
    ContentLoadEventsSubscription _subscription;
};

}  // namespace Tintora::ContentApp
