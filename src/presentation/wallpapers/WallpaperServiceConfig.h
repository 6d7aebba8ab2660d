#pragma once
// The wallpapers' configuration: whether they are on, and the list of wallpapers. A wallpaper's
// texture ID names its file under the CDN's "background/" folder (empty: a plain colour); its
// colour is an HTML colour text ("#RRGGBB", "#RGB", with or without alpha, or a colour name).

#include <string>
#include <vector>

#include "core/services/ServiceConfig.h"
#include "engine/records/Record.h"

namespace Tintora::Presentation {

struct WallpaperServiceConfig : Core::ServiceConfig {
    struct WallpaperInfo {
        std::string ID;
        std::string TextureID;
        std::string WallpaperColor;
        TINTORA_RECORD(WallpaperInfo, ID, TextureID, WallpaperColor)
    };

    bool EnableWallpaperServiceConfig = false;
    std::vector<WallpaperInfo> WallpaperInfos;
    TINTORA_RECORD(WallpaperServiceConfig, RemoteVarID, EnableWallpaperServiceConfig, WallpaperInfos)

    // The first entry with this ID; null when none has it.
    const WallpaperInfo* Find(const std::string& id) const;
    std::vector<std::string> GetAllWallpapersId() const;
    // Empty for an unknown ID.
    std::string GetWallpaperColorByID(const std::string& id) const;
    std::string GetWallpaperTextureIdByID(const std::string& id) const;
};

}  // namespace Tintora::Presentation
