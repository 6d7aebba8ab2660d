#pragma once
// The base of a plain model whose values come from the remote configuration: a service's config,
// a drop table, quest definitions, anything that is no scene component. Bound to the remote
// configuration service, the model applies the remote values (now, or from the next update on)
// and again at every ConfigUpdated, until it is unbound, bound to another service, or destroyed.
// Scene components take remote values through RemoteComponent instead.
//
//   class DropTable final : public Core::RemoteBoundModel {
//       void ApplyRemoteValues(const Core::IRemoteConfigManager& remote) override {
//           Engine::Records::OverlayFromText(_drops, remote.GetValue("drop_table"));
//       }
//       DropsRecord _drops;
//   };
//   table.BindRemote(*remote);
//
// Main thread only, as ConfigUpdated is raised there.

#include "core/remote/IRemoteConfigManager.h"
#include "engine/EventSource.h"
#include "engine/Ref.h"

namespace Tintora::Core {

class RemoteBoundModel {
public:
    // What binding does before the first update comes.
    enum class FirstApply { Now, OnFirstUpdate };

    RemoteBoundModel(const RemoteBoundModel&) = delete;
    RemoteBoundModel& operator=(const RemoteBoundModel&) = delete;
    virtual ~RemoteBoundModel() { UnbindRemote(); }

    // Follows this service from now on (and no other it followed before).
    void BindRemote(IRemoteConfigManager& remote, FirstApply first = FirstApply::Now);
    void UnbindRemote();
    bool IsBoundRemote() const { return _subscription != 0 && _remote; }

protected:
    RemoteBoundModel() = default;

    // Reads what the model takes from the remote values; called on the main thread.
    virtual void ApplyRemoteValues(const IRemoteConfigManager& remote) = 0;

private:
    void OnConfigUpdated();

    Engine::Ref<IRemoteConfigManager> _remote;
    Engine::SubscriptionId _subscription = 0;
};

}  // namespace Tintora::Core
