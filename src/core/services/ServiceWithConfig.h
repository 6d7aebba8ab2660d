#pragma once
// A service with a configuration: its load step first reads its config from the asset
// "ServiceConfigs/<ServiceName>" (the service's class name without namespace), or takes the
// config class's defaults when there is none, and then lets the JSON text of the remote
// variable the config names overwrite the fields that text has (by their declared names; lists
// replaced whole, enums as numbers). The overwrite happens in LoadServiceConfig; a later update
// of the remote values is applied when the service runs LoadServiceConfig again, or, for a
// service that called FollowRemoteConfigUpdates, at every ConfigUpdated.
//
//   class CoinsService : public Core::ServiceWithConfig<CoinsServiceConfig>, public ICoinsService {
//       TINTORA_LOCATOR_CLASS(Tintora::Economy::CoinsService)
//       TINTORA_SERVICE_BIND(ICoinsService)
//       ...
//   };
//
// The service class must declare TINTORA_LOCATOR_CLASS: its name is the asset's name.

#include <memory>
#include <string>
#include <string_view>

#include "core/remote/IRemoteConfigManager.h"
#include "core/remote/RemoteBoundModel.h"
#include "core/services/Service.h"
#include "core/services/ServiceConfig.h"
#include "core/services/ServiceConfigAssets.h"
#include "engine/records/Record.h"

namespace Tintora::Core {

class ServiceWithConfigBase : public Service {
    TINTORA_INJECT_SERVICES(ServiceWithConfigBase, Service, TINTORA_INJECT(_remoteConfigManager))
public:
    static constexpr std::string_view PATH_RESOURCES = "Resources";
    static constexpr std::string_view PATH_CONFIGS = "ServiceConfigs";

    // Logs "<object name> Load", loads the config, marks the service loaded.
    void Load() override;
    // The asset (or the defaults), then the remote overwrite.
    void LoadServiceConfig();
    // Overwrites the config from a JSON object text; a text that does not fit is logged and
    // leaves the config as it was.
    void ParseServiceConfig(std::string_view json);

    // The class name without namespace; empty (with an error log) when the class declares none.
    std::string ServiceName() const;
    std::string ResourcePath() const { return std::string(PATH_CONFIGS) + "/" + ServiceName(); }

protected:
    ServiceWithConfigBase() = default;

    // From now on every ConfigUpdated overwrites the config again from the remote variable (the
    // fields its new text has), with the load step's log lines; for a service that reads its
    // config as it goes. Call it after LoadServiceConfig; without the remote configuration
    // service it does nothing (the load step has warned).
    void FollowRemoteConfigUpdates();

    Engine::Ref<IRemoteConfigManager> _remoteConfigManager;
    // Honoured only in an editor run: skips the remote overwrite there.
    bool _doNotOverwriteFromRemote = false;

private:
    // The service's config as a model bound to the remote configuration.
    class RemoteConfigFollower final : public RemoteBoundModel {
    public:
        explicit RemoteConfigFollower(ServiceWithConfigBase& service) : _service(service) {}

    private:
        void ApplyRemoteValues(const IRemoteConfigManager&) override { _service.OverwriteFromRemoteVar(); }
        ServiceWithConfigBase& _service;
    };

    void OverwriteFromRemoteVar();
    void OverwriteFromRemote(const std::string& remoteVarId);
    // Sets the config to the asset at the path, or to a new defaults object.
    virtual void FindConfigAsset(std::string_view path) = 0;
    virtual const std::string& RemoteVarId() const = 0;
    virtual Engine::RecordResult OverwriteConfig(std::string_view json) = 0;

    RemoteConfigFollower _remoteConfigFollower{*this};
};

template <ServiceConfigRecord TConfig>
class ServiceWithConfig : public ServiceWithConfigBase {
    static_assert(ListsRemoteVarId<TConfig>(), "a service config lists RemoteVarID in its TINTORA_RECORD");

public:
    using ConfigType = TConfig;

    const TConfig& Config() const { return *_serviceConfig; }

    // Logs "RemoteJsonObject: <asset name> <config as indented JSON>".
    void ParseObjectToJsonInLog() const {
        Engine::Log::Info("RemoteJsonObject: " + ServiceName() + " " + Engine::Records::WriteJsonText(*_serviceConfig, 2));
    }

protected:
    ServiceWithConfig() = default;
    TConfig& MutableConfig() { return *_serviceConfig; }

private:
    void FindConfigAsset(std::string_view path) override {
        std::shared_ptr<TConfig> asset = path.empty() ? nullptr : ServiceConfigAssets::Find<TConfig>(path, GameObject().Name());
        _serviceConfig = asset ? std::move(asset) : std::make_shared<TConfig>();
    }
    const std::string& RemoteVarId() const override { return _serviceConfig->RemoteVarID; }
    Engine::RecordResult OverwriteConfig(std::string_view json) override {
        return Engine::Records::OverlayFromText(*_serviceConfig, json);
    }

    // Defaults until the config is loaded, so it is never absent.
    std::shared_ptr<TConfig> _serviceConfig = std::make_shared<TConfig>();
};

}  // namespace Tintora::Core
