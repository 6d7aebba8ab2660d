/*
 * Loads screens, shows them and steps back through them, keeping a map of instances by id, a stack
 * of entries and references to the current and previous screen. A request runs as a routine
 * through StartLoad and LoadAndShow, and ends in ShowScreen, which moves the references and pushes
 * the entry. The screen's own events finish the work: its opened event removes the previous
 * screen, and its closed event drops it from the map unless it stays on the scene. A back step
 * takes two entries off the stack first and carries them along, so a failed load can put them
 * back.
 */
#include "ui/screens/ScreenService.h"

#include "core/constants/EnumNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace Tintora::UI {

std::string ScreenService::ScreenName(std::optional<SCREEN> type) { return type ? EnumToString(*type) : std::string(); }

// An empty id gives an empty name, so the address is then the bare prefix.
std::string ScreenService::ScreenAddress(std::optional<SCREEN> type) { return ScreensAddressPrefix + ScreenName(type); }

Screen* ScreenService::GetLoadedScreen(std::optional<SCREEN> type) const {
    const auto found = _loadedScreens.find(type);
    return found == _loadedScreens.end() ? nullptr : found->second.screen.Get();
}

void ScreenService::ShowScreenAsync(std::optional<SCREEN> type, std::any data, bool returnedShow,
                                    bool waitAnimBeforeDestroy) {
    StartLoad(type, std::move(data), returnedShow, waitAnimBeforeDestroy, std::nullopt);
}

void ScreenService::StartLoad(std::optional<SCREEN> type, std::any data, bool returnedShow, bool waitAnimBeforeDestroy,
                              std::optional<BackStep> backStep) {
    Engine::Log::Info("ScreenService : ShowScreenAsync : " + ScreenName(type), this);
    StartRoutine(LoadAndShow(type, std::move(data), returnedShow, waitAnimBeforeDestroy, std::move(backStep)));
}

// The parameters are taken by value because they must live in the routine across its waits, after
// the caller has returned.
Engine::Routine ScreenService::LoadAndShow(std::optional<SCREEN> type, std::any data, bool returnedShow,
                                           bool waitAnimBeforeDestroy, std::optional<BackStep> backStep) {
    Engine::Log::Info("ScreenService : LoadScreen : " + ScreenName(type), this);
    // A registered screen is shown at once: no prefab is loaded and waitAnimBeforeDestroy has no
    // effect on this path.
    if (Screen* loaded = GetLoadedScreen(type); loaded && loaded->GetScreenUniqueID() == type) {
        ShowScreen(loaded, data, returnedShow);
        co_return;
    }
    // With the wait, the current screen is closed before the new one is even instantiated; without
    // it, the old screen stays until OnScreenOpenCompleted removes it.
    if (waitAnimBeforeDestroy && _current) {
        Engine::Routine close = CloseCurrentAndWait();
        co_await std::move(close);
    }

    const Engine::InstantiateOperation operation =
        OwnerLoop().PrefabRegistry().InstantiateAsync(ScreenAddress(type), &GameObject());
    while (!operation.IsDone()) co_await Engine::WaitForNextFrame{};

    Engine::SceneObject* instance = operation.Succeeded() ? operation.Result().Get() : nullptr;
    if (instance && _loadedScreens.contains(type)) {
        // Another load of the same id finished first.
        OwnerLoop().PrefabRegistry().ReleaseInstance(*instance);
        co_return;
    }
    Screen* screen = nullptr;
    if (instance) {
        screen = RegisterInstance(type, *instance);
    } else {
        Engine::Log::Warning("Screens from address " + ScreenAddress(type) + " can't be loaded", this);
    }
    // ShowScreen returns null only for a null screen, before it touches the stack. A plain show
    // that fails therefore has nothing to undo, while a back step has already popped two entries.
    if (!ShowScreen(screen, data, returnedShow) && backStep) KeepStackAfterFailedBackStep(std::move(*backStep));
}

// Needs a current screen, which the caller has checked. The subscription is made before Close, so
// a close that finishes at once is still noticed.
Engine::Routine ScreenService::CloseCurrentAndWait() {
    Screen* current = _current.Get();
    _screenStartCloseEvent.Raise();
    const Engine::Ref<Screen> closing = current;
    // Both values are shared with the handler, which may run after this routine has ended. The id
    // also has to be reachable from inside the handler, though it is known only once Subscribe has
    // returned.
    auto closed = std::make_shared<bool>(false);
    auto subscription = std::make_shared<Engine::SubscriptionId>(0);
    *subscription = current->ScreenClosedEvent().Subscribe([closed, subscription, closing](Screen&) {
        *closed = true;
        if (Screen* screen = closing.Get()) screen->ScreenClosedEvent().Unsubscribe(*subscription);
    });
    current->Close().Forget();
    // A screen destroyed by other code never raises its closed event: that ends the wait too.
    while (!*closed && closing) co_await Engine::WaitForNextFrame{};
}

// The instance is registered under the requested id, which LoadAndShow compares with the screen's
// own id before it reuses it.
Screen* ScreenService::RegisterInstance(std::optional<SCREEN> type, Engine::SceneObject& instance) {
    instance.SetName(ScreenName(type));
    Screen* screen = instance.GetComponent<Screen>();
    if (!screen) {
        Engine::Log::Error("ScreenService: the template at " + ScreenAddress(type) + " has no Screen component", this);
        OwnerLoop().PrefabRegistry().ReleaseInstance(instance);
        return nullptr;
    }
    screen->MarkInstantiatedByAddress();
    // A second registration would overwrite the subscription ids that StopListening needs.
    if (_loadedScreens.contains(type)) return screen;
    LoadedScreen& loaded = _loadedScreens[type];
    loaded.screen = screen;
    loaded.opened = screen->ScreenOpenedEvent().Subscribe([this](Screen& opened) { OnScreenOpenCompleted(opened); });
    loaded.closed = screen->ScreenClosedEvent().Subscribe([this](Screen& closed) { OnScreenClosedCompleted(closed); });
    return screen;
}

Screen* ScreenService::ShowScreen(Screen* screen, const std::any& data, bool returnedShow) {
    if (!screen) {
        Engine::Log::Warning("ScreenService: Try to show null screen!", this);
        return nullptr;
    }
    // No entry is pushed here, so asking again for the screen on display doesn't lengthen the way
    // back.
    if (screen == _current.Get()) {
        Engine::Log::Info("ScreenService: " + screen->IdName() + " already showed and active!", this);
        return screen;
    }
    Engine::Log::Info("ScreenService: Show screen " + screen->IdName(), this);
    // Both references are set before Show, so OnScreenOpenCompleted finds the right screen to
    // remove even if opening ends inside that call. Showing B over A gives previous A with order
    // 0, current B with order 1, and a stack ending in A, B.
    _previous = _current;
    _current = screen;
    _screensStack.push_back({screen->GetScreenUniqueID(), data});
    screen->Show(data, returnedShow);
    SetSortingOrder(_current.Get(), CurrentSortingOrder);
    SetSortingOrder(_previous.Get(), PreviousSortingOrder);
    _screenShowEvent.Raise(screen->GetScreenUniqueID());
    return screen;
}

// The task returned is already complete; the load it may start goes on in a routine. The checks
// come before any change, so a refused close leaves the stack as it was.
Engine::Task<void> ScreenService::CloseCurrentScreen() {
    Engine::Log::Info("ScreenService: CloseCurrentScreen", this);
    if (_screensStack.size() <= 1) {
        Engine::Log::Info("ScreenService: can't close last screen in the app", this);
        return Engine::Tasks::CompletedTask();
    }
    Screen* leaving = _current.Get();
    if (!leaving) {
        Engine::Log::Warning("ScreenService: CloseCurrentScreen > current is null", this);
        return Engine::Tasks::CompletedTask();
    }
    if (!leaving->CanClose()) return Engine::Tasks::CompletedTask();

    // Two entries come off because the show pushes the target again: from A, B, C, the entries C
    // and B are taken, A is left, and showing B makes it A, B.
    BackStep backStep{std::move(_screensStack.back()), {}, leaving};
    _screensStack.pop_back();
    backStep.target = std::move(_screensStack.back());
    _screensStack.pop_back();
    // The leaving screen stays on top while the previous one loads.
    SetSortingOrder(leaving, LeavingSortingOrder);
    if (Engine::SceneObject* parent = leaving->GameObject().Parent()) {
        leaving->GameObject().SetSiblingIndex(parent->ChildCount() - 1);
    }
    // Type and data are read out before the call, since the order in which arguments are evaluated
    // isn't fixed and backStep is moved in the same call. The data is copied because the back step
    // needs its own to restore the entry.
    const std::optional<SCREEN> type = backStep.target.screenType;
    std::any data = backStep.target.data;
    StartLoad(type, std::move(data), true, _enabledWaitAnim, std::move(backStep));
    return Engine::Tasks::CompletedTask();
}

// Restores the order bottom first: with A left on the stack, the target B goes back, then the
// leaving C, giving A, B, C. C is pushed here only if it is still showing and current; otherwise
// showing it again pushes it.
void ScreenService::KeepStackAfterFailedBackStep(BackStep backStep) {
    Engine::Log::Warning("ScreenService: can't go back to " + ScreenName(backStep.target.screenType) +
                             ", the back stack is kept",
                         this);
    _screensStack.push_back(std::move(backStep.target));
    Screen* leaving = backStep.leavingScreen.Get();
    if (leaving && leaving->IsShowing() && leaving == _current.Get()) {
        _screensStack.push_back(std::move(backStep.leaving));
        SetSortingOrder(leaving, CurrentSortingOrder);
        return;
    }
    // The screen was closed before the load (EnabledWaitAnim): it is shown again, and pushes
    // its entry again.
    _current = nullptr;
    StartLoad(backStep.leaving.screenType, std::move(backStep.leaving.data), true, false, std::nullopt);
}

// The previous screen is removed only now, so it remains behind the new one during the show
// animation. One that always stays on the scene is hidden but not closed.
void ScreenService::OnScreenOpenCompleted(Screen& screen) {
    if (Screen* previous = _previous.Get()) {
        previous->Hide();
        if (!previous->AlwaysStayOnScene()) previous->Close().Forget();
    }
    _screenShowedEvent.Raise(screen.GetScreenUniqueID());
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(OpenedEvent, 0, {{ContentIdParameter, screen.IdName()}});
    }
}

// A removed screen leaves the map, so its next show loads a new instance; one that stays keeps its
// entry and is only deactivated. The search compares instances, not ids, and stops after the erase
// because that invalidates the iterator.
void ScreenService::OnScreenClosedCompleted(Screen& screen) {
    if (!screen.AlwaysStayOnScene()) {
        for (auto entry = _loadedScreens.begin(); entry != _loadedScreens.end(); ++entry) {
            if (entry->second.screen.Get() != &screen) continue;
            StopListening(entry->second);
            _loadedScreens.erase(entry);
            break;
        }
    }
    screen.GameObject().SetActive(false);
}

void ScreenService::StopListening(LoadedScreen& loaded) const {
    Screen* screen = loaded.screen.Get();
    if (!screen) return;
    screen->ScreenOpenedEvent().Unsubscribe(loaded.opened);
    screen->ScreenClosedEvent().Unsubscribe(loaded.closed);
}

// Accepts null, as on the first show, when there is no previous screen.
void ScreenService::SetSortingOrder(Screen* screen, int order) {
    if (Engine::UI::Canvas* canvas = screen ? screen->GetCanvas() : nullptr) canvas->SetSortingOrder(order);
}

void ScreenService::Update() {
    if (_enabledBackButton && OwnerLoop().UserInput().IsBackPressed()) CloseCurrentScreen().Forget();
}

// The handlers capture this service, so they must be gone from the screens before it is.
void ScreenService::OnDestroy() {
    for (auto& [type, loaded] : _loadedScreens) StopListening(loaded);
    _loadedScreens.clear();
}

}  // namespace Tintora::UI
