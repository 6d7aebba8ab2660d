/*
 * Waits for the remote configuration service, then writes its values into the target component
 * through SetVars. Start or OnEnable runs TryInit, which keeps the service, calls SetVars once and
 * subscribes, so that each ConfigUpdated calls SetVars again. OnDestroy removes that subscription,
 * because its handler holds a bare pointer to the component.
 */
#include "core/remote/RemoteComponent.h"

#include <algorithm>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Core {

void RemoteComponent::Start() {
    _started = true;
    StartRoutine(TryInit());
}

// An enable that comes before Start does nothing here, since Start launches the routine itself.
void RemoteComponent::OnEnable() {
    // Disabling stops the routine; enabling again after the start goes on waiting.
    if (_started && !_initialised) StartRoutine(TryInit());
}

void RemoteComponent::OnDestroy() {
    if (_subscription == 0) return;
    if (IRemoteConfigManager* manager = remoteConfigManager.Get()) manager->ConfigUpdated().Unsubscribe(_subscription);
    _subscription = 0;
}

Engine::Routine RemoteComponent::TryInit() {
    double wait = FirstRetrySeconds;
    bool warn = true;
    while (true) {
        IRemoteConfigManager* manager = ServiceLocator::Get<IRemoteConfigManager>(!warn);
        if (manager && manager->IsLoaded()) {
            remoteConfigManager = manager;
            break;
        }
        warn = false;
        co_await Engine::WaitForGameSeconds{wait};
        // The waits run 0.1, 0.2, 0.4 and so on to 51.2 s; the next doubling, 102.4, is cut to 60.
        wait = std::min(wait * 2.0, LongestRetrySeconds);
    }
    _initialised = true;
    SetVars();
    _subscription = remoteConfigManager->ConfigUpdated().Subscribe([this] { OnConfigUpdate(); });
}

void RemoteJsonObject::SetVars() {
    IRemoteTarget* target = targetComponent.Get();
    IRemoteConfigManager* manager = remoteConfigManager.Get();
    if (!target || !manager) return;
    // Stored before the checks, so RemoteValue() also shows an empty text or one the target
    // refused.
    _remoteValue = manager->GetValue(RemoteConfigVar);
    if (_remoteValue.empty()) {
        valueLoadedNull.Raise();
        return;
    }
    const Engine::RecordResult result = target->OverwriteFromJson(_remoteValue);
    if (!result) {
        Engine::Log::Error("RemoteJsonObject: " + GameObject().Name() + ": remote var " + RemoteConfigVar +
                               " does not fit the target, which keeps its values: " + result.error,
                           this);
        return;
    }
    valueLoadedSuccess.Raise();
}

void RemoteJsonObject::ParseObjectToJsonInLog() const {
    const IRemoteTarget* target = targetComponent.Get();
    Engine::Log::Info("RemoteJsonObject: " + GameObject().Name() + " " + (target ? target->ToJsonText() : "null"), this);
}

void RemoteFieldByName::SetVars() {
    IRemoteConfigManager* manager = remoteConfigManager.Get();
    if (!manager) return;
    for (const RemoteVar& var : remoteVars) {
        // Looked up again for each variable, so the loop ends as soon as the target is gone.
        IRemoteTarget* target = targetComponent.Get();
        if (!target) return;
        const std::string value = manager->GetValue(var.remote_key);
        if (value.empty() || !target->HasField(var.field_name)) continue;
        target->SetFieldFromText(var.field_name, value);
    }
}

}  // namespace Tintora::Core
