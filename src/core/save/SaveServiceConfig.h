#pragma once
// The save service's config: the path of the number that ranks storages, and per store the
// prefab addresses of the storages to create (see SaveStoragePrefabs.h).

#include <optional>
#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/constants/StoreConstants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Core {

struct SaveServiceConfig : ServiceConfig {
    struct SaveServiceStoreConfig {
        STORE Store = STORE::Unknown;
        // Prefab addresses, in the order the storages are created.
        std::vector<std::string> StorageTemplates;
        TINTORA_RECORD(SaveServiceStoreConfig, Store, StorageTemplates)
    };

    static constexpr const char* DefaultCompareProgressKey = "Currencies/currency_values/0";

    // Root key / member / array index of the integer that ranks storages.
    std::string CompareProgressKey = DefaultCompareProgressKey;
    std::vector<SaveServiceStoreConfig> Stores;
    TINTORA_RECORD(SaveServiceConfig, RemoteVarID, CompareProgressKey, Stores)

    // The entry of the build's store (the last one when several match), cached once found;
    // nothing when there is none.
    const SaveServiceStoreConfig* CurrentStore() const { return GetCurrentStore(); }
    const SaveServiceStoreConfig* GetCurrentStore() const {
        if (_currentStore) return &*_currentStore;
        for (const SaveServiceStoreConfig& entry : Stores) {
            if (entry.Store == StoreConstants::GetCurrentStore()) _currentStore = entry;
        }
        return _currentStore ? &*_currentStore : nullptr;
    }

private:
    // Not a config field: a cache of the entry found for the build's store.
    mutable std::optional<SaveServiceStoreConfig> _currentStore;
};

}  // namespace Tintora::Core
