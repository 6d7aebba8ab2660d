#pragma once
// The game's wallpapers: a configured list of backgrounds, each a colour with an optional
// texture from the content CDN, and the player's choice, kept across runs.

#include <memory>
#include <string>
#include <vector>

#include "core/services/ServiceType.h"
#include "engine/Color.h"
#include "engine/EventSource.h"
#include "engine/tasks/Task.h"

namespace Engine {
class Texture2D;
}

namespace Tintora::Presentation {

using WallpaperTexture = std::shared_ptr<Engine::Texture2D>;

class IWallpaper {
    TINTORA_BINDABLE(Tintora::Presentation::IWallpaper)
public:
    virtual ~IWallpaper() = default;
    virtual bool EnableWallpaper() const = 0;
    // The chosen ID (the first wallpaper's when none is stored); applies it again as it returns.
    virtual std::string GetIDSaveWallpaper() = 0;
    virtual Engine::Color GetWallpaperColorByID(const std::string& id) const = 0;
    // The texture last applied; null before the first load ended or for a plain colour.
    virtual WallpaperTexture GetSaveWallpaper() const = 0;
    // Null for a plain colour or a texture that did not load.
    virtual Engine::Task<WallpaperTexture> GetWallpaperByID(std::string id) = 0;
    // The IDs in configured order; empty while wallpapers are off.
    virtual std::vector<std::string> GetAllWallpapers() const = 0;
    // Applies a choice: loads its texture, raises OnChangeTexture, then stores the ID.
    virtual void SaveWallpaperByID(std::string id) = 0;
    // Raised with the ID when a wallpaper has been applied.
    virtual Engine::EventSource<std::string>& OnChangeTexture() = 0;
    virtual Engine::Color GetDefaultColor() const = 0;
};

}  // namespace Tintora::Presentation
