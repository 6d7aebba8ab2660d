/*
 * Creates popups from prefabs under its own object and tracks them in a list, the newest last,
 * with one of them current. The async and the direct show calls differ in how they get the
 * instance, then meet in ShowPopupInstance. From there the popup's own events drive the rest:
 * closing or unexpected destruction ends in ForgetPopup, which brings back the popup below or
 * raises the all-closed event. Closing methods therefore ask the popup to close and leave the list
 * to those events, except for CloseAllPopups, which also empties it itself.
 */
#include "ui/popups/PopupsManager.h"

#include <algorithm>

#include "core/constants/EnumNames.h"
#include "core/contracts/IAnalyticsManager.h"
#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/LoopServices.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/tasks/TaskWaits.h"
#include "engine/time/Time.h"

namespace Tintora::UI {
namespace {

// The value becomes element 0 whatever it holds: 5 gives an array {5}, and a PopupArgs passed here
// ends up nested inside element 0. Callers with several values use the WithParams methods.
std::any WrapOneObject(std::any optionalParams) { return std::any(PopupArgs{std::move(optionalParams)}); }

// No array gives an empty std::any, while an empty array stays an array of size 0; PopupArg
// returns null for both.
std::any WrapArray(std::optional<PopupArgs> optionalParams) {
    return optionalParams ? std::any(std::move(*optionalParams)) : std::any();
}

// Instantiates the popup's prefab under the manager and shows it once it is there. The manager
// is held by handle: when it goes while the prefab loads, nothing more happens.
Engine::Task<void> LoadAndShowPopup(Engine::Ref<PopupsManager> managerRef, POPUP type, PopupShow option,
                                    PopupInitCallback initCallback, std::any data) {
    PopupsManager* manager = managerRef.Get();
    if (!manager) co_return;
    // Taken before the wait, so an override that changes during loading affects the next show, not
    // this one.
    const std::string path = manager->PopupPath(type);
    Engine::InstantiateOperation operation =
        manager->OwnerLoop().PrefabRegistry().InstantiateAsync(path, &manager->GameObject());
    std::function<bool()> isDone = [operation] { return operation.IsDone(); };
    co_await Engine::Tasks::WaitUntil(isDone);

    manager = managerRef.Get();
    if (!manager) co_return;
    if (!operation.Succeeded()) {
        Engine::Log::Error("PopupManager: loading the popup " + path + " by address failed: " + operation.Error(),
                           manager);
        co_return;
    }
    Engine::SceneObject* object = operation.Result().Get();
    if (!object) {
        Engine::Log::Error("PopupManager: the popup address " + path + " gave no object", manager);
        co_return;
    }
    Popup* popup = object->GetComponent<Popup>();
    if (!popup) {
        Engine::Log::Error("PopupManager: no Popup component was found on the object made from " + path, manager);
        manager->OwnerLoop().PrefabRegistry().ReleaseInstance(*object);
        co_return;
    }
    object->SetName(EnumToString(type));
    // The id is the one asked for, even when an override chose another template, so lookups by
    // type still find the popup.
    popup->SetID(type);
    popup->MarkInstantiatedByAddress();
    // Runs before ShowPopupInstance, so the callback can fill the popup before Show. The popup is
    // not yet listed or current either, so a throw leaves nothing to undo in the manager.
    if (initCallback) {
        try {
            initCallback(*popup);
        } catch (...) {
            // The popup was never shown: it goes, and the task carries the failure.
            manager->OwnerLoop().PrefabRegistry().ReleaseInstance(*object);
            throw;
        }
    }
    manager->ShowPopupInstance(popup, option, data);
}

}  // namespace

void PopupsManager::Load() {
    Engine::Log::Info("PopupsManager: Load", this);
    LoadServiceConfig();
    // The template overrides are read at every show, so a remote update reaches the next popup.
    FollowRemoteConfigUpdates();
    if (Config().ControlTimeScale) {
        Engine::Time& time = OwnerLoop().FrameTime();
        // Each opening sets the scale to 0, re-shows included, and only the all-closed event sets
        // it to 1, so closing one popup of several does not resume the game.
        _popupOpenedEvent.Subscribe([&time] { time.SetTimeScale(0.0); });
        _popupsAllClosedEvent.Subscribe([&time] { time.SetTimeScale(1.0); });
    }
    ServiceLoadingComplete();
}

// Popups are children of this object and may go with it; the flag keeps OnPopupDestroyed from
// re-showing or reporting them meanwhile.
void PopupsManager::OnDestroy() { _destroying = true; }

std::string PopupsManager::PopupPath(POPUP type) const {
    // The first override for the type wins; without one the enum member's name is the path after
    // the prefix.
    for (const PopupStringPair& entry : Config().PopupTemplateOverrides) {
        if (entry.PopupType == type) return PopupsAddressPrefix + entry.StringValue;
    }
    return PopupsAddressPrefix + EnumToString(type);
}

bool PopupsManager::IsPopupShowing(POPUP type) const {
    // Only the current popup counts: one hidden in the stack gives false.
    const Popup* current = _current.Get();
    return current && current->GetPopupUniqueID() == type;
}

// Ids are added at a popup's first show and stay after it closes, so this tells whether the type
// was ever shown by this manager.
bool PopupsManager::IsPopupWasShowed(POPUP type) const {
    return std::find(_showedPopups.begin(), _showedPopups.end(), type) != _showedPopups.end();
}

void PopupsManager::CloseCurrentPopup() {
    Popup* current = _current.Get();
    if (!current) {
        Engine::Log::Warning("PopupManager: CloseCurrentPopup > current is null", this);
        return;
    }
    Engine::Log::Info("PopupManager: CloseCurrentPopup", this);
    current->Close();
}

void PopupsManager::ClosePopup(POPUP type) {
    // A popup of this type that lies below the current one is left open.
    if (Popup* current = _current.Get(); current && current->GetPopupUniqueID() == type) current->Close();
}

void PopupsManager::CloseAllPopups() {
    Engine::Log::Info("PopupManager: CloseAllPopups", this);
    // With nothing open it returns early, so the all-closed event is not raised.
    if (_popups.empty()) {
        Engine::Log::Info("PopupManager: No open popups", this);
        return;
    }
    // Top first. Each destruction re-shows the one below it just before that one goes in turn.
    const std::vector<Engine::Ref<Popup>> open = _popups;
    // The loop walks a copy because ForgetPopup erases from _popups while popups go; a popup that
    // is already gone gives a null handle and is skipped.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (Popup* popup = it->Get()) popup->DestroyPopup();
    }
    _popups.clear();
    _current = nullptr;
    _popupsAllClosedEvent.Raise();
}

Engine::Task<void> PopupsManager::ShowPopupAsync(POPUP type, PopupShow option, std::any optionalParams) {
    return ShowPopupAsyncWithInit(type, option, {}, WrapOneObject(std::move(optionalParams)));
}

Engine::Task<void> PopupsManager::ShowPopupAsyncWithParams(POPUP type, PopupShow option,
                                                           std::optional<PopupArgs> optionalParams) {
    return ShowPopupAsyncWithInit(type, option, {}, WrapArray(std::move(optionalParams)));
}

Engine::Task<void> PopupsManager::ShowPopupAsyncWithInit(POPUP type, PopupShow option, PopupInitCallback initCallback,
                                                         std::any data) {
    return LoadAndShowPopup(Engine::Ref<PopupsManager>(this), type, option, std::move(initCallback), std::move(data));
}

Popup* PopupsManager::ShowPopup(POPUP type, PopupShow option, std::any optionalParams) {
    // A failed instantiation passes null on, which ShowPopupInstance answers with a warning and a
    // null result.
    return ShowPopupInstance(InstantiatePopupTemplate(type), option, WrapOneObject(std::move(optionalParams)));
}

Popup* PopupsManager::ShowPopupWithParams(POPUP type, PopupShow option, std::optional<PopupArgs> optionalParams) {
    return ShowPopupInstance(InstantiatePopupTemplate(type), option, WrapArray(std::move(optionalParams)));
}

// These builders are a fallback, used by the direct show only when the registry yields no popup.
// Adding one for an id that is already there overrides the earlier one.
void PopupsManager::AddBasePopup(POPUP legacyId, Engine::PrefabBuilder builder) {
    _basePopups.push_back({legacyId, std::move(builder)});
}

// Tries the registered prefab first, then the base popups, and returns null after logging when
// neither gives a Popup. An object without that component is removed again on both ways.
Popup* PopupsManager::InstantiatePopupTemplate(POPUP type) {
    const std::string path = PopupPath(type);
    Engine::Prefabs& prefabs = OwnerLoop().PrefabRegistry();
    if (prefabs.IsRegistered(path)) {
        if (Engine::SceneObject* object = prefabs.Instantiate(path, &GameObject()).Get()) {
            if (Popup* popup = object->GetComponent<Popup>()) {
                popup->SetID(type);
                popup->MarkInstantiatedByAddress();
                return popup;
            }
            prefabs.ReleaseInstance(*object);
        }
    }
    Engine::Log::Error("PopupManager: no popup template at " + path +
                           "; put the popup template at that path in the built-in assets",
                       this);
    const BasePopup* match = nullptr;
    for (const BasePopup& base : _basePopups) {
        if (base.legacyId == type) match = &base;  // the last match wins
    }
    if (match) {
        Engine::SceneObject& object = match->builder(GameObject());
        if (Popup* popup = object.GetComponent<Popup>()) {
            // Not marked as instantiated by address, unlike the prefabs above, since the registry
            // did not make it; for the same reason the failure below uses Destroy rather than
            // ReleaseInstance.
            popup->SetID(type);
            return popup;
        }
        Engine::Destroy(object);
    }
    Engine::Log::Error("PopupManager: no popup template is connected for " + EnumToString(type), this);
    Engine::Log::Error("PopupManager popup not founded: " + EnumToString(type), this);
    return nullptr;
}

// Makes the popup current and settles what becomes of the previous one. The order matters, because
// hiding, closing and showing can raise events that come back into this class.
Popup* PopupsManager::ShowPopupInstance(Popup* popup, PopupShow option, const std::any& data) {
    if (!popup) {
        Engine::Log::Warning("PopupManager: Try to show null popup!", this);
        return nullptr;
    }
    Engine::Log::Info("PopupManager: ShowPopup " + popup->IdName(), this);
    Popup* previous = _current.Get();
    if (option == PopupShow::DONT_SHOW_IF_OTHERS_SHOWING && previous) {
        // The popup goes before it is listed or listened to, so the current one is not disturbed.
        popup->DestroyPopup();
        return nullptr;
    }
    // Set before the previous popup is closed, so ForgetPopup does not take that one for the
    // current. With [A, B] and C replacing B, the list becomes [A, B, C]; B's closing then leaves
    // [A, C] and A is not re-shown.
    _current = popup;
    // A re-shown popup is still in the list and keeps its subscriptions, so adding either again
    // would double its entry and its reports.
    if (option != PopupShow::SHOW_PREVIOUS) _popups.emplace_back(popup);
    if (previous) {
        // A popup already on its way out is left to finish closing.
        if (option == PopupShow::STACK && !previous->IsClosing()) previous->Hide();
        if (option == PopupShow::REPLACE_CURRENT) previous->CloseForced();
    }
    // Subscribed before Show, so events raised during it are heard.
    if (option != PopupShow::SHOW_PREVIOUS) ListenTo(*popup);
    if (!IsPopupWasShowed(popup->GetPopupUniqueID())) _showedPopups.push_back(popup->GetPopupUniqueID());
    if (option == PopupShow::SHOW_PREVIOUS) {
        // The popup was shown with its data before, so the re-show passes none on.
        popup->UnHide();
    } else {
        popup->Show(data);
    }
    _popupOpenedEvent.Raise();
    return popup;
}

void PopupsManager::ListenTo(Popup& popup) {
    const Engine::Ref<PopupsManager> self(this);
    // The popup's own event calls it, only while the popup exists.
    Popup* raw = &popup;
    popup.PopupOpenedEvent().Subscribe([self](Popup& opened) {
        if (PopupsManager* manager = self.Get()) manager->OnPopupOpened(opened);
    });
    popup.PopupClosedEvent().Subscribe([self](Popup& closed) {
        if (PopupsManager* manager = self.Get()) manager->OnOnePopupClosed(closed);
    });
    popup.PopupDestroyedEvent().Subscribe([self, raw] {
        if (PopupsManager* manager = self.Get()) manager->OnPopupDestroyed(*raw);
    });
}

void PopupsManager::ReportToAnalytics(const char* eventKey, const Popup& popup) const {
    if (auto* analytics = Core::ServiceLocator::Get<Analytics::IAnalyticsManager>(true)) {
        analytics->CustomEvent(eventKey, 0, {{ContentIdParameter, popup.IdName()}});
    }
}

void PopupsManager::OnPopupOpened(Popup& popup) { ReportToAnalytics(OpenedEvent, popup); }

void PopupsManager::OnOnePopupClosed(Popup& popup) {
    // Reported first, because ForgetPopup may show the next popup, whose opening would otherwise
    // come earlier in analytics.
    ReportToAnalytics(ClosedEvent, popup);
    ForgetPopup(popup);
}

void PopupsManager::ForgetPopup(const Popup& popup) {
    // Read before anything changes. A popup closing below the current one is only taken off the
    // list: with [A, B] and B current, A's closing leaves [B] and nothing is re-shown.
    const bool wasCurrent = _current.Get() == &popup;
    std::erase_if(_popups, [&popup](const Engine::Ref<Popup>& entry) { return entry.Get() == &popup; });
    if (wasCurrent) {
        // Cleared first, so ShowPopupInstance finds no previous popup to hide or close.
        _current = nullptr;
        // Stacked popups whose objects went meanwhile are dropped.
        while (!_popups.empty() && !_popups.back()) _popups.pop_back();
        if (!_popups.empty()) ShowPopupInstance(_popups.back().Get(), PopupShow::SHOW_PREVIOUS, std::any(PopupArgs{}));
    }
    // Checked after the re-show, so it is raised only when no popup is left in the list.
    if (_popups.empty()) _popupsAllClosedEvent.Raise();
}

void PopupsManager::OnPopupDestroyed(const Popup& popup) {
    if (_destroying || popup.IsDestroyed()) return;
    const bool listed = _current.Get() == &popup ||
                        std::any_of(_popups.begin(), _popups.end(),
                                    [&popup](const Engine::Ref<Popup>& entry) { return entry.Get() == &popup; });
    // An ordinary close has already taken the popup off the list, so its later destruction stops
    // here and is not reported as a second close.
    if (!listed) return;
    Engine::Log::Warning("PopupManager: the popup " + popup.IdName() + " was destroyed without closing", this);
    ReportToAnalytics(ClosedEvent, popup);
    // The same report and clean-up as for a close, so the popup below still comes back, or the
    // all-closed event is raised if none is left.
    ForgetPopup(popup);
}

}  // namespace Tintora::UI
