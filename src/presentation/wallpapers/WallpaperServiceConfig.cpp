/*
 * Finds wallpapers by a linear, case-sensitive match on ID. Both text lookups go through Find, so
 * an ID listed twice answers with its first entry, while the list of IDs keeps both.
 */
#include "presentation/wallpapers/WallpaperServiceConfig.h"

namespace Tintora::Presentation {

const WallpaperServiceConfig::WallpaperInfo* WallpaperServiceConfig::Find(const std::string& id) const {
    for (const WallpaperInfo& info : WallpaperInfos) {
        if (info.ID == id) return &info;
    }
    return nullptr;
}

std::vector<std::string> WallpaperServiceConfig::GetAllWallpapersId() const {
    std::vector<std::string> ids;
    ids.reserve(WallpaperInfos.size());
    for (const WallpaperInfo& info : WallpaperInfos) ids.push_back(info.ID);
    return ids;
}

std::string WallpaperServiceConfig::GetWallpaperColorByID(const std::string& id) const {
    const WallpaperInfo* info = Find(id);
    return info ? info->WallpaperColor : std::string();
}

// Empty stands both for an unknown ID and for a listed plain colour; Find tells the two apart.
std::string WallpaperServiceConfig::GetWallpaperTextureIdByID(const std::string& id) const {
    const WallpaperInfo* info = Find(id);
    return info ? info->TextureID : std::string();
}

}  // namespace Tintora::Presentation
