/*
 * Runs the load step of a configured service: name the asset, set the config from it or from
 * defaults, then lay the remote variable's text over it. The derived template holds the typed
 * config; this code reaches it only through FindConfigAsset, RemoteVarId and OverwriteConfig.
 */
#include "core/services/ServiceWithConfig.h"

#include <typeindex>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace Tintora::Core {

void ServiceWithConfigBase::Load() {
    Engine::Log::Info(GameObject().Name() + " Load", this);
    LoadServiceConfig();
    ServiceLoadingComplete();
}

std::string ServiceWithConfigBase::ServiceName() const {
    const ServiceType* own = ClassType();
    // The ids must match exactly: a subclass that only inherits its base's declaration would
    // otherwise load the base's asset.
    if (!own || own->Id() != std::type_index(typeid(*this))) {
        Engine::Log::Error(GameObject().Name() + ": the service class declares no TINTORA_LOCATOR_CLASS, so its "
                                                 "config asset can't be named",
                           this);
        return {};
    }
    return std::string(own->Name());
}

void ServiceWithConfigBase::LoadServiceConfig() {
    const std::string name = ServiceName();
    // ResourcePath asks for the name again, so it is skipped for an empty name; that avoids a
    // second error and a path with no name at its end.
    FindConfigAsset(name.empty() ? std::string_view() : ResourcePath());
    // Must come second: the variable's id is read from the config just set, and the overwrite
    // changes that same object.
    OverwriteFromRemoteVar();
}

void ServiceWithConfigBase::FollowRemoteConfigUpdates() {
    if (IRemoteConfigManager* remote = _remoteConfigManager.Get()) {
        _remoteConfigFollower.BindRemote(*remote, RemoteBoundModel::FirstApply::OnFirstUpdate);
    }
}

void ServiceWithConfigBase::OverwriteFromRemoteVar() {
    // A copy: the overwrite may change the field.
    const std::string remoteVarId = RemoteVarId();
    if (remoteVarId.empty()) return;
    OverwriteFromRemote(remoteVarId);
}

void ServiceWithConfigBase::OverwriteFromRemote(const std::string& remoteVarId) {
    const std::string& objectName = GameObject().Name();
    IRemoteConfigManager* remote = _remoteConfigManager.Get();
    if (!remote) {
        Engine::Log::Warning(objectName + ": Load ServiceWithConfig failed: Can't resolve IRemoteConfigManager", this);
        return;
    }
    // Only a warning: the value is still read below.
    if (!remote->IsLoaded()) {
        Engine::Log::Warning(objectName +
                                 ": Load ServiceWithConfig failed: IRemoteConfigManager service is not loaded yet! "
                                 "Will be get blank or cached value from previous session.",
                             this);
    }
    // Checked after the service lookups, so an editor run still logs their warnings.
    if (Engine::Log::IsEditorRun() && _doNotOverwriteFromRemote) return;
    const std::string text = remote->GetValue(remoteVarId);
    if (text.empty()) {
        Engine::Log::Warning(
            objectName + ": Load ServiceWithConfig failed: can't find var " + remoteVarId + " in remote config", this);
        return;
    }
    ParseServiceConfig(text);
}

void ServiceWithConfigBase::ParseServiceConfig(std::string_view json) {
    const Engine::RecordResult result = OverwriteConfig(json);
    if (result) return;
    Engine::Log::Error(GameObject().Name() + ": Load ServiceWithConfig failed: remote var " + RemoteVarId() +
                           " does not fit the config, which keeps its values: " + result.error,
                       this);
}

}  // namespace Tintora::Core
