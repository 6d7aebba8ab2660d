#pragma once
// The configuration of the files loader (asset "ServiceConfigs/FilesLoadService"): where the CDN
// is, how often and how patiently a download is retried, and how many files each cache group
// keeps.

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/web/WebRequest.h"

namespace Tintora::Core::Files {

struct AssetsCacheGroupConfig {
    static constexpr int32_t DefaultItemsLimit = 100;

    std::string cacheGroup = "default";
    // The most files the group keeps; below 1 counts as 1.
    int32_t itemsLimit = DefaultItemsLimit;
    TINTORA_RECORD(AssetsCacheGroupConfig, cacheGroup, itemsLimit)
};

struct WebFilesLoaderConfig : ServiceConfig {
    static constexpr int64_t DefaultMaxDownloadBytes = Engine::WebRequestOptions::DefaultMaxBodyBytes;

    // Prefix of every CDN address: the CDN URL is this followed directly by the address.
    std::string cdnUrlPath;
    // Network tries of one fetch, each failed one followed by a wait of RepeatFailLoadWaitSeconds
    // of real time.
    int32_t RepeatFailLoadMaxCount = 2;
    float RepeatFailLoadWaitSeconds = 3.0f;
    // Master switch of the disk cache.
    bool CacheEnabled = true;
    // Per-group limits; a group without an entry keeps 100 files.
    std::vector<AssetsCacheGroupConfig> cacheGroups;
    // A download with a larger body fails (a try that counts like any other failure); 0 or less
    // means the default.
    int64_t MaxDownloadBytes = DefaultMaxDownloadBytes;

    TINTORA_RECORD(WebFilesLoaderConfig, RemoteVarID, cdnUrlPath, RepeatFailLoadMaxCount, RepeatFailLoadWaitSeconds,
                   CacheEnabled, cacheGroups, MaxDownloadBytes)
};

}  // namespace Tintora::Core::Files
