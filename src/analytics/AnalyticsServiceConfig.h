#pragma once
// The analytics service's configuration: per store, the prefab addresses of its platform
// adapters, each an object carrying one AnalyticsServicePlatform with its settings.

#include <string>
#include <vector>

#include "core/constants/Constants.h"
#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Analytics {

struct AnalyticsServiceConfig : Core::ServiceConfig {
    struct AnalyticsServiceStoreConfig {
        STORE Store = STORE::Unknown;
        std::vector<std::string> AnalyticsPlatformConfigTemplates;
        TINTORA_RECORD(AnalyticsServiceStoreConfig, Store, AnalyticsPlatformConfigTemplates)
    };
    std::vector<AnalyticsServiceStoreConfig> Stores;
    TINTORA_RECORD(AnalyticsServiceConfig, RemoteVarID, Stores)
};

}  // namespace Tintora::Analytics
