#include "core/remote/RemoteBoundModel.h"

#include "engine/Log.h"

namespace Tintora::Core {

void RemoteBoundModel::BindRemote(IRemoteConfigManager& remote, FirstApply first) {
    UnbindRemote();
    _remote = &remote;
    if (!_remote) {
        // Its end could not be seen, and its event would call a model that may be gone.
        Engine::Log::Error("RemoteBoundModel: the remote configuration service is no engine object; not bound");
        return;
    }
    _subscription = remote.ConfigUpdated().Subscribe([this] { OnConfigUpdated(); });
    if (first == FirstApply::Now) ApplyRemoteValues(remote);
}

void RemoteBoundModel::UnbindRemote() {
    // A service already gone took its event, and every subscription, with it.
    if (IRemoteConfigManager* remote = _remote.Get(); remote && _subscription != 0) {
        remote->ConfigUpdated().Unsubscribe(_subscription);
    }
    _remote.Reset();
    _subscription = 0;
}

void RemoteBoundModel::OnConfigUpdated() {
    if (const IRemoteConfigManager* remote = _remote.Get()) ApplyRemoteValues(*remote);
}

}  // namespace Tintora::Core
