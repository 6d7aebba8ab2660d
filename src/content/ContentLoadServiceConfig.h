#pragma once
// The configuration of the content load service (asset "ServiceConfigs/ContentLoadService"):
// where the content CDN is, the names of the local folders in the persistent folder, how the
// device copy is saved, and the built-in image shown for hidden pictures. Empty texts keep the
// service's defaults.

#include <string>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::ContentApp {

struct ContentLoadServiceConfig : Core::ServiceConfig {
    // Base URL of the content CDN: "<base>/<id>/manifest", "<base>/<id>/preview.jpg", ...
    std::string ContentStorageURL;
    // Folder of the device copies of pictures ("content").
    std::string ContentStorageLocalPath;
    // Folder of the device's title images ("titles").
    std::string TitlesStorageLocalPath;
    // Folder of the local catalogue copies ("Catalog"), erased with the user's data.
    std::string CatalogStoragePath;
    // The save runs inside a task started at once; either way it is complete when it returns.
    bool UseAsyncSave = false;
    // Address of a built-in image (in the asset folder) copied for hidden pictures; empty: none.
    std::string ContentHiddenPreview;

    TINTORA_RECORD(ContentLoadServiceConfig, RemoteVarID, ContentStorageURL, ContentStorageLocalPath,
                   TitlesStorageLocalPath, CatalogStoragePath, UseAsyncSave, ContentHiddenPreview)
};

}  // namespace Tintora::ContentApp
