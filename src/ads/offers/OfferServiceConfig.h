#pragma once
// The offer wall's configuration: whether the game's backend grants what offers pay, and per
// store the template address of the provider adapter.

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Ads {

struct OfferServiceConfig : Core::ServiceConfig {
    struct OfferServiceStoreConfig {
        STORE Store = STORE::Unknown;
        // Address of a template whose object carries an IOfferPlatform component.
        std::string OfferPlatformConfigTemplate;
        TINTORA_RECORD(OfferServiceStoreConfig, Store, OfferPlatformConfigTemplate)
    };

    bool _useBackendRewards = false;
    std::vector<OfferServiceStoreConfig> _stores;

    // Rewards are granted by the game's backend, not by the offer service.
    bool UseBackendRewards() const { return _useBackendRewards; }
    const std::vector<OfferServiceStoreConfig>& Stores() const { return _stores; }

    TINTORA_RECORD(OfferServiceConfig, RemoteVarID, _useBackendRewards, _stores)
};

}  // namespace Tintora::Ads
