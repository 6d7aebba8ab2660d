/*
 * Reads the wallpapers from the configuration, loads their textures and keeps the player's choice
 * in the preferences. A choice, including the one GetIDSaveWallpaper applies again, runs through
 * SaveWallpaperByID into Apply, which loads the texture, makes it current, raises the event and
 * then stores the ID. A running serial number settles which of several overlapping choices takes
 * effect. Colours come straight from the configuration and need no load.
 */
#include "presentation/wallpapers/WallpaperService.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/services/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/render/Texture2D.h"
#include "engine/tasks/Cancellation.h"
#include "presentation/wallpapers/HtmlColor.h"

namespace Tintora::Presentation {

void WallpaperService::Load() {
    LoadServiceConfig();
    _enableWallpaper = Config().EnableWallpaperServiceConfig;
    // When this is skipped there is no file loader, so LoadTexture gives null; loading is still
    // reported as complete.
    if (_enableWallpaper && !Config().WallpaperInfos.empty()) {
        _filesLoader = Core::ServiceLocator::Get<Core::Files::IFilesLoader>();
        _wallpapers = Config().GetAllWallpapersId();
    }
    ServiceLoadingComplete();
}

std::string WallpaperService::GetIDSaveWallpaper() {
    std::string id = Engine::Preferences::GetString(KeyName);
    if (id.empty() && !Config().WallpaperInfos.empty()) id = Config().WallpaperInfos.front().ID;
    // Applying again raises the event once the load ends, so a caller that needs it must subscribe
    // before asking for the ID.
    SaveWallpaperByID(id);
    return id;
}

Engine::Color WallpaperService::ParseColor(const std::string& id, const std::string& text) const {
    if (const std::optional<Engine::Color> color = ParseHtmlColor(text)) return *color;
    // Only a configured wallpaper gets the warning; an unknown ID falls back to white silently.
    if (Config().Find(id)) {
        Engine::Log::Warning("WallpaperService: the colour \"" + text + "\" of wallpaper " + id + " does not parse",
                             this);
    }
    return Engine::Color::White();
}

Engine::Color WallpaperService::GetWallpaperColorByID(const std::string& id) const {
    return ParseColor(id, Config().GetWallpaperColorByID(id));
}

Engine::Color WallpaperService::GetDefaultColor() const {
    if (Config().WallpaperInfos.empty()) return Engine::Color::White();
    return GetWallpaperColorByID(Config().WallpaperInfos.front().ID);
}

Engine::Task<WallpaperTexture> WallpaperService::GetWallpaperByID(std::string id) {
    const std::string textureID = Config().GetWallpaperTextureIdByID(id);
    // No texture ID means a plain colour, so the loader is not asked.
    if (textureID.empty()) co_return nullptr;
    co_return co_await LoadTexture(textureID);
}

Engine::Task<WallpaperTexture> WallpaperService::LoadTexture(std::string textureID) {
    Core::Files::IFilesLoader* files = _filesLoader.Get();
    if (!files) co_return nullptr;
    WallpaperTexture texture =
        co_await files->GetTextureFromCdn(WallpaperPath + textureID, CacheGroup,
                                          std::make_shared<Engine::CancellationTokenSource>(), nullptr, nullptr, false);
    co_return ToTexture2D(std::move(texture));
}

WallpaperTexture WallpaperService::ToTexture2D(WallpaperTexture texture) {
    // The backgrounds and swatches use coordinates above 1, which need this mode to tile.
    if (texture) texture->SetWrap(Engine::TextureWrap::Repeat);
    return texture;
}

// The serial is taken at the call, before the load. If two quick choices get 1 and 2, the counter
// stands at 2 when the first one's load ends, and Apply drops it.
void WallpaperService::SaveWallpaperByID(std::string id) { Apply(this, std::move(id), ++_latestApply).Forget(); }

Engine::Task<bool> WallpaperService::Apply(Engine::Ref<WallpaperService> self, std::string id, uint64_t serial) {
    WallpaperTexture texture = co_await self.Get()->GetWallpaperByID(id);
    // The service may have gone with its scene while the texture loaded; a choice made since
    // then is the one that stands, even when its own load ended first.
    WallpaperService* service = self.Get();
    if (!service || serial != service->_latestApply) co_return false;
    // Set before the event, since listeners fetch it through GetSaveWallpaper while handling the
    // ID. Null is applied too and leaves the plain colour.
    service->_currentTexture = std::move(texture);
    service->_onChangeTexture.Raise(id);
    Engine::Preferences::SetString(KeyName, id);
    // A failed write is only logged; the wallpaper stays applied for this run.
    if (const Engine::FileResult written = Engine::Preferences::Save(); !written) {
        Engine::Log::Error("WallpaperService: the chosen wallpaper could not be written: " + written.error, service);
    }
    co_return true;
}

}  // namespace Tintora::Presentation
