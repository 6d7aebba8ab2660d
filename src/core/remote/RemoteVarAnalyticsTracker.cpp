/*
 * Polls for the remote configuration and analytics services, then sends one remote variable's
 * value as an analytics event. CheckForServices either reports and subscribes for later updates,
 * or gives up after a last attempt to report. SetVars does the sending for both paths and for each
 * ConfigUpdated.
 */
#include "core/remote/RemoteVarAnalyticsTracker.h"

#include "core/contracts/AnalyticsNames.h"
#include "core/services/ServiceLocator.h"

namespace Tintora::Core {

void RemoteVarAnalyticsTracker::Start() { StartRoutine(CheckForServices()); }

void RemoteVarAnalyticsTracker::OnDestroy() {
    if (_subscription == 0) return;
    if (IRemoteConfigManager* manager = _remoteConfigManager.Get()) manager->ConfigUpdated().Unsubscribe(_subscription);
    _subscription = 0;
}

Engine::Routine RemoteVarAnalyticsTracker::CheckForServices() {
    while (true) {
        // The argument silences the locator's warning, here from the second check on.
        _remoteConfigManager = ServiceLocator::Get<IRemoteConfigManager>(_tryCount > 0);
        _analyticsManager = ServiceLocator::Get<Analytics::IAnalyticsManager>(true);
        IRemoteConfigManager* manager = _remoteConfigManager.Get();
        if (manager && _analyticsManager && manager->IsLoaded()) {
            SetVars();
            _subscription = manager->ConfigUpdated().Subscribe([this] { OnConfigUpdate(); });
            co_return;
        }
        // Reached with _tryCount at 10, on the eleventh check. SetVars needs both services, so
        // this sends only if the remote one is bound but not yet loaded.
        if (_tryCount >= MaxRetries) {
            SetVars();
            co_return;
        }
        co_await Engine::WaitForGameSeconds{CheckIntervalSeconds};
        ++_tryCount;
    }
}

void RemoteVarAnalyticsTracker::SetVars() {
    IRemoteConfigManager* manager = _remoteConfigManager.Get();
    Analytics::IAnalyticsManager* analytics = _analyticsManager.Get();
    if (!manager || !analytics) return;
    std::string value = manager->GetValue(RemoteVarName);
    if (value.empty()) value = EmptyValueText;
    analytics->CustomEvent(AnalyticsEvent, 0,
                           {{Analytics::Properties::ContentId, std::move(value)}});
}

}  // namespace Tintora::Core
