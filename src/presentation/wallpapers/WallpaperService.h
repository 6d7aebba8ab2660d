#pragma once
// The wallpapers behind IWallpaper. Textures come from the content CDN's "background/" folder
// through the files loader's cache group "wallpaper", so a wallpaper applied again is read from
// the device. Applying a wallpaper (SaveWallpaperByID, also started by every GetIDSaveWallpaper)
// loads its texture, keeps it as the current one, raises OnChangeTexture and only then stores the
// ID under "SaveWallpaper"; a texture that does not load leaves the colour alone on show. Several
// applies may run at once; the latest begun wins, and one overtaken by a later choice does
// nothing when its load ends (a slow load never undoes the player's newer choice).
//
// An ID the configuration does not list (a stored choice an older list had) is a plain white
// wallpaper; a colour text that does not parse is white too, with a warning.

#include <cstdint>
#include <string>
#include <vector>

#include "core/files/IFilesLoader.h"
#include "core/services/ServiceWithConfig.h"
#include "presentation/wallpapers/IWallpaper.h"
#include "presentation/wallpapers/WallpaperServiceConfig.h"

namespace Tintora::Presentation {

class WallpaperService final : public Core::ServiceWithConfig<WallpaperServiceConfig>, public IWallpaper {
    TINTORA_LOCATOR_CLASS(Tintora::Presentation::WallpaperService)
    TINTORA_SERVICE_BIND(Tintora::Presentation::IWallpaper)
public:
    static constexpr const char* KeyName = "SaveWallpaper";
    static constexpr const char* WallpaperPath = "background/";
    static constexpr const char* CacheGroup = "wallpaper";

    void Load() override;

    bool EnableWallpaper() const override { return _enableWallpaper; }
    std::string GetIDSaveWallpaper() override;
    Engine::Color GetWallpaperColorByID(const std::string& id) const override;
    WallpaperTexture GetSaveWallpaper() const override { return _currentTexture; }
    Engine::Task<WallpaperTexture> GetWallpaperByID(std::string id) override;
    std::vector<std::string> GetAllWallpapers() const override { return _wallpapers; }
    void SaveWallpaperByID(std::string id) override;
    Engine::EventSource<std::string>& OnChangeTexture() override { return _onChangeTexture; }
    Engine::Color GetDefaultColor() const override;

    Engine::Task<WallpaperTexture> LoadTexture(std::string textureID);
    // The loaded texture, set to repeat so a background can tile it; null stays null.
    static WallpaperTexture ToTexture2D(WallpaperTexture texture);

private:
    static Engine::Task<bool> Apply(Engine::Ref<WallpaperService> self, std::string id, uint64_t serial);
    Engine::Color ParseColor(const std::string& id, const std::string& text) const;

    bool _enableWallpaper = false;
    Engine::EventSource<std::string> _onChangeTexture;
    std::vector<std::string> _wallpapers;
    Engine::Ref<Core::Files::IFilesLoader> _filesLoader;
    WallpaperTexture _currentTexture;
    // The serial of the latest apply begun; only that one takes effect when its load ends.
    uint64_t _latestApply = 0;
};

}  // namespace Tintora::Presentation
