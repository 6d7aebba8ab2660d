#pragma once
// The base of every service configuration: a record (see engine/records/Record.h) read from the asset
// "ServiceConfigs/<ServiceClassName>" and partly overwritten from the JSON text of the remote
// variable RemoteVarID names (empty: no overwrite). A config lists RemoteVarID in its own field
// table, first:
//
//   struct CoinsServiceConfig : Core::ServiceConfig {
//       int startCoins = 10;
//       std::vector<std::string> prices;
//       TINTORA_RECORD(CoinsServiceConfig, RemoteVarID, startCoins, prices)
//   };

#include <string>
#include <string_view>

#include "engine/records/Record.h"

namespace Tintora::Core {

struct ServiceConfig {
    static constexpr std::string_view RemoteVarIdField = "RemoteVarID";
    std::string RemoteVarID;
};

template <class TConfig>
concept ServiceConfigRecord = std::is_base_of_v<ServiceConfig, TConfig> && Engine::Records::RecordType<TConfig>;

// Whether the config's field table lists RemoteVarID (so the asset and remote texts reach it).
template <ServiceConfigRecord TConfig>
constexpr bool ListsRemoteVarId() {
    for (std::string_view name : Engine::Records::FieldNames<TConfig>()) {
        if (name == ServiceConfig::RemoteVarIdField) return true;
    }
    return false;
}

}  // namespace Tintora::Core
